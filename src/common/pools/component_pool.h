#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "core/tasks/scheduler.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::pools {

// Reusable instances of one template component, so that short-lived objects come from a stack instead of being
// built and destroyed each time. New instances are built under a pool node kept across scene loads (named after
// the template, then " Pool"); the pool neither activates nor places what it hands out.
//
// Main thread only; the warm-up runs on the frame loop and ends with the pool.
template <typename TResult>
class ComponentPool final : public dependency_injection::IDisposable {
public:
    struct Settings {
        std::string templateName;
        // Builds one instance under the given parent and returns its component; the instance's node is the one
        // the pool parks and moves.
        std::function<TResult&(scene::Node& parent)> build;
        // How many spare instances the warm-up fills up to.
        int32_t defaultSize = 0;
        // Where a returned instance is moved, staying active; none means it is deactivated instead.
        std::optional<Vec2> despawnMovePosition;
    };

    // Throws std::invalid_argument without a builder.
    ComponentPool(scene::SceneManager& scenes, Settings settings) : settings_(std::move(settings)) {
        if (!settings_.build) throw std::invalid_argument("A component pool needs a template to build");
        scene::Node& poolParent = scenes.Kept().CreateRoot(settings_.templateName + " Pool");
        poolParent.SetKeepAcrossLoads(true);
        poolParent_ = poolParent;
    }
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    // Fills the spares up to the default size, at most defaultSize / frames a frame (frames is clamped to
    // 1..defaultSize): the first batch inside the call, each later one a frame after the previous, completing a
    // frame after the last. Instances taken meanwhile are made up for.
    tasks::Task<> InitializePool(int32_t frames) { return scope_.Start(&ComponentPool::WarmUp, this, frames); }

    // A spare instance as it was returned, or a new one with the template's own active state.
    TResult& Create() {
        while (!pool_.empty()) {
            scene::Ref<TResult> spare = std::move(pool_.back());
            pool_.pop_back();
            if (spare) return *spare;
        }
        return Instantiate();
    }
    // Parks the instance where it is: deactivated, or moved to the despawn position.
    void Return(TResult& instance) {
        if (settings_.despawnMovePosition) {
            instance.GetNode().SetWorldPosition(*settings_.despawnMovePosition);
        } else {
            instance.GetNode().SetActive(false);
        }
        pool_.emplace_back(instance);
    }

    bool HasPooledInstances() const {
        return std::ranges::any_of(pool_, [](const scene::Ref<TResult>& spare) { return static_cast<bool>(spare); });
    }
    // Instances built in the pool's life; never decreases.
    int32_t InstantiatedCount() const { return instantiatedCount_; }

    // Destroys the pool node with every instance under it; the pool is not used again.
    void Dispose() override {
        scope_.Cancel();
        if (poolParent_) poolParent_->Destroy();
    }

private:
    TResult& Instantiate() {
        TResult& instance = settings_.build(*poolParent_);
        ++instantiatedCount_;
        return instance;
    }
    int32_t SpareCount() const {
        return static_cast<int32_t>(
            std::ranges::count_if(pool_, [](const scene::Ref<TResult>& spare) { return static_cast<bool>(spare); }));
    }

    tasks::Task<> WarmUp(int32_t frames) {
        const int32_t size = settings_.defaultSize;
        frames = std::clamp(frames, 1, std::max(size, 1));
        const int32_t perFrame = std::max(size / frames, 1);
        while (SpareCount() < size) {
            const int32_t batch = std::min(perFrame, size - SpareCount());
            for (int32_t i = 0; i < batch; ++i) Return(Instantiate());
            co_await tasks::NextFrame();
        }
    }

    Settings settings_;
    std::vector<scene::Ref<TResult>> pool_;
    scene::Ref<scene::Node> poolParent_;
    int32_t instantiatedCount_ = 0;
    tasks::Scope scope_;
};

}  // namespace px::pools
