/*
 * Holds a scene's roots and switches them on or off together through the manager.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_manager.h"

namespace px::scene {

Scene::Scene(PassKey, SceneManager& manager, std::string name) : manager_(&manager), name_(std::move(name)) {}

Scene::~Scene() = default;

Node& Scene::CreateRoot(std::string name) {
    Node& root = *roots_.emplace_back(std::make_unique<Node>(Node::PassKey(), *this, nullptr, std::move(name)));
    manager_->Restructured();
    manager_->UpdateActivation(root);
    return root;
}

Node* Scene::FindNode(std::string_view name) const {
    for (const auto& root : roots_)
        if (Node* found = root->FindDescendant(name)) return found;
    return nullptr;
}

void Scene::SetActive(bool active) {
    if (active_ == active) return;
    // Set before any callback, because a root's activation is judged by this flag.
    active_ = active;
    std::vector<Node*> tops;
    // Gathered first, since callbacks may add roots, and passed as one batch so components under
    // all these roots are created before any is enabled.
    for (const auto& root : roots_)
        if (root->activeSelf_ && !root->destroying_ && root->activeInHierarchy_ != active) tops.push_back(root.get());
    if (active)
        manager_->Activate(tops);
    else
        manager_->Deactivate(tops);
}

}  // namespace px::scene
