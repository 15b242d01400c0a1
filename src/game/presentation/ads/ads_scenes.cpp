/*
 * Builds the ad views as node trees: two pop-ups, and three buttons for the game screen. Each
 * builder lays out kit widgets, then adds presenters that get refs to those widgets and reactive
 * assets out of AdsAssets. The assets may still be empty while the nodes are built; the presenters
 * follow them and fill the views once a service is written in. Opening and closing meet in one
 * place: the button on the screen and Close in its pop-up share one loader asset.
 * RegisterAdsScenes ties the two pop-up builders to their scene names.
 */
#include "game/presentation/ads/ads_scenes.h"

#include <string>

#include "common/scene_management/load_scene_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/time_spans/time_span_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/kit/alert_dot.h"
#include "game/kit/art_sizes.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/ads/timed_ad_boost_presenters.h"
#include "game/presentation/ads/timed_ad_placement_presenters.h"

namespace px::presentation::ads {

namespace {

namespace theme = kit::theme;
using kit::Row;
using kit::ViewOn;
using ui::RectTransform;

// Over the screens and their bars, under the loading screen.
constexpr int PopUpSortingOrder = 100;
// The rows the boost pop-up has before start-up has read the configuration.
constexpr size_t DefaultBoostRows = 3;
// BuildTimedAdBoostPopUp uses these heights both to place the rows and to size the panel, so a
// change here moves the two together.
constexpr float RowHeight = 150;
constexpr float DescriptionHeight = 130;

// Left or right of a row, inset by the margin.
RectTransform::Settings Side(bool left, float width) {
    // Anchor, pivot and offset flip together. At the right, anchor and pivot are 1 and x is
    // -Margin, so the box ends Margin short of the row's right edge and grows leftwards with its
    // width.
    const float x = left ? theme::Margin : -theme::Margin;
    // The anchors span the row's full height from 0 to 1, so the size's height of 0 adds nothing
    // to it.
    return {.anchorMin = {left ? 0.0f : 1.0f, 0},
            .anchorMax = {left ? 0.0f : 1.0f, 1},
            .pivot = {left ? 0.0f : 1.0f, 0.5f},
            .position = {x, 0},
            .size = {width, 0}};
}

// The view goes on the label's own node, so hiding the view's node hides the text too;
// BoostPresenter relies on that. With autoTickDown it counts down by itself, and a presenter has
// to set the time only when something changes, not each frame.
scene::Ref<ui_kit::TimeSpanView> TimeView(ui::Label& label) {
    return label.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(label), .format = {}}, .autoTickDown = true});
}

// One boost's row: its name at the left and, while it runs, its time left at the right; "Ready" otherwise.
BoostPresenter::Settings BuildBoostRow(scene::Node& body, std::string name, float top, bool final) {
    scene::Node& row = ui::AddChild(body, std::move(name), Row(top, RowHeight));
    row.Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = kit::art::Card});
    // The halo reaches 16 units past the card on each side and is no raycast target, so it does
    // not catch taps. It goes into activeObjects below, which ties it to the running boost.
    scene::Node& glow = ui::AddChild(row, "Running", RectTransform::Stretch(-16, -16, -16, -16));
    glow.Add<ui::Image>({.sprite = "ui-card-selected", .sliceArtSize = kit::art::CardHalo, .raycastTarget = false});
    scene::Node& icon = ui::AddChild(row, "Icon", RectTransform::At({0, 0.5f}, {theme::Margin + 45, 0}, {90, 90}));
    icon.Add<ui::Image>({.sprite = final ? "icon-star" : "icon-speed", .preserveAspect = true, .raycastTarget = false});

    ui::Label& label = kit::Text(row, {.name = "Name",
                                       .type = theme::Heading,
                                       .color = final ? theme::Stars : theme::TextMain,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Side(true, 520)});
    // Replaces the position from Side() but keeps its anchors and size. The icon, 90 wide around
    // Margin + 45, ends at Margin + 90, so a name that starts at Margin + 140 clears it by 50.
    label.GetNode().Get<RectTransform>()->SetAnchoredPosition({theme::Margin + 140, 0});
    ui::Label& time = kit::Text(row, {.name = "TimeLeft",
                                      .type = theme::Value,
                                      .color = theme::Gain,
                                      .horizontal = text::HorizontalAlign::Right,
                                      .rect = Side(false, 300)});
    // Shares its box at the right with the time. The two take turns: the presenter shows the time
    // while the boost is active and this node while it is not.
    ui::Label& ready = kit::Text(row, {.name = "Ready",
                                       .text = "Ready",
                                       .type = theme::Caption,
                                       .color = theme::TextMuted,
                                       .horizontal = text::HorizontalAlign::Right,
                                       .rect = Side(false, 300)});
    // The row gets no component of its own. The pop-up's presenter makes a BoostPresenter from
    // these settings, and the name is written when that one is given its boost.
    return {.displayNameText = ViewOn(label),
            .timeLeftText = TimeView(time),
            .activeObjects = {scene::Ref(glow)},
            .inactiveObjects = {scene::Ref(ready.GetNode())}};
}

// Read while the scene is being built, so the number of rows is fixed for that instance of the
// pop-up. With no controller in the asset the answer is 3; with a controller of five boosts it is
// 5. The final boost is not counted, since BuildTimedAdBoostPopUp adds its row itself.
size_t ConfiguredRows(const AdsAssets& assets) {
    const auto& boosts = assets.boosts->Value();
    return boosts ? boosts->AdBoosts().Count() : DefaultBoostRows;
}

// `build` is a plain function pointer and carries no state, so what a pop-up needs has to come
// through `assets`. The lambda keeps its own AdsAssets, but the members are shared pointers, so a
// scene built later sees the values written since registration.
void RegisterPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, std::string_view name, AdsAssets assets,
                   void (*build)(scene::Node&, const AdsAssets&)) {
    scenes.Register(std::string(name), [&ui, assets = std::move(assets), build](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("AdsPopUpRoot");
        // The builders expect a SceneRoot in their scene, so it goes on before `build` runs.
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});
        build(root, assets);
    });
}

}  // namespace

void BuildTimedAdBoostPopUp(scene::Node& parent, const AdsAssets& assets, size_t rowCount) {
    // One row more than rowCount, for the final boost. Three boosts give 4 * (150 + Gap), and with
    // it a panel of 580 + 130 + 600 = 1310 plus four gaps.
    const float rowsHeight = static_cast<float>(rowCount + 1) * (RowHeight + theme::Gap);
    kit::PopUpParts popUp = kit::PopUp(parent, {.name = "TimedAdBoostPopUp",
                                                .title = "Boosts",
                                                .height = 580 + DescriptionHeight + rowsHeight,
                                                .backdrop = false});
    ui::Label& description = kit::Text(
        popUp.body, {.name = "TimedAdBoostDescription", .color = theme::TextMuted, .rect = Row(0, DescriptionHeight)});

    std::vector<BoostPresenter::Settings> rows;
    float top = DescriptionHeight + theme::Gap;
    // After the loop `top` is one step past the last row, which is where the final row goes. With
    // three boosts it starts at 130 + Gap and ends at 580 + 4 * Gap; with none the final row takes
    // the first place.
    for (size_t i = 0; i < rowCount; ++i, top += RowHeight + theme::Gap) {
        rows.push_back(BuildBoostRow(popUp.body, "TimedAdBoostRow" + std::to_string(i), top, false));
    }
    const BoostPresenter::Settings finalRow = BuildBoostRow(popUp.body, "TimedAdBoostFinalRow", top, true);

    // Anchored to the bottom centre of the body, while the rows are measured from the top. Centred
    // 75 up and 150 high, the button stands on the bottom edge; the text below it in the code is
    // centred at 250 and 60 high, so it starts at 220 and leaves 70 between them.
    kit::ButtonParts watch = kit::Button(popUp.body, {.name = "TimedAdBoostWatch",
                                                      .style = kit::ButtonStyle::Claim,
                                                      .label = "Watch",
                                                      .icon = "icon-burst",
                                                      .rect = RectTransform::At({0.5f, 0}, {0, 75}, {620, 150})});
    ui::Label& running = kit::Text(popUp.body, {.name = "TimedAdBoostAllRunning",
                                                .text = "Full power is running",
                                                .type = theme::Caption,
                                                .color = theme::Stars,
                                                .rect = RectTransform::At({0.5f, 0}, {0, 250}, {800, 60})});

    // No time provider is given, so the presenter falls back to the engine clock. It overwrites
    // the title and the button's label at its first redraw, so the literals above last only until
    // a controller arrives.
    popUp.node.Add<TimedAdBoostCollectionPopUpPresenter>(
        {.model = {.asset = assets.boosts},
         .titleText = ViewOn(popUp.title),
         .descriptionText = ViewOn(description),
         .watchAdButtonText = ViewOn(*watch.label),
         .watchAdButton = scene::Ref(watch.button),
         .watchAdButtonColorPaletteSwitcher = kit::PaletteSwitcher(watch.look, kit::ButtonStyle::Claim),
         .finalBoostActiveObjects = {scene::Ref(running.GetNode())},
         .finalBoostInactiveObjects = {},
         .finalBoostPresenter = finalRow,
         .boostPresenters = rows});
    // Takes the loader asset that TimedAdBoostButton loads through, so Close unloads what that
    // button loaded. It is bound to the slot, not to a loader, so the loader may be written after
    // the pop-up is built.
    popUp.close.Add<scene_management::UnloadSceneButton>(
        {.model = {.asset = assets.boostPopUpLoader}, .button = scene::Ref(popUp.close.Get<ui::Button>())});
}

void BuildInstantIncomePopUp(scene::Node& parent, const AdsAssets& assets) {
    kit::PopUpParts popUp = kit::PopUp(
        parent, {.name = "InstantIncomePopUp", .title = "Instant Shards", .height = 1000, .backdrop = false});
    scene::Node& well = ui::AddChild(popUp.body, "InstantIncomeRewardWell", Row(0, 200));
    well.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card});
    ui::Label& reward =
        kit::Text(well, {.name = "InstantIncomeReward", .type = theme::Title, .color = theme::Selection});
    // Starts one sheet padding below the well, whose height of 200 is repeated here; change both
    // together.
    ui::Label& description = kit::Text(
        popUp.body,
        {.name = "InstantIncomeDescription", .color = theme::TextMuted, .rect = Row(200 + theme::SheetPadding, 160)});
    kit::ButtonParts watch = kit::Button(popUp.body, {.name = "InstantIncomeWatch",
                                                      .style = kit::ButtonStyle::Claim,
                                                      .label = "Watch",
                                                      .icon = "icon-burst",
                                                      .rect = RectTransform::At({0.5f, 0}, {0, 75}, {520, 150})});
    // Follows the same manager asset as the offer button on the game screen, so both work from one
    // source of offers. AdsAssets gives flyingIcons and presentationProvider no default, so the
    // caller has to set them before this builder copies the pointers.
    popUp.node.Add<InstantIncomeTimedAdPlacementPopUpPresenter>(
        {.model = {.asset = assets.manager},
         .popUpLoader = assets.offerPopUpLoader,
         .flyingIconsController = assets.flyingIcons,
         .button = scene::Ref(watch.button),
         .descriptionText = ViewOn(description),
         .rewardPresenter = {.presentationProvider = assets.presentationProvider,
                             .texts = {{.format = "{sprite} +{amount}", .textView = ViewOn(reward)}}}});
    popUp.close.Add<scene_management::UnloadSceneButton>(
        {.model = {.asset = assets.offerPopUpLoader}, .button = scene::Ref(popUp.close.Get<ui::Button>())});
}

scene::Node& BuildTimedAdBoostButton(scene::Node& parent, const AdsAssets& assets, RectTransform::Settings rect) {
    kit::ButtonParts button = kit::Button(parent, {.name = "TimedAdBoostButton",
                                                   .style = kit::ButtonStyle::Neutral,
                                                   .label = "Boosts",
                                                   .icon = "icon-speed",
                                                   .rect = rect});
    // The dot sits in a holder of its own, which a screen may keep off without crossing its presenter.
    scene::Node& dot =
        kit::AlertDot(ui::AddChild(button.node, std::string(TimedAdBoostAlertHolderName), RectTransform::Stretch()));
    dot.Add<ui_kit::ActiveHandler>({});
    // Sits on the button's node and not on the dot it switches, so it stays enabled while the dot
    // is off and can turn it on again.
    button.node.Add<TimedAdBoostNotificationDotPresenter>(
        {.model = {.asset = assets.boosts}, .notificationDot = dot.Get<ui_kit::ActiveHandler>()});

    // Hangs under the button: centred 40 below the bottom edge and 56 high, it covers 12 to 68
    // below it. A screen that places the button has to leave that room.
    scene::Node& indicator =
        ui::AddChild(button.node, "FinalBoostIndicator", RectTransform::At({0.5f, 0}, {0, -40}, {300, 56}));
    ui::Label& time = kit::Text(indicator, {.name = "FinalBoostTimeLeft", .type = theme::Caption});
    // The label is a child of the indicator, so hiding the indicator as the one active object
    // takes the whole countdown away.
    button.node.Add<TimedAdBoostActiveBoostTextPresenter>({.model = {.asset = assets.boosts},
                                                           .activeTimeSpanView = TimeView(time),
                                                           .activeObjects = {scene::Ref(indicator)},
                                                           .inactiveObjects = {},
                                                           .graphicsToColor = {scene::Ref<ui::Graphic>(time)},
                                                           .anyActiveColor = theme::Stars,
                                                           .noneActiveColor = theme::TextMuted});
    button.node.Add<scene_management::LoadSceneButton>(
        {.model = {.asset = assets.boostPopUpLoader}, .button = scene::Ref(button.button)});
    return button.node;
}

scene::Node& BuildInstantIncomeOfferButton(scene::Node& parent, const AdsAssets& assets, RectTransform::Settings rect) {
    scene::Node& node = ui::AddChild(parent, "InstantIncomeOffer", rect);
    // Shown and hidden under the presenter, which must stay enabled to see the next offer.
    scene::Node& body = ui::AddChild(node, "InstantIncomeOfferBody", RectTransform::Stretch());
    ui_kit::ActiveHandler& shown = body.Add<ui_kit::ActiveHandler>({});
    // The inset of 44 keeps a strip free for the time bar, which is 32 high and so leaves a gap of
    // 12. The "+0" stands until the presenter writes the offered amount.
    kit::ButtonParts button = kit::Button(body, {.name = "InstantIncomeOfferButton",
                                                 .style = kit::ButtonStyle::Claim,
                                                 .label = "+0",
                                                 .rect = RectTransform::Stretch(0, 44, 0, 0)});
    // Under the body, so that it goes with the offer instead of staying behind as a stray bar.
    kit::ProgressBarParts timeLeft = kit::ProgressBar(
        body, {.name = "InstantIncomeTimeLeft",
               .value = 1,
               .rect = {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {-40, 32}}});
    // The base button stays empty: a tap opens the pop-up and pays nothing by itself.
    node.Add<InstantIncomeTimedAdPlacementButton>(
        {.base = {.model = {.asset = assets.manager}, .activeHandler = scene::Ref(shown), .button = {}},
         .popUpLoader = assets.offerPopUpLoader,
         .instantIncomeAmountPresenter = {.presentationProvider = assets.presentationProvider,
                                          .texts = {{.format = "{sprite} +{amount}",
                                                     .textView = ViewOn(*button.label)}}},
         .activeSlider = scene::Ref(timeLeft.bar),
         .popUpButton = scene::Ref(button.button)});
    // The outer node is returned, so a screen that deactivates it stops the presenter along with
    // the view. Showing and hiding for an offer is done on the body alone.
    return node;
}

// Unlike the instant-income offer, the button and the bar sit directly under the node with the
// presenter, with no body and ActiveHandler between.
scene::Node& BuildIncomeBoostButton(scene::Node& parent, const AdsAssets& assets, RectTransform::Settings rect) {
    scene::Node& node = ui::AddChild(parent, "IncomeBoost", rect);
    kit::ButtonParts button = kit::Button(node, {.name = "IncomeBoostButton",
                                                 .style = kit::ButtonStyle::Claim,
                                                 .label = "Income x2",
                                                 .rect = RectTransform::Stretch(0, 44, 0, 0)});
    // A width of -40 against anchors from 0 to 1 makes the bar 40 narrower than the node, 20 at
    // each side.
    kit::ProgressBarParts timeLeft = kit::ProgressBar(
        node, {.name = "IncomeBoostTimeLeft",
               .rect = {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {-40, 32}}});
    node.Add<BoostIncomeButtonPresenter>({.model = {.asset = assets.incomeBuff},
                                          .button = scene::Ref(button.button),
                                          .slider = scene::Ref(timeLeft.bar)});
    return node;
}

void RegisterAdsScenes(scene::SceneManager& scenes, ui::UiSystem& ui, AdsAssets assets) {
    // The lambda captures nothing, so it converts to the function pointer RegisterPopUp takes. It
    // counts the rows when the scene is built and not here, where the controller may not have been
    // written yet.
    RegisterPopUp(scenes, ui, TimedAdBoostPopUpSceneName, assets, [](scene::Node& root, const AdsAssets& given) {
        BuildTimedAdBoostPopUp(root, given, ConfiguredRows(given));
    });
    // The last use of `assets`, so it can be moved; the registration before it has to take a copy.
    // Both end up with pointers to the same slots.
    RegisterPopUp(scenes, ui, InstantIncomePopUpSceneName, std::move(assets), &BuildInstantIncomePopUp);
}

}  // namespace px::presentation::ads
