/*
 * Parks unused view nodes by key and hands them out again, last returned first. Returning a node
 * pushes it on its key's stack and moves it under that key's holder, which is created on demand
 * below a shared root; taking one pops it and moves it under the caller's parent. Nodes can be
 * destroyed from outside, so references are checked with Gone before use.
 */
#include "common/views/pooled_reactive_asset_reference_components_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::views {

namespace {

// A spare destroyed from outside (its scene torn down with the engine) is no longer one.
bool Gone(const scene::Ref<scene::Node>& node) {
    return !node || node->DestroyRequested();
}

}  // namespace

// Creates an empty stack for an unknown key and drops dead spares first, so callers may use the
// back element unchecked once the stack is not empty.
PooledReactiveAssetReferenceComponentsManager::Stack& PooledReactiveAssetReferenceComponentsManager::StackOf(
    std::string_view key) {
    auto found = pooledObjects_.find(key);
    if (found == pooledObjects_.end()) found = pooledObjects_.emplace(std::string(key), Stack{}).first;
    std::erase_if(found->second, Gone);
    return found->second;
}

scene::Node* PooledReactiveAssetReferenceComponentsManager::TakeSpare(std::string_view key, scene::Node& parent) {
    Stack& stack = StackOf(key);
    if (stack.empty()) return nullptr;
    scene::Node& spare = *stack.back();
    stack.pop_back();
    spare.SetParent(&parent, false);
    return &spare;
}

void PooledReactiveAssetReferenceComponentsManager::ReturnNodeToPool(std::string_view key, scene::Node& instance) {
    StackOf(key).emplace_back(instance);
    auto holder = parents_.find(key);
    if (holder == parents_.end() || Gone(holder->second)) {
        if (Gone(allParent_)) {
            allParent_ = instance.Scenes().Kept().CreateRoot(std::string(RootName));
            allParent_->SetKeepAcrossLoads(true);
        }
        scene::Ref<scene::Node> created = allParent_->AddChild(std::string(key));
        // Overwrites the entry, since the key may still map to a holder that is gone; a plain
        // emplace would keep that one.
        holder = parents_.insert_or_assign(std::string(key), created).first;
    }
    instance.SetParent(holder->second.Get(), true);
}

// Being const, it counts live spares without pruning the stack.
int PooledReactiveAssetReferenceComponentsManager::GetPoolSize(std::string_view key) const {
    const auto found = pooledObjects_.find(key);
    if (found == pooledObjects_.end()) return 0;
    return static_cast<int>(std::ranges::count_if(found->second, [](const auto& node) { return !Gone(node); }));
}

void PooledReactiveAssetReferenceComponentsManager::Dispose() {
    if (!Gone(allParent_)) allParent_->Destroy();
}

}  // namespace px::views
