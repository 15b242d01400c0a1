#pragma once

#include <memory>
#include <vector>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/ui/time_spans/time_span_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/presentation/ship_detail/ship_detail_views.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"
#include "game/presentation/space_exploration/space_exploration_mission_indicator_presenter.h"
#include "game/presentation/space_exploration/space_exploration_mission_log_presenter.h"

namespace px::presentation::explore {

// The missions tab: the start button before the first flight; then the markers of every mission, the name and
// time left of the one in flight with its log, and the two claims, the earned crafting items (one icon per kind)
// and the earned hero xp, which flies to its counter. Once the last mission has landed, the name and the log keep
// to that last mission and the time left gives way to a note that the chain is done.
class SpaceExplorationMissionOverviewPresenter final : public views::ReactiveAssetReferenceComponent<ChainPtr> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Button> startFeatureButton;
        scene::Ref<SpaceExplorationMissionLogPresenter> logPresenter;
        std::vector<scene::Ref<scene::Node>> featureActiveContent;
        std::vector<scene::Ref<scene::Node>> featureInactiveContent;
        // At least as many as the chain has missions, in chain order.
        std::vector<scene::Ref<SpaceExplorationMissionIndicatorPresenter>> missionIndicators;
        scene::Ref<ui_kit::TextView> missionNameText;
        scene::Ref<ui_kit::TimeSpanView> missionTimeToCompleteText;
        // Shown while a mission is left to fly, and once every mission has landed.
        std::vector<scene::Ref<scene::Node>> missionLeftObjects;
        std::vector<scene::Ref<scene::Node>> allLandedObjects;
        scene::Ref<ui::Button> lootButton;
        ui_kit::ButtonColorPaletteSwitcher lootButtonColorPalette;
        scene::Ref<ui_kit::ActiveHandler> lootButtonNotificationDot;
        // At least as many as kinds of crafting items can wait at once.
        std::vector<scene::Ref<ui::Image>> lootImages;
        // Shown in the icons' place while nothing waits to be collected.
        std::vector<scene::Ref<scene::Node>> noLootObjects;
        scene::Ref<ui::Button> heroXpButton;
        ui_kit::ButtonColorPaletteSwitcher heroXpButtonColorPalette;
        scene::Ref<ui_kit::ActiveHandler> heroXpButtonNotificationDot;
        scene::Ref<ui_kit::TextView> heroXpAmountText;
        reactive_assets::AssetOf<std::shared_ptr<time_provider::ITimeProvider>> timeProvider;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemPresentationProvider>> presentationProvider;
        reactive_assets::AssetOf<std::shared_ptr<flying_icons::IFlyingIconsController>> flyingIconsController;
    };
    explicit SpaceExplorationMissionOverviewPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ChainPtr& chain) override;
    void OnModelChangedToNull() override;

private:
    void UpdateView(const ChainPtr& chain);
    void UpdateLoot(const px::space_exploration::ISpaceExplorationMissionCollectionController& chain);
    void OnClaimHeroXpClicked(const ChainPtr& chain);

    Settings settings_;
    rx::SubscriptionBag activeMissionSubscriptions_;
};

}  // namespace px::presentation::explore
