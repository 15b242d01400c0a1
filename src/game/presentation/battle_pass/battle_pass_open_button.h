/*
 * Splits the battle pass's open button into two components that hold no reference to each other.
 * The presenter follows the pass as its model and holds the button, its dot and the loader, while
 * the handler holds the button's node and the sources that decide whether it shows.
 * BuildOpenBattlePassButton puts the presenter on the button node and the handler on that node's
 * parent, and gives both the same battle pass asset.
 */
#pragma once

#include <memory>
#include <string>

#include "common/onboarding/onboarding_flow_controller.h"
#include "common/onboarding/onboarding_scene_toggles.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/scene_management/scene_loader.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/presentation/battle_pass/battle_pass_level_views.h"

namespace px::presentation::battle_pass {

// The button that opens the battle pass page, with a dot while a quest can be collected or a reward claimed.
class OpenBattlePassButtonPresenter final : public views::ReactiveAssetReferenceComponent<BattlePassPtr> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<scene_management::ISceneLoader>> sceneLoader;
        scene::Ref<ui::Button> button;
        scene::Ref<scene::Node> notificationIndicator;
    };

    // The base class is built before settings_, so it takes the model out of settings first and
    // the remaining fields move afterwards. Reach the pass through the base class and not through
    // settings_.model, which has been moved from by then.
    explicit OpenBattlePassButtonPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const BattlePassPtr& pass) override;

private:
    Settings settings_;
};

// Shows the open button only while the active pass's window is open and a tutorial flow is complete.
class OpenBattlePassButtonActiveHandler final : public scene::Component {
public:
    struct Settings {
        reactive_assets::AssetOf<std::shared_ptr<live_ops_events::ILiveOpsEventCollectionController>> events;
        reactive_assets::AssetOf<BattlePassPtr> battlePass;
        reactive_assets::AssetOf<std::shared_ptr<onboarding::OnboardingFlowsById>> onboardingFlows;
        reactive_assets::AssetOf<std::shared_ptr<signal_bus::ISignalBus>> signalBus;
        scene::Ref<scene::Node> battlePassButton;
        std::string enableWhenFlowIsCompletedKey;
    };

    explicit OpenBattlePassButtonActiveHandler(Settings settings) : settings_(std::move(settings)) {}

protected:
    // Pairs with OnDisabled; the subscriptions are members so that they can outlast the call that
    // makes them.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Check();

    Settings settings_;
    rx::SubscriptionBag subscriptions_;
    rx::Subscription flowSubscription_;
    rx::Subscription isActiveSubscription_;
};

}  // namespace px::presentation::battle_pass
