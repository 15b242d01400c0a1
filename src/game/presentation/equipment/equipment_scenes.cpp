/*
 * Builds the equipment page and the set pop-up as node trees and wires their presenters to the
 * slots in EquipmentAssets. RegisterEquipmentScenes gives the scene manager one builder per scene,
 * which makes a root with a canvas and calls the matching Build function. Those functions create
 * the nodes and child presenters first and add the main presenter last, because it takes
 * references to them. The parts share state through the assets: item cards and detail panel, for
 * example, both use selectedEquipment. Vertical positions are sums of the height constants, so
 * changing one constant moves the blocks placed after it.
 */
#include "game/presentation/equipment/equipment_scenes.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/scene_management/load_scene_button.h"
#include "common/scene_management/page_back_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/scene_active_handler.h"
#include "common/ui/text/text_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "game/kit/alert_dot.h"
#include "game/kit/art_sizes.h"
#include "game/kit/button.h"
#include "game/kit/card.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/panel.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/equipment/craft_burst.h"
#include "game/presentation/equipment/equipment_button_presenter.h"
#include "game/presentation/equipment/equipment_detail_presenter.h"
#include "game/presentation/equipment/equipment_set_button_presenter.h"
#include "game/presentation/equipment/equipment_set_completion_reward_presenter.h"

namespace px::presentation::equipment {

namespace {

namespace theme = kit::theme;
using kit::Box;
using kit::RightBox;
using kit::Row;
using kit::Span;
using kit::ViewOn;
using ui::RectTransform;
using AmountSettings = inventory::presentation::InventoryItemAmountPresenter::Settings;

// Over the game screen, under pop-ups.
constexpr int PageSortingOrder = 40;
// Over the screens and their bars, under the reward pop-ups and the loading screen.
constexpr int PopUpSortingOrder = 100;
// These sizes feed both the rectangles and the sums that place later blocks. The pop-up's total
// height, for one, follows from PagingHeight, DetailHeight, ItemSide and SetRewardHeight, so
// change a height here and not at a single rectangle.
constexpr float IntroHeight = 110;
constexpr float SetCardHeight = 560;
constexpr float AllSetsHeight = 300;
constexpr float PagingHeight = 170;
constexpr float ItemSide = 200;
constexpr float DetailHeight = 560;
constexpr float SetRewardHeight = 250;
constexpr float CostRowHeight = 56;
// Also the width of the claim buttons, and the base of the right margin that keeps texts clear of
// the button beside them.
constexpr float CraftWidth = 300;
// How a reward reads: its sprite, then the amount.
constexpr std::string_view RewardFormat = "{sprite}\u00A0{amount}";

// The progress line, the first reward with its sprite, and the claim button over its not-yet face.
RewardViewParts RewardView(scene::Node& body, const EquipmentAssets& assets, std::string_view title,
                           std::string progressFormat, std::string_view claimName) {
    // The right margin of CraftWidth plus a gap, repeated for the progress and amount lines,
    // leaves the right side of the body free for the two claim buttons.
    kit::Text(body, {.name = "BonusTitle",
                     .text = std::string(title),
                     .type = theme::Caption,
                     .color = theme::TextMuted,
                     .horizontal = text::HorizontalAlign::Left,
                     .rect = Span(0, CraftWidth + theme::Gap, 0, 50)});
    ui::Label& progress = kit::Text(body, {.name = "BonusProgress",
                                           .type = theme::Value,
                                           .horizontal = text::HorizontalAlign::Left,
                                           .rect = Span(0, CraftWidth + theme::Gap, 56, 60)});
    scene::Node& rewardIconNode = ui::AddChild(body, "BonusIcon", Box(0, 124, 72, 72));
    ui::Image& rewardIcon = rewardIconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
    ui::Label& amount = kit::Text(body, {.name = "BonusAmount",
                                         .type = theme::Value,
                                         .color = theme::Hard,
                                         .horizontal = text::HorizontalAlign::Left,
                                         .rect = Span(72 + 16, CraftWidth + theme::Gap, 130, 60)});
    kit::ButtonParts waiting = kit::Button(body, {.name = std::string(claimName) + "Waiting",
                                                  .style = kit::ButtonStyle::Inactive,
                                                  .label = "Claim",
                                                  .interactable = false,
                                                  .rect = {.anchorMin = {1, 0.5f},
                                                           .anchorMax = {1, 0.5f},
                                                           .pivot = {1, 0.5f},
                                                           .position = {0, 0},
                                                           .size = {CraftWidth, 150}}});
    kit::ButtonParts claim = kit::Button(body, {.name = std::string(claimName),
                                                .style = kit::ButtonStyle::Claim,
                                                .label = "Claim",
                                                .rect = {.anchorMin = {1, 0.5f},
                                                         .anchorMax = {1, 0.5f},
                                                         .pivot = {1, 0.5f},
                                                         .position = {0, 0},
                                                         .size = {CraftWidth, 150}}});
    // The waiting node and the claim node go into opposite lists, which lets the presenter swap
    // the two faces. The 2 goes with the two placeholders of the progress formats that callers
    // pass, such as "{0}/{1} crafted".
    return {.setProgressText = scene::Ref(ViewOn(progress, std::move(progressFormat), 2)),
            .rewardPresenter = {.presentationProvider = assets.presentationProvider,
                                .texts = {{.format = "{amount}", .textView = scene::Ref(ViewOn(amount))}},
                                .images = {scene::Ref(rewardIcon)}},
            .claimButton = scene::Ref(claim.button),
            .notClaimableObjects = {scene::Ref(waiting.node)},
            .claimableObjects = {scene::Ref(claim.node)},
            .flyingIconsSource = scene::Ref(*ui::RectOf(rewardIconNode))};
}

// Builds one card of the page and returns the presenter, which sits on the card's own node. No set
// is given here: the card receives it later, when EquipmentPagePresenter sets the view's model.
EquipmentSetButtonPresenter& SetCard(scene::Node& parent, const EquipmentAssets& assets, int index,
                                     RectTransform::Settings rect) {
    kit::CardParts card = kit::Card(parent, {.name = fmt::format("Set{}", index), .rect = rect});
    scene::Node& glow = ui::AddChild(card.content, "Glow", RectTransform::At({0.5f, 1}, {0, 0}, {360, 360}));
    glow.Add<ui::Image>({.sprite = "ui-glow",
                         .color = theme::NebulaViolet.WithAlpha(0.55f),
                         .blend = render::BlendMode::Additive,
                         .raycastTarget = false});
    scene::Node& iconNode = ui::AddChild(card.content, "Icon", RectTransform::At({0.5f, 1}, {0, -40}, {260, 260}));
    ui::Image& icon = iconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
    // The lower lines are stacked by hand: name from 320 to 386, bar from 414 to 444, count from
    // 458 to 504, which fits SetCardHeight at 560.
    ui::Label& name = kit::Text(card.content, {.name = "Name", .type = theme::Heading, .rect = Span(24, 24, 320, 66)});
    kit::ProgressBarParts bar = kit::ProgressBar(card.content, {.name = "Progress", .rect = Span(40, 40, 414, 30)});
    ui::Label& items = kit::Text(
        card.content,
        {.name = "Crafted", .type = theme::Caption, .color = theme::Selection, .rect = Span(24, 24, 458, 46)});
    // Found by name and dereferenced at once, so kit::Card has to create a descendant called
    // "Alert"; renaming it there would break this lookup at run time, not when compiling.
    scene::Node& dot = *card.node.FindDescendant("Alert");
    return card.node.Add<EquipmentSetButtonPresenter>({
        .selectedSetConfig = assets.selectedSet,
        .detailPopUp = assets.popUpLoader,
        .levelController = assets.levelController,
        .setNameText = scene::Ref(ViewOn(name)),
        .setIcon = scene::Ref(icon),
        .itemSlider = scene::Ref(bar.bar),
        .itemText = scene::Ref(ViewOn(items, "{0}/{1} crafted", 2)),
        .button = scene::Ref(card.button),
        .notificationDot = scene::Ref(dot),
    });
}

// Builds one item card of the pop-up. Like the set card it gets no model here; the pop-up
// presenter receives the returned view in equipmentPresenters. The selection slot it writes to is
// the one the detail panel takes its model from.
EquipmentButtonPresenter& ItemCard(scene::Node& parent, const EquipmentAssets& assets, int index,
                                   RectTransform::Settings rect) {
    kit::CardParts card = kit::Card(parent, {.name = fmt::format("Item{}", index), .rect = rect});
    scene::Node& iconNode = ui::AddChild(card.content, "Icon", RectTransform::Stretch(24, 24, 24, 24));
    ui::Image& icon = iconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
    // The badge hangs on the card node itself, not on its content. Its height of 52 appears again
    // in the slice size below, so the two have to change together.
    scene::Node& badge = ui::AddChild(card.node, "Level", RectTransform::At({0.5f, 0}, {0, 6}, {120, 52}));
    badge.Add<ui::Image>({.sprite = "ui-pill",
                          .color = theme::Well,
                          .sliceArtSize = kit::art::LengthOnlySlice(kit::art::PillWidth, kit::art::PillHeight, 52),
                          .raycastTarget = false});
    ui::Label& level = kit::Text(badge, {.name = "LevelText", .type = theme::Caption, .color = theme::Stars});
    scene::Node& dot = *card.node.FindDescendant("Alert");
    // Needs a descendant named "Halo" on the card in the same way as "Alert". As the only entry in
    // selectedContent, it is what marks the selected item.
    scene::Node& halo = *card.node.FindDescendant("Halo");
    // The level's TextView is added to the badge and not to the label. The button presenter hides
    // the view's node at levels 0 and 1, so the pill disappears together with the number.
    return card.node.Add<EquipmentButtonPresenter>({
        .selectedEquipment = assets.selectedEquipment,
        .levelController = assets.levelController,
        .icon = scene::Ref(icon),
        .levelText = scene::Ref(badge.Add<ui_kit::TextView>({.label = scene::Ref(level), .format = "Lv {0}"})),
        .notificationDot = scene::Ref(dot),
        .selectButton = scene::Ref(card.button),
        .selectedContent = {scene::Ref(halo)},
        .lockedIconColor = theme::Line,
    });
}

// Builds the panel with its model bound to selectedEquipment, so a tap on an item card, which sets
// or clears that slot, is what changes the item shown. The panel's own slideIn is off; the pop-up
// presenter is given its rectangle as equipmentDetailTarget instead.
EquipmentDetailPresenter& DetailPanel(scene::Node& parent, const EquipmentAssets& assets) {
    kit::PanelParts panel =
        kit::Panel(parent, {.name = "EquipmentDetail", .rect = Row(0, DetailHeight), .slideIn = false});
    scene::Node& body = panel.body;
    scene::Node& well = ui::AddChild(body, "IconWell", Box(0, 0, 170, 170));
    well.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    scene::Node& iconNode = ui::AddChild(well, "Icon", RectTransform::Stretch(16, 16, 16, 16));
    ui::Image& icon = iconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
    // The burst is attached to the icon's well, so it stays with the icon if the well is moved.
    // The presenter plays it only after a level-up has succeeded.
    CraftBurstParts burst = AddCraftBurst(well, 260, assets.craftSound);

    // Name and stat start to the right of the icon well, whose width and height of 170 are written
    // out again in the offsets below. Resizing the well means changing each of them.
    const float textLeft = 170 + theme::Gap;
    ui::Label& name = kit::Text(body, {.name = "Name",
                                       .type = theme::Heading,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(textLeft, 0, 10, 66)});
    ui::Label& stat = kit::Text(body, {.name = "Stat",
                                       .type = theme::Value,
                                       .color = theme::Gain,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(textLeft, 0, 86, 60)});
    // This line lies in the same area as the costs and the craft button. They do not collide
    // because it goes into maxLevelObjects and they go into notMaxLevelObjects, and UpdateView
    // activates just one of the two lists.
    ui::Label& max = kit::Text(body, {.name = "MaxLevel",
                                      .text = "Fully crafted",
                                      .type = theme::Value,
                                      .color = theme::Stars,
                                      .rect = Row(170 + theme::Gap + 60, 60)});

    // The extra 44 leaves room for the caption above the first row. The height allows for four
    // rows, 4 × 56 = 224, while the loop below makes CostSlotCount of them, so keep the two in
    // step.
    scene::Node& costs =
        ui::AddChild(body, "Costs", Span(0, CraftWidth + theme::Gap, 170 + 2 * theme::Gap + 44, 4 * CostRowHeight));
    // Placed above its parent's top edge, from -46 to -2, so the cost rows can start at 0. As a
    // child of the costs node it is hidden with them at the top level.
    kit::Text(costs, {.name = "CostCaption",
                      .text = "NEXT LEVEL",
                      .type = theme::Caption,
                      .color = theme::TextMuted,
                      .horizontal = text::HorizontalAlign::Left,
                      .rect = Row(-46, 44)});
    std::vector<CraftingResourcePresenter::Settings> slots;
    for (int i = 0; i < CostSlotCount; ++i) {
        // Row i starts at i × 56, so the third one begins at 112. The row node becomes the slot's
        // container, which means that clearing a slot hides its icon and text together.
        scene::Node& slot = ui::AddChild(costs, fmt::format("Cost{}", i), Row(i * CostRowHeight, CostRowHeight));
        scene::Node& slotIconNode = ui::AddChild(slot, "Icon", Box(0, 3, 56, 56));
        ui::Image& slotIcon = slotIconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
        ui::Label& text = kit::Text(slot, {.name = "CostText",
                                           .type = theme::Caption,
                                           .horizontal = text::HorizontalAlign::Left,
                                           .rect = Span(72, 0, 6, 50)});
        slots.push_back(
            {.container = scene::Ref(slot), .icon = scene::Ref(slotIcon), .text = scene::Ref(ViewOn(text, "{0}"))});
    }
    kit::ButtonParts craft = kit::Button(body, {.name = "Craft",
                                                .style = kit::ButtonStyle::Spend,
                                                .label = "Craft",
                                                .rect = RightBox(0, 170 + 2 * theme::Gap + 60, CraftWidth, 150)});
    // The cost slots are moved in here, and the presenter's constructor makes one
    // CraftingResourcePresenter from each. Their order in the vector is the order in which cost
    // items fill them.
    return panel.node.Add<EquipmentDetailPresenter>({
        .model = {.asset = assets.selectedEquipment},
        .assets = assets,
        .icon = scene::Ref(icon),
        .nameText = scene::Ref(ViewOn(name)),
        .statText = scene::Ref(ViewOn(stat)),
        .craftButton = scene::Ref(craft.button),
        .craftButtonColorPalette = kit::PaletteSwitcher(craft.look),
        .craftingResourcePresenters = std::move(slots),
        .notMaxLevelObjects = {scene::Ref(costs), scene::Ref(craft.node)},
        .maxLevelObjects = {scene::Ref(max.GetNode())},
        .burst = scene::Ref(burst.burst),
    });
}

}  // namespace

// Builds the page on the given canvas and returns its presenter. The cards are created empty, and
// the presenter fills them from the sets slot when its model, the level controller, is there.
EquipmentPagePresenter& BuildEquipmentPage(scene::Node& canvas, const EquipmentAssets& assets) {
    kit::PageParts page = kit::Page(canvas, {.name = "Equipment", .title = "Equipment"});
    page.back.Add<scene_management::PageBackButton>(
        {.button = scene::Ref(page.back.Get<ui::Button>()), .pageSceneController = assets.pageSceneController});
    scene::Node& body =
        ui::AddChild(page.body, "Sets", RectTransform::Stretch(theme::Margin, theme::Margin, theme::Margin, 0));
    kit::Text(body, {.name = "Intro",
                     .text = "Craft equipment from materials to power up your fleet. Complete a set to earn its bonus.",
                     .type = theme::Body,
                     .color = theme::TextMuted,
                     .horizontal = text::HorizontalAlign::Left,
                     .rect = Row(0, IntroHeight)});
    std::vector<scene::Ref<EquipmentSetViewBase>> views;
    const float gridTop = IntroHeight + theme::Gap;
    // Fills two columns row by row: view 3 has column 1 and row 1, so it sits on the right, one
    // card height and one gap below gridTop. Each card is anchored to half of the body's width,
    // and the negative width makes it narrower than that half.
    for (int i = 0; i < SetViewCount; ++i) {
        const int column = i % 2;
        const int row = i / 2;
        const float top = gridTop + row * (SetCardHeight + theme::Gap);
        views.emplace_back(SetCard(body, assets, i,
                                   {.anchorMin = {column * 0.5f, 1},
                                    .anchorMax = {column * 0.5f + 0.5f, 1},
                                    .pivot = {0.5f, 1},
                                    .position = {column == 0 ? -theme::Gap / 2 : theme::Gap / 2, -top},
                                    .size = {-theme::Gap / 2, SetCardHeight}}));
    }
    // Leaves room for exactly two rows of cards, 110 + 2 × 560 = 1230 plus three gaps. With two
    // columns that is enough for four set views; a fifth would run into this panel.
    const float allTop = gridTop + 2 * (SetCardHeight + theme::Gap);
    kit::PanelParts all = kit::Panel(body, {.name = "AllSets", .rect = Row(allTop, AllSetsHeight)});
    all.node.Add<AllSetCompletionRewardPresenter>({
        .model = {.asset = assets.setCompletion},
        .flyingIconsController = assets.flyingIcons,
        .setConfigCollection = assets.sets,
        .parts = RewardView(all.body, assets, "COMPLETE EVERY SET", "{0}/{1} sets complete", "AllSetsClaim"),
    });
    // Added last because it takes over the finished list of views. Their order decides which set
    // goes to which card.
    return page.node.Add<EquipmentPagePresenter>({.model = {.asset = assets.levelController},
                                                  .setConfigs = assets.sets,
                                                  .setButtonPresenters = std::move(views)});
}

EquipmentSetPopUpPresenter& BuildEquipmentSetPopUp(scene::Node& canvas, const EquipmentAssets& assets) {
    // The stage has to hold the detail panel and the items below it at once: 560 + 200 = 760 plus
    // three gaps. That is the state after the items have moved down by slideOffset.
    const float stageHeight = DetailHeight + theme::Gap + ItemSide + 2 * theme::Gap;
    // Adds up the blocks in the body from top to bottom, 170 + 760 + 250 = 1180 plus five gaps.
    // The pop-up's own height below adds the touch size, a gap and two margins on top of this.
    const float bodyHeight = PagingHeight + theme::Gap + stageHeight + theme::Gap + SetRewardHeight;
    kit::PopUpParts popUp = kit::PopUp(canvas, {.name = "EquipmentSetPopUp",
                                                .height = bodyHeight + theme::MinTouch + theme::Gap + 2 * theme::Margin,
                                                .backdrop = false});
    popUp.close.Add<scene_management::UnloadSceneButton>(
        {.model = {.asset = assets.popUpLoader}, .button = scene::Ref(popUp.close.Get<ui::Button>())});
    scene::Node& body = popUp.body;

    // The set's emblem between the steps to its neighbours.
    scene::Node& paging = ui::AddChild(body, "Paging", Row(0, PagingHeight));
    kit::SymbolButtonParts previous =
        kit::BackButton(paging, {.name = "PreviousSet", .rect = RectTransform::At({0, 0.5f}, {65, 0}, {130, 130})});
    kit::SymbolButtonParts next =
        kit::BackButton(paging, {.name = "NextSet", .rect = RectTransform::At({1, 0.5f}, {-65, 0}, {130, 130})});
    // The next button reuses the back button's symbol, mirrored. Only the "Art" node is flipped,
    // so the button's own rectangle and position are untouched. The node must exist under that
    // name, since the result is used unchecked.
    next.node.FindDescendant("Art")->SetLocalScale({-1, 1});
    std::vector<SetPresenter> decorations;
    // The sets are read once, while the pop-up is being built. If the slot is still empty, no
    // emblems are made, and sets that arrive later get none in this pop-up.
    if (const SetsById sets = assets.sets->Value()) {
        for (const auto& [id, set] : *sets) {
            // All emblems share one spot in the middle of the paging row. Each is paired with its
            // set's id, by which the pop-up presenter can tell which one belongs to the current
            // set.
            scene::Node& emblem =
                ui::AddChild(paging, "Emblem-" + id, RectTransform::At({0.5f, 0.5f}, {0, 0}, {160, 160}));
            emblem.Add<ui::Image>({.sprite = set->icon, .preserveAspect = true, .raycastTarget = false});
            decorations.push_back({.setId = id, .activeSetObjects = {scene::Ref(emblem)}});
        }
    }

    // The panel drops in from above the items, which move down to make room; the stage clips both.
    scene::Node& stage = ui::AddChild(body, "Stage", Row(PagingHeight + theme::Gap, stageHeight));
    stage.Add<ui::Image>({.color = Color::Clear(), .raycastTarget = false});
    stage.Add<ui::Mask>({});
    // At rest the items start one gap below the stage's top. Moved by slideOffset they start at
    // 560 plus two gaps, and their height of 200 plus a gap then ends exactly at the stage's
    // bottom edge.
    scene::Node& items = ui::AddChild(stage, "Items", Row(theme::Gap, ItemSide + theme::Gap));
    std::vector<scene::Ref<EquipmentViewBase>> itemViews;
    // Spreads the cards evenly by their centres: with four views these would lie at 1/8, 3/8, 5/8
    // and 7/8 of the width. Both anchors are the same point, so each card keeps its fixed ItemSide
    // whatever the width.
    for (int i = 0; i < ItemViewCount; ++i) {
        const float share = 1.0f / ItemViewCount;
        itemViews.emplace_back(ItemCard(items, assets, i,
                                        {.anchorMin = {share * (i + 0.5f), 1},
                                         .anchorMax = {share * (i + 0.5f), 1},
                                         .pivot = {0.5f, 1},
                                         .position = {0, 0},
                                         .size = {ItemSide, ItemSide}}));
    }
    // Under the items, it leaves the stage with them when the panel drops in.
    kit::Text(items, {.name = "Hint",
                      .text = "Tap an item to see what crafting it takes.",
                      .type = theme::Body,
                      .color = theme::TextMuted,
                      .rect = Row(ItemSide + 2 * theme::Gap, 110)});
    EquipmentDetailPresenter& detail = DetailPanel(stage, assets);
    // Panel and resting items both occupy the upper part of the stage, so the panel has to start
    // inactive or it would overlap them before anything is selected.
    detail.GetNode().SetActive(false);

    // Its top is the paging row, the stage and two gaps, the same terms bodyHeight sums, so the
    // panel ends exactly at the bottom of the body.
    kit::PanelParts reward =
        kit::Panel(body, {.name = "SetReward",
                          .rect = Row(PagingHeight + 2 * theme::Gap + stageHeight, SetRewardHeight),
                          .slideIn = false});
    // Unlike the all-sets presenter on the page, this one gets no model asset. It is passed to the
    // pop-up presenter below as a view of a set.
    auto& rewardPresenter = reward.node.Add<EquipmentSetCompletionRewardPresenter>({
        .setCompletionController = assets.setCompletion,
        .flyingIconsController = assets.flyingIcons,
        .equipmentLevelController = assets.levelController,
        .parts = RewardView(reward.body, assets, "SET BONUS", "{0}/{1} crafted", "SetClaim"),
    });

    // Collects the parts built above. slideOffset is the panel's height plus one gap, the same
    // amount stageHeight reserves for the panel above the items; if the two differed, the moved
    // items would be cut off or leave a wider space below.
    return popUp.node.Add<EquipmentSetPopUpPresenter>({
        .model = {.asset = assets.levelController},
        .selectedSet = assets.selectedSet,
        .selectedEquipment = assets.selectedEquipment,
        .setConfigCollection = assets.sets,
        .setNameTexts = {scene::Ref(ViewOn(popUp.title))},
        .nextSetButton = scene::Ref(next.button),
        .previousSetButton = scene::Ref(previous.button),
        .equipmentPresenters = std::move(itemViews),
        .equipmentDetailPresenter = scene::Ref<EquipmentViewBase>(detail),
        .completionRewardPresenter = scene::Ref<EquipmentSetViewBase>(rewardPresenter),
        .setPresenters = std::move(decorations),
        .equipmentDetailTarget = scene::Ref(*ui::RectOf(detail.GetNode())),
        .equipmentContainer = scene::Ref(*ui::RectOf(items)),
        .slideOffset = DetailHeight + theme::Gap,
    });
}

// Only registers the builders; the nodes are made when a builder is run with its scene. Both
// builders keep a reference to ui, so it has to outlive them, but each holds its own
// EquipmentAssets.
void RegisterEquipmentScenes(scene::SceneManager& scenes, ui::UiSystem& ui, EquipmentAssets assets) {
    // This builder copies assets, and the one below moves them. The order matters: registered the
    // other way round, the page would be built from emptied assets.
    scenes.Register(std::string(EquipmentPageName), [&ui, assets](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot(std::string(EquipmentPageName));
        root.Add<scene_management::SceneRoot>();
        // Hidden and shown again, never unloaded once opened.
        root.Add<ui_kit::SceneActiveHandler>({});
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PageSortingOrder});
        BuildEquipmentPage(root, assets);
    });
    // The pop-up's root has no SceneActiveHandler, unlike the page's: its close button unloads the
    // scene through popUpLoader instead of hiding it. The higher sorting order, 100 against 40,
    // draws it over the page.
    scenes.Register(std::string(EquipmentSetDetailPopUpName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot(std::string(EquipmentSetDetailPopUpName));
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});
        BuildEquipmentSetPopUp(root, assets);
    });
}

}  // namespace px::presentation::equipment
