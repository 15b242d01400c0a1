#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace px::scene {

class Scene;
class SceneManager;

template <typename T>
concept HasSettings = requires { typename T::Settings; };

// An element of a scene: a name, a place among its siblings (the UI draws in sibling order), an active state, a
// 2D transform and the components that give it behaviour. A node belongs to its parent (a root to its scene) and
// its components to it; it is made by Scene::CreateRoot or AddChild and freed at the end of the frame in which it
// was destroyed. Keep a Ref<Node> to hold on to one across frames.
class Node {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    Node(PassKey, Scene& scene, Node* parent, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return *scene_; }
    SceneManager& Scenes() const;

    // Hierarchy. Children are in sibling order; the view stays valid only while no child is added or moved.
    Node* Parent() const { return parent_; }
    Node& AddChild(std::string name);
    size_t ChildCount() const { return children_.size(); }
    Node& Child(size_t index) const { return *children_.at(index); }
    auto Children() const {
        return children_ | std::views::transform([](const std::unique_ptr<Node>& child) -> Node& { return *child; });
    }
    // Moves the node under newParent (or to the roots of its scene when null), as its last child, and into
    // newParent's scene. With keepWorldTransform the node stays where it is on screen; otherwise its local
    // transform is kept. Throws std::invalid_argument when newParent is the node itself or one of its descendants,
    // std::logic_error when newParent is being freed.
    void SetParent(Node* newParent, bool keepWorldTransform);
    size_t SiblingIndex() const;
    // An index past the end moves the node to the end.
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const Node& ancestor) const;
    // Depth-first, this node first, inactive nodes included; null when none has that name.
    Node* FindDescendant(std::string_view name);

    // Activation. Enabling and disabling run synchronously in here, and may call SetActive again.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    // Transform relative to the parent: position, rotation in radians (from the x axis toward the y axis) and scale.
    Vec2 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec2 position) { position_ = position; }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float radians) { rotation_ = radians; }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }
    // Homogeneous 2D matrices: scale, then rotate, then translate; world includes every ancestor.
    glm::mat3 LocalMatrix() const;
    glm::mat3 WorldMatrix() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // A node kept across loads survives the unload of its scene: it moves to the kept scene, keeping its world
    // transform. Its descendants go with it.
    void SetKeepAcrossLoads(bool keep) { keepAcrossLoads_ = keep; }
    bool KeepsAcrossLoads() const { return keepAcrossLoads_; }

    // Frees the node and its subtree at the end of the frame; until then it stays in place and its Refs stay set,
    // but searches no longer find it.
    void Destroy();
    bool DestroyRequested() const { return destroyRequested_; }
    // Expires when the node is freed.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

    // Components. Add constructs T from its Settings (or by default when it has none), then creates and enables
    // it at once when the node is active in the hierarchy.
    template <std::derived_from<Component> T>
        requires HasSettings<T>
    T& Add(typename T::Settings settings = {}) {
        return Attach(std::make_unique<T>(std::move(settings)));
    }
    template <std::derived_from<Component> T>
        requires(!HasSettings<T>)
    T& Add() {
        return Attach(std::make_unique<T>());
    }
    // The first component of type T on this node, or null.
    template <typename T>
    T* Get() const {
        for (const auto& component : components_)
            if (auto* found = Usable<T>(*component)) return found;
        return nullptr;
    }
    // The first T on this node or below, depth-first; inactive nodes are skipped unless includeInactive.
    template <typename T>
    T* GetInChildren(bool includeInactive = false) const {
        if (destroyRequested_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
        if (T* found = Get<T>()) return found;
        for (const auto& child : children_)
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    // Every T on this node and below, depth-first, inactive nodes included.
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        CollectAll(found);
        return found;
    }
    size_t ComponentCount() const { return components_.size(); }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    template <typename T>
    void CollectAll(std::vector<T*>& found) const {
        if (destroyRequested_) return;
        for (const auto& component : components_)
            if (auto* match = Usable<T>(*component)) found.push_back(match);
        for (const auto& child : children_) child->CollectAll(found);
    }
    template <typename T>
    static T* Usable(Component& component) {
        return component.destroyRequested_ ? nullptr : dynamic_cast<T*>(&component);
    }
    template <typename T>
    T& Attach(std::unique_ptr<T> component) {
        T& added = *component;
        AttachComponent(std::move(component));
        return added;
    }
    void AttachComponent(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Node>>& Siblings();
    bool ParentActive() const;
    // Moves the node under parent, or to the roots of scene when parent is null.
    void Reattach(Scene& scene, Node* parent, bool keepWorldTransform);
    void SetScene(Scene& scene);
    void SetLocalMatrix(const glm::mat3& local);

    std::string name_;
    Scene* scene_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
    Vec2 position_{0, 0};
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool keepAcrossLoads_ = false;
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

// Shows or hides every node of the list that still lives.
void SetActive(std::span<const Ref<Node>> nodes, bool active);

}  // namespace px::scene
