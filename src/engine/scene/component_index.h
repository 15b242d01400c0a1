#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/scene/scene_manager.h"

namespace px::scene {

// Every T in the scenes (the kept scene first, then the others in load order, each root depth-first, inactive
// nodes included), searched for again only when their structure has changed. A caller that asks every frame
// walks the tree and casts each component only on the frames that added, moved or destroyed something.
template <typename T>
class ComponentIndex {
public:
    explicit ComponentIndex(const SceneManager& scenes) : scenes_(&scenes) {}

    const std::vector<T*>& All() {
        if (version_ == scenes_->StructureVersion()) return all_;
        all_.clear();
        auto add = [this](const Scene& scene) {
            for (T* component : scene.FindAll<T>()) all_.push_back(component);
        };
        add(scenes_->Kept());
        for (const Scene* scene : scenes_->LoadedScenes()) add(*scene);
        version_ = scenes_->StructureVersion();
        return all_;
    }

    // The enabled ones, in the same order, into `found` (emptied first).
    void CollectEnabled(std::vector<T*>& found) {
        found.clear();
        for (T* component : All())
            if (component->Enabled()) found.push_back(component);
    }

private:
    const SceneManager* scenes_;
    std::vector<T*> all_;
    uint64_t version_ = std::numeric_limits<uint64_t>::max();
};

}  // namespace px::scene
