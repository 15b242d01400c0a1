/*
 * Keeps the tree of nodes, their transforms and their activation flags consistent while callbacks
 * may run. Adding or moving a node edits the tree first, reports it with Restructured, and only
 * then lets the manager's UpdateActivation run lifecycle callbacks, so these see the finished
 * structure. Destroy is different: it only queues the node, which stays linked until the manager
 * frees it. World matrices are computed on demand from the parent chain, so moving a node needs no
 * work on its descendants.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/mat3x3.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::scene {

Node::Node(PassKey, Scene& scene, Node* parent, std::string name)
    : name_(std::move(name)), scene_(&scene), parent_(parent) {}

Node::~Node() = default;

SceneManager& Node::Scenes() const {
    return scene_->Manager();
}

Node& Node::AddChild(std::string name) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(PassKey(), *scene_, this, std::move(name)));
    Scenes().Restructured();
    // A new node starts inactive in the hierarchy; this turns it on if its parent is active.
    Scenes().UpdateActivation(child);
    return child;
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

bool Node::ParentActive() const {
    // A root follows its scene, which stays inactive while the builder runs, so nothing built
    // there wakes early.
    return parent_ ? parent_->activeInHierarchy_ : scene_->active_;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* node = parent_; node; node = node->parent_)
        if (node == &ancestor) return true;
    return false;
}

Node* Node::FindDescendant(std::string_view name) {
    // Stops here for the whole subtree, so a child that was not itself asked to go is not found
    // either.
    if (destroyRequested_) return nullptr;
    if (name_ == name) return this;
    for (const auto& child : children_)
        if (Node* found = child->FindDescendant(name)) return found;
    return nullptr;
}

void Node::SetParent(Node* newParent, bool keepWorldTransform) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsDescendantOf(*this)))
        throw std::invalid_argument(fmt::format("Cannot move node \"{}\" under itself or its descendant", name_));
    Reattach(newParent ? *newParent->scene_ : *scene_, newParent, keepWorldTransform);
}

void Node::Reattach(Scene& scene, Node* parent, bool keepWorldTransform) {
    // A node that is being freed runs no more callbacks, so whatever joined it would go without its own.
    if (parent && parent->destroying_)
        throw std::logic_error(fmt::format("Cannot move node \"{}\" under a node that is being destroyed", name_));
    // Both the world matrix and Siblings() go by parent_ and scene_, so they must be read before
    // either changes.
    const glm::mat3 world = WorldMatrix();
    auto& from = Siblings();
    const auto it = std::ranges::find_if(from, [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    from.erase(it);
    (parent ? parent->children_ : scene.roots_).push_back(std::move(self));
    Scenes().Restructured();
    parent_ = parent;
    if (scene_ != &scene) SetScene(scene);
    // Under a parent at (10, 0) with scale 2, a node at world (14, 0) gets local position (2, 0).
    if (keepWorldTransform) SetLocalMatrix(parent ? glm::inverse(parent->WorldMatrix()) * world : world);
    Scenes().UpdateActivation(*this);
}

void Node::SetScene(Scene& scene) {
    scene_ = &scene;
    for (const auto& child : children_) child->SetScene(scene);
}

size_t Node::SiblingIndex() const {
    const auto& siblings = const_cast<Node*>(this)->Siblings();
    const auto it = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<size_t>(it - siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
    auto& siblings = Siblings();
    const size_t from = SiblingIndex();
    const size_t to = std::min(index, siblings.size() - 1);
    const auto begin = siblings.begin();
    if (from != to) Scenes().Restructured();
    // With siblings A B C D, moving index 0 to 2 gives B C A D, and 3 to 1 gives A D B C; the
    // nodes between shift by one.
    if (from < to)
        std::rotate(begin + static_cast<ptrdiff_t>(from), begin + static_cast<ptrdiff_t>(from) + 1,
                    begin + static_cast<ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(begin + static_cast<ptrdiff_t>(to), begin + static_cast<ptrdiff_t>(from),
                    begin + static_cast<ptrdiff_t>(from) + 1);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(Siblings().size() - 1);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Scenes().UpdateActivation(*this);
}

glm::mat3 Node::LocalMatrix() const {
    const float c = std::cos(rotation_);
    const float s = std::sin(rotation_);
    return glm::mat3(glm::vec3(c * scale_.x, s * scale_.x, 0), glm::vec3(-s * scale_.y, c * scale_.y, 0),
                     glm::vec3(position_, 1));
}

void Node::SetLocalMatrix(const glm::mat3& local) {
    const Vec2 x(local[0]);
    const Vec2 y(local[1]);
    const float scaleX = glm::length(x);
    // The sign of the determinant carries a mirroring into the y scale, since a length is never
    // negative: scale (-1, 1) comes back as (1, -1) with a half turn, which is the same matrix.
    const float determinant = x.x * y.y - x.y * y.x;
    position_ = Vec2(local[2]);
    // With an x scale of zero the x axis has no direction, so the angle comes from the y axis.
    rotation_ = scaleX > 0 ? std::atan2(x.y, x.x) : std::atan2(-y.x, y.y);
    // A skew, which a parent's non-uniform scale and a child's rotation can make, is dropped.
    scale_ = {scaleX, scaleX > 0 ? determinant / scaleX : glm::length(y)};
}

glm::mat3 Node::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 Node::WorldPosition() const {
    return Vec2(WorldMatrix()[2]);
}

void Node::SetWorldPosition(Vec2 position) {
    position_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Vec2 Node::TransformPoint(Vec2 local) const {
    return Vec2(WorldMatrix() * glm::vec3(local, 1));
}

Vec2 Node::InverseTransformPoint(Vec2 world) const {
    return Vec2(glm::inverse(WorldMatrix()) * glm::vec3(world, 1));
}

void Node::Destroy() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    Scenes().Restructured();
    Scenes().doomedNodes_.emplace_back(*this);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.node_ = this;
    components_.push_back(std::move(component));
    SceneManager& scenes = Scenes();
    scenes.Restructured();
    if (!activeInHierarchy_) return;
    scenes.CreateComponent(added);
    // OnCreated may have deactivated the node, disabled the component, or toggled the node so that
    // a nested pass enabled it already, hence the fresh look at the flags.
    if (activeInHierarchy_ && added.enabledSelf_ && !added.enabled_ && !added.destroyed_) scenes.EnableComponent(added);
}

void SetActive(std::span<const Ref<Node>> nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        if (Node* live = node.Get()) live->SetActive(active);
    }
}

}  // namespace px::scene
