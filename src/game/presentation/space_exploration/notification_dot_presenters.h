#pragma once

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/animations/active_handler.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"

namespace px::presentation::explore {

// Whether the chain holds anything to claim: a crafting item stack above 0, any other item, or hero xp.
bool HasClaimables(const px::space_exploration::ISpaceExplorationMissionCollectionController& chain);
// Whether any rocket upgrade's next level can be bought now.
bool CanAffordAnyUpgrade(const px::space_exploration::RocketUpgradesById& upgrades);

// The dot on the navigation to the whole feature: something to claim or an upgrade to buy. Recomputed at most once
// a frame, at the frame's update, however many of its sources change in between.
class SpaceExplorationMissionPageNotificationDotPresenter final
    : public views::ReactiveAssetReferenceComponent<ChainPtr> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<UpgradesPtr> rocketUpgrades;
        scene::Ref<ui_kit::ActiveHandler> notificationDot;
    };
    explicit SpaceExplorationMissionPageNotificationDotPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ChainPtr& chain) override;

private:
    void UpdateView(const ChainPtr& chain);

    Settings settings_;
};

// The rocket tab's dot: an upgrade to buy.
class SpaceExplorationMissionRocketTabNotificationDotPresenter final
    : public views::ReactiveAssetReferenceComponent<RocketPtr> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<UpgradesPtr> rocketUpgrades;
        scene::Ref<ui_kit::ActiveHandler> notificationDot;
    };
    explicit SpaceExplorationMissionRocketTabNotificationDotPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const RocketPtr& rocket) override;

private:
    void UpdateView();

    Settings settings_;
};

// The missions tab's dot: something to claim.
class SpaceExplorationMissionTabNotificationDotPresenter final
    : public views::ReactiveAssetReferenceComponent<ChainPtr> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::ActiveHandler> notificationDot;
    };
    explicit SpaceExplorationMissionTabNotificationDotPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ChainPtr& chain) override;

private:
    void UpdateView(const ChainPtr& chain);

    Settings settings_;
};

}  // namespace px::presentation::explore
