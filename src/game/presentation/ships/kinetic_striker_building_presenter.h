#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/domain/ships/kinetic_striker_building.h"

namespace px::presentation::ships {

// Slides the striker's rods back into place one after another while it reloads (rod i during reload progress
// i ÷ n to (i + 1) ÷ n) and hides each rod once it is fired. Its five inputs are sampled into at most one redraw
// a frame, drawn a frame later, also while they change at every tick. The ship's bob moves `idleAnimationTarget`.
class KineticStrikerBuildingPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ships::IKineticStrikerBuilding>> {
public:
    struct Settings {
        ModelSettings model;
        // In rod order.
        std::vector<scene::Ref<scene::Node>> attackRods;
        scene::Ref<scene::Node> idleAnimationTarget;
        float rodStartPositionY = 0;
        float rodEndPositionY = 0;
    };
    explicit KineticStrikerBuildingPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    // Rod i's local y at this reload progress.
    static float RodY(int rod, int rodCount, float reloadProgress, float startY, float endY);
    // Whether rod i shows.
    static bool RodShown(int rod, bool unlocked, bool reloading, int attackCount) {
        return unlocked && (reloading || rod >= attackCount);
    }

protected:
    void OnModelChanged(const std::shared_ptr<px::ships::IKineticStrikerBuilding>& ship) override;
    void OnModelChangedToNull() override;

private:
    void RequestRedraw();
    tasks::Task<> Redraw(tasks::CancellationToken token);
    void Draw();

    Settings settings_;
    std::shared_ptr<px::ships::IKineticStrikerBuilding> ship_;
    std::optional<tasks::CancellationSource> updateViewCts_;
    bool redrawPending_ = false;
};

}  // namespace px::presentation::ships
