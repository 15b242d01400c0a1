/*
 * Picks a floor's look by id, starts its sprite-sheet loops and passes the build animation on to
 * the floor's BuildAnimationPresenter. Each running loop has its own cancellation source, stored
 * under the animation's address, which holds because the animations stay in place inside
 * settings_.
 */
#include "game/presentation/ships/building_floor_presenter.h"

#include <stdexcept>

namespace px::presentation::ships {

void BuildingFloorPresenter::Set(std::string_view spriteId) {
    for (FloorConfig& config : settings_.floorConfigs) {
        if (config.id != spriteId) continue;
        enabledFloorConfig_ = &config;
        RunAnimations(config.spriteSheetAnimations);
        return;
    }
    // Thrown before anything was changed: the earlier look and its loops remain.
    throw std::out_of_range("spriteId: " + std::string(spriteId) + ": No Floor found " + std::string(spriteId));
}

void BuildingFloorPresenter::RunAnimations(std::vector<SpriteSheetAnimation>& animations) {
    for (SpriteSheetAnimation& animation : animations) {
        // Setting the same look again finds its loops here and cancels them, or two routines would
        // play one animation.
        if (auto running = cancellationTokenSources_.find(&animation); running != cancellationTokenSources_.end()) {
            running->second.Cancel();
            cancellationTokenSources_.erase(running);
        }
        const tasks::CancellationToken token = cancellationTokenSources_[&animation].Token();
        StartRoutine(&Animation::Play, static_cast<Animation*>(&animation), 0.0f, token).Forget();
    }
}

tasks::Task<> BuildingFloorPresenter::PlayHideAnimation() {
    // A floor without a build animation finishes at once.
    if (BuildAnimationPresenter* build = settings_.buildAnimation.Get()) co_await build->PlayHideAnimation();
}

tasks::Task<> BuildingFloorPresenter::PlayRevealAnimation() {
    if (BuildAnimationPresenter* build = settings_.buildAnimation.Get()) co_await build->PlayRevealAnimation();
}

void BuildingFloorPresenter::OnDisabled() {
    for (auto& [animation, source] : cancellationTokenSources_) source.Cancel();
    cancellationTokenSources_.clear();
}

}  // namespace px::presentation::ships
