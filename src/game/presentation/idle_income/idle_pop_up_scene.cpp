/*
 * Lays out the offline reward pop-up and registers it as a scene. The builder stacks an intro, a
 * reward well, a time row and a progress bar in the panel's body, then hands references to the
 * finished views to one presenter, which does the rest. The registered scene adds a root and a
 * canvas around the same builder, so the panel can also be built under another parent.
 */
#include "game/presentation/idle_income/idle_pop_up_scene.h"

#include <string>
#include <utility>

#include "common/scene_management/scene_root.h"
#include "common/ui/text/text_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/idle_income/idle_pop_up_presenter.h"

namespace px::presentation::idle_income {

namespace {

namespace theme = kit::theme;
using kit::Row;
using kit::ViewOn;
using ui::RectTransform;

// Over the screens and their bars, under the loading screen.
constexpr int PopUpSortingOrder = 100;

}  // namespace

void BuildIdlePopUp(scene::Node& parent, const IdlePopUpAssets& assets) {
    kit::PopUpParts popUp =
        kit::PopUp(parent, {.name = "IdlePopUp", .title = "Welcome Back!", .height = 1040, .backdrop = false});

    kit::Text(popUp.body, {.name = "IdleIntro",
                           .text = "While you were away, your fleet kept mining.",
                           .color = theme::TextMuted,
                           .rect = Row(0, 110)});

    // The intro's row ends at 110, so a top of 140 leaves a gap of 30 above the well.
    constexpr float WellTop = 140;
    constexpr float WellHeight = 200;
    scene::Node& well = ui::AddChild(popUp.body, "IdleRewardWell", Row(WellTop, WellHeight));
    well.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = 40});
    ui::Label& reward = kit::Text(well, {.name = "IdleReward0", .type = theme::Title, .color = theme::Selection});
    // The presenter sets argument 0 to the item's sprite tag and argument 1 to the amount, so a
    // reward of 25 reads as the sprite followed by "+25". This is the only reward line built: a
    // second reward is logged and paid, but not shown.
    const scene::Ref<ui_kit::TextView> rewardLine = ViewOn(reward, "{0} +{1}");

    // Follows from the well's bottom edge, 140 + 200 = 340, plus the sheet padding, so moving or
    // resizing the well shifts the time row and the bar with it.
    constexpr float TimerTop = WellTop + WellHeight + theme::SheetPadding;
    kit::Text(popUp.body, {.name = "IdleTimeCaption",
                           .text = "Time away",
                           .type = theme::Caption,
                           .color = theme::TextMuted,
                           .horizontal = text::HorizontalAlign::Left,
                           .rect = Row(TimerTop, 60)});
    // Shares the caption's row: the caption is aligned left and the time right, so both must keep
    // the same top and height.
    ui::Label& timer = kit::Text(popUp.body, {.name = "IdleTimer",
                                              .type = theme::Value,
                                              .horizontal = text::HorizontalAlign::Right,
                                              .rect = Row(TimerTop, 60)});
    // Argument 0 is the time away and argument 1 the maximum, in the order the presenter sets
    // them.
    const scene::Ref<ui_kit::TextView> timerText = ViewOn(timer, "{0} / {1}");
    // The 60 is the height of the time row above; change both together.
    kit::ProgressBarParts slider =
        kit::ProgressBar(popUp.body, {.name = "IdleTimeSlider", .rect = Row(TimerTop + 60 + theme::Gap, 36)});

    kit::ButtonParts claim = kit::Button(popUp.body, {.name = "IdleClaim",
                                                      .style = kit::ButtonStyle::Claim,
                                                      .label = "Claim",
                                                      .rect = RectTransform::At({0.5f, 0}, {0, 75}, {460, 150})});

    // Added last, since it needs references to the views made above. The close button stands in
    // the same list as the claim button, so dismissing the panel also claims the reward.
    popUp.node.Add<IdlePopUpPresenter>(
        {.model = {.asset = assets.controller},
         .flyingIconsController = assets.flyingIcons,
         .itemPresentationProvider = assets.presentationProvider,
         .rewardPresenters = {rewardLine},
         .timerText = timerText,
         .idleTimeSlider = scene::Ref(slider.bar),
         .closeButtons = {scene::Ref(claim.button), scene::Ref(popUp.close.Get<ui::Button>())},
         .flyingIconsSource = scene::Ref(well.Get<ui::RectTransform>())});
}

void RegisterIdlePopUpScene(scene::SceneManager& scenes, ui::UiSystem& ui, IdlePopUpAssets assets) {
    // The captured assets are shared pointers, so a service written into them after registration
    // still reaches the presenter. The UI system is held by reference only.
    scenes.Register(std::string(IdlePopUpSceneName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("IdlePopUpRoot");
        // The root component goes in before the panel, whose button clicks depend on the scene
        // being interactable.
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});
        BuildIdlePopUp(root, assets);
    });
}

}  // namespace px::presentation::idle_income
