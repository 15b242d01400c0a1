#pragma once

#include <memory>
#include <vector>

#include "common/time_provider/time_provider.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/ui/time_spans/time_span_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"
#include "game/kit/button_look.h"

namespace px::presentation::ads {

using BoostCollection = std::shared_ptr<timed_ad_boosts::ITimedAdBoostCollectionController>;

// One boost's row of the boost pop-up: its name, and while it is active the time it has left, counting down by
// itself. Not a component: the pop-up sets it up for a boost and drops it.
class BoostPresenter {
public:
    struct Settings {
        scene::Ref<ui_kit::TextView> displayNameText;
        // Should tick down by itself.
        scene::Ref<ui_kit::TimeSpanView> timeLeftText;
        std::vector<scene::Ref<scene::Node>> activeObjects;
        std::vector<scene::Ref<scene::Node>> inactiveObjects;
    };

    explicit BoostPresenter(Settings settings = {}) : settings_(std::move(settings)) {}

    // Redraws at once and on every change of the boost's active flag or of its active-until time.
    void SetUp(std::shared_ptr<timed_ad_boosts::ITimedAdBoostController> boost,
               std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
               const rx::ReadOnlyProperty<DateTimeOffset>& activeUntil);
    void Clear() { subscriptions_.Clear(); }

private:
    void Redraw();

    Settings settings_;
    std::shared_ptr<timed_ad_boosts::ITimedAdBoostController> boost_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    DateTimeOffset activeUntil_;
    rx::SubscriptionBag subscriptions_;
};

// The boost pop-up: a row per boost of the row (in configured order) and one for the final boost, the title, the
// text and button text of the next boost (or, once the row is active, the final boost's), and the watch button,
// which starts the ad unless the row and the final boost are all running. Texts and button redraw at most once a
// frame, at the update after a change.
class TimedAdBoostCollectionPopUpPresenter final : public views::ReactiveAssetReferenceComponent<BoostCollection> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::TextView> titleText;
        scene::Ref<ui_kit::TextView> descriptionText;
        scene::Ref<ui_kit::TextView> watchAdButtonText;
        scene::Ref<ui::Button> watchAdButton;
        // Shows the active palette until the final boost is running.
        ui_kit::ButtonColorPaletteSwitcher watchAdButtonColorPaletteSwitcher;
        std::vector<scene::Ref<scene::Node>> finalBoostActiveObjects;
        std::vector<scene::Ref<scene::Node>> finalBoostInactiveObjects;
        BoostPresenter::Settings finalBoostPresenter;
        // Rows beyond the configured boosts stay as they are.
        std::vector<BoostPresenter::Settings> boostPresenters;
        // Null: the engine's clock.
        std::shared_ptr<const time_provider::ITimeProvider> timeProvider;
    };

    explicit TimedAdBoostCollectionPopUpPresenter(Settings settings);

protected:
    void OnModelChanged(const BoostCollection& boosts) override;
    void OnModelChangedToNull() override;

private:
    void Redraw(const timed_ad_boosts::ITimedAdBoostCollectionController& boosts);

    Settings settings_;
    BoostPresenter finalBoostPresenter_;
    std::vector<BoostPresenter> boostPresenters_;
};

// Shows the dot exactly while a boost of the row is inactive.
class TimedAdBoostNotificationDotPresenter final : public views::ReactiveAssetReferenceComponent<BoostCollection> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::ActiveHandler> notificationDot;
    };
    explicit TimedAdBoostNotificationDotPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const BoostCollection& boosts) override;

private:
    Settings settings_;
};

// The final boost's indicator: its active or inactive objects, the colour of its graphics, and while it runs its
// time left. Redraws at most once a frame, at the update after any boost switched.
class TimedAdBoostActiveBoostTextPresenter final : public views::ReactiveAssetReferenceComponent<BoostCollection> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::TimeSpanView> activeTimeSpanView;
        std::vector<scene::Ref<scene::Node>> activeObjects;
        std::vector<scene::Ref<scene::Node>> inactiveObjects;
        std::vector<scene::Ref<ui::Graphic>> graphicsToColor;
        Color anyActiveColor;
        Color noneActiveColor;
        // Null: the engine's clock.
        std::shared_ptr<const time_provider::ITimeProvider> timeProvider;
    };
    explicit TimedAdBoostActiveBoostTextPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const BoostCollection& boosts) override;

private:
    void Redraw(const timed_ad_boosts::ITimedAdBoostCollectionController& boosts);

    Settings settings_;
};

}  // namespace px::presentation::ads
