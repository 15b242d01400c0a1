#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace px::scene {

class SceneManager;

// A named set of root nodes, built by a registered builder function when the scene loads. The SceneManager owns
// it; while the builder runs the scene is not active yet, so every component of the finished scene is created
// before any is enabled.
class Scene {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    Scene(PassKey, SceneManager& manager, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    SceneManager& Manager() const { return *manager_; }

    // A new active root, after the others.
    Node& CreateRoot(std::string name);
    size_t RootCount() const { return roots_.size(); }
    Node& Root(size_t index) const { return *roots_.at(index); }
    auto Roots() const {
        return roots_ | std::views::transform([](const std::unique_ptr<Node>& root) -> Node& { return *root; });
    }

    // The first T in the roots' order, each root depth-first, inactive nodes included; null when there is none.
    template <typename T>
    T* Find() const {
        for (const auto& root : roots_)
            if (T* found = root->GetInChildren<T>(true)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& root : roots_) root->CollectAll(found);
        return found;
    }
    // Depth-first over the roots, inactive nodes included.
    Node* FindNode(std::string_view name) const;

    // False while the builder runs and once the scene is unloading.
    bool Active() const { return active_; }

private:
    friend class Node;
    friend class SceneManager;

    void SetActive(bool active);

    SceneManager* manager_;
    std::string name_;
    std::vector<std::unique_ptr<Node>> roots_;
    bool active_ = false;
};

}  // namespace px::scene
