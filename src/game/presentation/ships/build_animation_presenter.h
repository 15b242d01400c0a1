#pragma once

#include <optional>
#include <vector>

#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::presentation::ships {

// The block build of a ship: the hide half flies the blocks in from one origin, one after another, until they
// cover the ship's place; the reveal half shows the ship's own objects behind them and then removes the blocks
// one by one. Starting the hide half again restarts from the beginning; disabling stops whatever runs, and an
// awaited half then ends quietly as if it had finished. A reveal that runs without a build behind it (the build
// was cut short) still shows the objects and removes every block at once, so that the ship is never left hidden.
// Frame time of the engine; the game's speed does not touch it.
class BuildAnimationPresenter final : public scene::Component {
public:
    struct Settings {
        scene::Ref<scene::Node> blockOrigin;
        // In their built places when the component is created; they are switched off then.
        std::vector<scene::Ref<scene::Node>> blocks;
        // Hidden when the build starts, shown when the reveal starts.
        std::vector<scene::Ref<scene::Node>> objectsToEnablePreReveal;
        bool playOnEnable = false;
        bool randomizeBuildOrder = true;
        bool randomizeRevealOrder = true;
        float delayBetweenBlocks = 0.1f;
        float blockFlyDurationToTarget = 0.3f;
        animation::Ease blockBuildAnimationEase = animation::Ease::InCubic;
        float timeBeforeReveal = 0.5f;
        float delayBetweenBlockReveals = 0.1f;
    };

    explicit BuildAnimationPresenter(Settings settings) : settings_(std::move(settings)) {}

    tasks::Task<> PlayHideAnimation();
    tasks::Task<> PlayRevealAnimation();
    // A random permutation of 0 .. count − 1 (Fisher–Yates on the runtime's random source).
    static std::vector<int> GetRandomizedOrder(int count);

    const Settings& GetSettings() const { return settings_; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Waits for the sequence's end at the update point; false when the wait was cancelled.
    static tasks::Task<bool> AwaitSequence(animation::Tween sequence, tasks::CancellationToken token);
    void HideAllBlocks();

    Settings settings_;
    std::vector<Vec2> blockStartPositions_;
    animation::Tween buildSequence_;
    animation::Tween revealSequence_;
    std::optional<tasks::CancellationSource> cts_{std::in_place};
};

}  // namespace px::presentation::ships
