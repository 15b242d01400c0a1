/*
 * Builds the node trees of the ship detail pop-up and of the Mothership build panel, and wires
 * their widgets into presenters. RegisterShipDetailPopUp gives the scene manager a builder that
 * sets up root and canvas and then calls BuildShipDetailPopUp. That function first derives the
 * sheet's sizes from the number of upgrade slots, then builds the contents of the tabs, and adds
 * the pop-up's main presenters last, since they take references to nodes that must exist by then.
 * The frame, upgrade and crew presenters share the detail controller from the assets, so none of
 * the builders here takes a ship.
 */
#include "game/presentation/ship_detail/ship_detail_pop_up_scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "common/reactive_assets/set_reactive_component_asset.h"
#include "common/scene_management/load_scene_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/scene_active_handler.h"
#include "common/ui/text/text_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "game/domain/ships/sanctuary_building.h"
#include "game/kit/art_sizes.h"
#include "game/kit/badge.h"
#include "game/kit/button.h"
#include "game/kit/card.h"
#include "game/kit/layout.h"
#include "game/kit/panel.h"
#include "game/kit/progress_bar.h"
#include "game/kit/sheet_width.h"
#include "game/kit/tabs.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/heroes/building_modifier_hero_detail_pop_up_presenter.h"
#include "game/presentation/heroes/hero_scenes.h"
#include "game/presentation/ship_detail/building_hero_detail_pop_up_presenter.h"
#include "game/presentation/ships/ship_views.h"

namespace px::presentation::ship_detail {

namespace {

namespace theme = kit::theme;
using kit::Box;
using kit::RightBox;
using kit::Row;
using kit::Span;
using kit::ViewOn;
using ui::RectTransform;
using ItemAmountSettings = inventory::presentation::InventoryItemAmountPresenter::Settings;

// Over the screens and their bars, under the loading screen.
constexpr int PopUpSortingOrder = 100;
constexpr float HeaderHeight = theme::MinTouch;
constexpr float ActionHeight = 150;
constexpr float CaptionHeight = 50;
// The largest side of an upgrade card. CardGridFor goes below it when a full row would not fit
// BodyWidth.
constexpr float CardSide = 156;
constexpr int CardsPerRow = 6;
// Shared through DetailAtBottom by the upgrade panel and the hero panel, so one sheet height
// serves both tabs.
constexpr float DetailHeight = 430;
// Counted into the sheet's height only when the crew tab is on; without it the detail panel sits
// on the body's bottom edge.
constexpr float TabsHeight = 146;
constexpr float PrestigeWidth = 320;
// The largest height of a research row. BuildShipDetailPopUp shrinks the rows when the requested
// number would not fit at this height.
constexpr float ResearchRowHeight = 170;
// How far the content above a detail panel moves when the panel comes or goes. PanelPlaceHint
// shortens the hint by the same amount and both sliding presenters receive it, so all of them have
// to keep using this one value or the lowered content would overlap the hint.
constexpr float SlideOffset = 72;
constexpr float StepSide = 130;
// Used while the ship collection has no value yet, so the grid can be laid out before any ship is
// known.
constexpr int FallbackSlots = 5;
// How a price reads on a button or in a label: the item's sprite, then the amount.
constexpr std::string_view CostFormat = "{sprite}\u00A0{amount}";

// Makes the settings that print one price on the label through a text view. The no-break space in
// CostFormat keeps the sprite and its amount on one line, so an amount of 250 can't wrap away from
// its icon. The format is copied into a string because the settings hold their own.
ItemAmountSettings CostOn(ui::Label& label) {
    return {.texts = {{.format = std::string(CostFormat), .textView = scene::Ref(ViewOn(label))}}};
}

// Picks how many upgrade cards to build. A positive setting wins; otherwise it is the count of the
// ship with the most upgrades, because one set of cards serves whichever ship is shown. The result
// is at least 1 on all paths, which CardGridFor relies on when it divides by the cards in a row.
int SlotsFor(const ShipDetailAssets& assets, const ShipDetailPopUpSettings& settings) {
    if (settings.upgradeSlots > 0) return settings.upgradeSlots;
    const auto& ships = assets.ships->Value();
    if (!ships) return FallbackSlots;
    // Starts at 1 rather than 0, so an empty collection, or ships without upgrades, still gives a
    // grid of one card.
    size_t most = 1;
    for (const auto& [id, ship] : *ships) {
        size_t count = ship->Upgrades().size();
        // A sanctuary's own upgrades come on top of its ordinary ones and take cards in the same
        // grid. With 5 ordinary and 2 sanctuary upgrades the ship counts as 7, which makes two
        // rows.
        if (const auto* sanctuary = dynamic_cast<const px::ships::ISanctuaryBuilding*>(ship.get())) {
            count += sanctuary->SanctuaryUpgrades().size();
        }
        most = std::max(most, count);
    }
    return static_cast<int>(most);
}

// The body is narrowest on the narrowest canvas; the upgrade cards fit that.
constexpr float BodyWidth = 1016 - 40 - 2 * theme::SheetPadding;

// The upgrade cards' grid: up to six to a row, square, shrunk to fit the narrowest body.
struct CardGrid {
    // The space between neighbouring cards, used both across and down.
    float gap;
    float side;
    int rows;

    // There is one gap fewer than there are rows: two rows of 156 take 312 plus one gap. The
    // caption above the cards is not included.
    float Height() const { return rows * side + (rows - 1) * gap; }
};

// Sizes the grid for a number of slots, which must be at least 1. Five slots give one row of five
// with the full gap; seven give six to a row with the narrower gap and (7 + 5) / 6 = 2 rows.
CardGrid CardGridFor(int slots) {
    const int perRow = std::min(slots, CardsPerRow);
    // Six to a row need a narrower gap to stay above the touch minimum on the narrowest canvas.
    const float gap = perRow > 5 ? theme::Gap * 2 / 3 : theme::Gap;
    // The side is what remains of the body's width after the gaps, shared among the cards of a
    // full row and capped at CardSide. The row count is an integer division rounded up: 6 slots
    // give 11 / 6 = 1, 7 give 12 / 6 = 2. Since the side comes from the first row's count, a
    // shorter last row keeps the same card size.
    return {.gap = gap,
            .side = std::min(CardSide, (BodyWidth - (perRow - 1) * gap) / perRow),
            .rows = std::max(1, (slots + CardsPerRow - 1) / CardsPerRow)};
}

// A detail panel at the bottom of the body, above the tabs when there are tabs. Anchored there, it stays on the
// cards above it when the sheet fits the shown ship.
RectTransform::Settings DetailAtBottom(bool tabs) {
    // The anchors stretch across the width, so a width of 0 means as wide as the parent. With the
    // pivot on the bottom edge the panel grows upwards from its position: 146 plus a gap above the
    // bottom with tabs, 0 without.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 0},
            .pivot = {0.5f, 0},
            .position = {0, tabs ? TabsHeight + theme::Gap : 0},
            .size = {0, DetailHeight}};
}

// In a detail panel's place while no panel is in: the part of it that the content above, lowered while the panel is
// out, leaves free, with a tap and a word on what a tap opens. A panel that comes in covers it.
scene::Node& PanelPlaceHint(scene::Node& parent, const std::string& name, std::string text, bool tabs) {
    constexpr float IconSide = 96;
    constexpr float TextHeight = 56;
    RectTransform::Settings rect = DetailAtBottom(tabs);
    // Shortened from the top, as the rect is pinned at its bottom: 430 - 72 = 358. The upper 72
    // belong to the lowered content.
    rect.size.y = DetailHeight - SlideOffset;
    scene::Node& node = ui::AddChild(parent, name, rect);
    node.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    // Centres the icon, the gap and the text as one block. Of the 358 units the icon takes 96 and
    // the text 56, so half of 206 minus the gap stays free above and below. The text's top further
    // down is counted from the same value, so the two move together.
    const float top = (rect.size.y - IconSide - theme::Gap - TextHeight) / 2;
    ui::AddChild(node, "Icon",
                 {.anchorMin = {0.5f, 1},
                  .anchorMax = {0.5f, 1},
                  .pivot = {0.5f, 1},
                  .position = {0, -top},
                  .size = {IconSide, IconSide}})
        .Add<ui::Image>(
            {.sprite = "icon-tap", .color = theme::TextMuted, .preserveAspect = true, .raycastTarget = false});
    kit::Text(node, {.name = name + "Text",
                     .text = std::move(text),
                     .type = theme::Caption,
                     .color = theme::TextMuted,
                     .rect = Span(theme::Margin, theme::Margin, top + IconSide + theme::Gap, TextHeight)});
    return node;
}

// One upgrade button: the upgrade's icon on a card, a padlock well while locked, the red dot while its next
// level can be bought and a star while it is the sanctuary's choice.
LevelUpgradeButtonPresenter& UpgradeButton(scene::Node& parent, const ShipDetailAssets& assets, int index,
                                           RectTransform::Settings rect) {
    // The card brings its own button, content node and alert dot; what follows only adds the parts
    // that differ by state. The icon goes into the content node, which the presenter treats as the
    // unlocked look, while the padlock well hangs on the card itself so that it can show while the
    // content is hidden.
    kit::CardParts card = kit::Card(parent, {.name = fmt::format("Upgrade{}", index), .rect = rect});
    scene::Node& iconNode = ui::AddChild(card.content, "Icon", RectTransform::Stretch(22, 22, 22, 22));
    // Not a raycast target, like the other images laid over this card, so a tap anywhere on it
    // reaches the card's button.
    ui::Image& icon = iconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});

    scene::Node& well = ui::AddChild(card.node, "Locked", RectTransform::Stretch());
    well.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    scene::Node& lock = ui::AddChild(well, "Lock", RectTransform::At({0.5f, 0.5f}, {0, 0}, {64, 64}));
    lock.Add<ui::Image>(
        {.sprite = "icon-lock", .color = theme::TextMuted, .preserveAspect = true, .raycastTarget = false});

    // On the rim at the upper left, across from the dot, clear of the icon.
    scene::Node& marker = ui::AddChild(
        card.node, "Chosen",
        {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0.5f, 0.5f}, .position = {14, -14}, .size = {60, 60}});
    marker.Add<ui::Image>({.sprite = "icon-star", .preserveAspect = true, .raycastTarget = false});

    // Looked up by name in the nodes kit::Card made and dereferenced without a check, so the card
    // has to keep a descendant called "Alert".
    scene::Node& dot = *card.node.FindDescendant("Alert");
    // The config presenter fills in the icon and the button presenter refers to it, so it is added
    // first.
    auto& config = card.node.Add<LevelUpgradeConfigPresenter>({.icons = {scene::Ref(icon)}});
    return card.node.Add<LevelUpgradeButtonPresenter>({.assets = assets,
                                                       .button = scene::Ref(card.button),
                                                       .card = scene::Ref(card.view),
                                                       .notificationDot = scene::Ref(dot),
                                                       .config = scene::Ref(config),
                                                       .lockedObjects = {scene::Ref(well)},
                                                       .unlockedObjects = {scene::Ref(card.content)},
                                                       .sanctuaryMarker = scene::Ref(marker)});
}

// The selected upgrade in full: icon, name, level and description above what it does now and the button that
// buys its next level (for a sanctuary upgrade, the one that chooses it).
LevelUpgradePresenter& UpgradeDetail(scene::Node& parent, const ShipDetailAssets& assets,
                                     RectTransform::Settings rect) {
    // The panel's own slide-in is off because BuildShipDetailPopUp hands this panel's rect,
    // together with SlideOffset, to the presenter of the upgrades tab. Two movers on one rect
    // would work against each other.
    kit::PanelParts panel = kit::Panel(parent, {.name = "UpgradeDetail", .rect = rect, .slideIn = false});
    scene::Node& body = panel.body;
    scene::Node& iconWell = ui::AddChild(body, "IconWell", Box(0, 0, 130, 130));
    iconWell.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    scene::Node& iconNode = ui::AddChild(iconWell, "Icon", RectTransform::Stretch(18, 18, 18, 18));
    ui::Image& icon = iconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});

    // Right of the 130 wide icon well. The name stops 230 short of the right edge, which is the
    // width of the level label, so a long name can't run under the level.
    const float textLeft = 130 + theme::Gap;
    ui::Label& name = kit::Text(body, {.name = "Name",
                                       .type = theme::Value,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(textLeft, 230, 0, 60)});
    ui::Label& level = kit::Text(body, {.name = "Level",
                                        .type = theme::Caption,
                                        .color = theme::Selection,
                                        .horizontal = text::HorizontalAlign::Right,
                                        .rect = RightBox(0, 6, 230, 50)});
    ui::Label& description = kit::Text(body, {.name = "Description",
                                              .type = theme::Caption,
                                              .color = theme::TextMuted,
                                              .horizontal = text::HorizontalAlign::Left,
                                              .rect = Span(textLeft, 0, 66, 96)});

    // Below the icon well, with 16 more than the usual gap. The current value and the buttons
    // share this top and ActionHeight, so they line up as one row.
    const float rowTop = 130 + theme::Gap + 16;
    const float buttonWidth = 400;
    scene::Node& current = ui::AddChild(body, "Current", Span(0, buttonWidth + theme::Gap, rowTop, ActionHeight));
    current.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    // Fills the same well as the locked group below. The two are handed over as unlocked and
    // locked objects, so one takes the other's place without any change to the layout.
    scene::Node& unlockedGroup = ui::AddChild(current, "Now", RectTransform::Stretch());
    // What the upgrade does now, or for a sanctuary upgrade, which has no value of its own, how its choice works.
    scene::Node& valueGroup = ui::AddChild(unlockedGroup, "Value", RectTransform::Stretch());
    kit::Text(valueGroup, {.name = "CurrentCaption",
                           .text = "Current",
                           .type = theme::Caption,
                           .color = theme::TextMuted,
                           .rect = Row(14, 44)});
    ui::Label& value =
        kit::Text(valueGroup, {.name = "CurrentValue", .type = theme::Body, .color = theme::Gain, .rect = Row(62, 72)});
    // Lies over the same area as the value group, so the two are alternatives. Its text view
    // further down has a format without a placeholder, so the note reads the same whatever name
    // the presenter passes in.
    ui::Label& blessing = kit::Text(unlockedGroup, {.name = "ChoiceNote",
                                                    .text = "Only one blessing works at a time",
                                                    .type = theme::Caption,
                                                    .color = theme::TextMuted,
                                                    .rect = RectTransform::Stretch(20, 0, 20, 0)});
    scene::Node& lockedGroup = ui::AddChild(current, "Locked", RectTransform::Stretch());
    kit::Text(lockedGroup, {.name = "LockedCaption",
                            .text = "Locked",
                            .type = theme::Caption,
                            .color = theme::TextMuted,
                            .rect = Row(14, 44)});
    ui::Label& unlockTier = kit::Text(lockedGroup, {.name = "UnlockTier", .type = theme::Body, .rect = Row(62, 72)});

    // Both the buy and the choose button get this rect. They are meant to replace each other, so
    // they must not be shown together.
    const RectTransform::Settings buttonRect = RightBox(0, rowTop, buttonWidth, ActionHeight);
    // Holding the button repeats the purchase, which lets a player buy several levels in one
    // press. None of the other buttons built here sets this.
    kit::ButtonParts upgrade = kit::Button(body, {.name = "UpgradeBuy",
                                                  .style = kit::ButtonStyle::Spend,
                                                  .label = "Upgrade",
                                                  .repeatWhileHeld = true,
                                                  .rect = buttonRect});
    // The upgrade's own button format takes the next level's price as its argument ("Hire {0}").
    ui_kit::TextView& buyLabel = ViewOn(*upgrade.label, "Upgrade {0}");
    // This caption and the locked one are added beside the button's own label, under the same
    // parent, so the button's look stays put while the words change. The presenter gets the label
    // as the below-top-level object, this one as the top-level object and the next one as a locked
    // object.
    ui::Label& maxed =
        kit::Text(*upgrade.label->GetNode().Parent(), {.name = "Maxed",
                                                       .text = "Max level",
                                                       .type = theme::ButtonLabel,
                                                       .rect = RectTransform::At({0.5f, 0.5f}, {0, 0}, {0, 0})});
    ui::Label& lockedLabel =
        kit::Text(*upgrade.label->GetNode().Parent(), {.name = "LockedLabel",
                                                       .text = "<sprite name=icon-lock> Locked",
                                                       .type = theme::ButtonLabel,
                                                       .rect = RectTransform::At({0.5f, 0.5f}, {0, 0}, {0, 0})});
    kit::ButtonParts choose = kit::Button(
        body, {.name = "UpgradeChoose", .style = kit::ButtonStyle::Neutral, .label = "Choose", .rect = buttonRect});

    auto& config = panel.node.Add<LevelUpgradeConfigPresenter>({.icons = {scene::Ref(icon)},
                                                                .names = {scene::Ref(ViewOn(name))},
                                                                .descriptions = {scene::Ref(ViewOn(description))}});
    // The price and the button text share one text view: the cost entry fills it with sprite and
    // amount, and its outer format makes "Upgrade" plus the price of that. The view for the
    // current value sits on the value group instead of the label, so switching the view's node
    // takes the "Current" caption along. "Level {1}" is told to expect two arguments, the name and
    // the level, and prints just the second; the name has its own label.
    return panel.node.Add<LevelUpgradePresenter>({
        .assets = assets,
        .config = scene::Ref(config),
        .buttonLabel = scene::Ref(buyLabel),
        .currentValue = scene::Ref(valueGroup.Add<ui_kit::TextView>({.label = scene::Ref(value)})),
        .unlockTier = scene::Ref(ViewOn(unlockTier, "Unlocks at tier {0}")),
        .nameWithLevel = scene::Ref(ViewOn(level, "Level {1}", 2)),
        .name = scene::Ref(ViewOn(blessing, "Only one blessing works at a time")),
        .upgradePalette = kit::PaletteSwitcher(upgrade.look),
        .selectPalette = kit::PaletteSwitcher(choose.look, kit::ButtonStyle::Neutral),
        .costs = {{.texts = {{.format = std::string(CostFormat), .textView = scene::Ref(buyLabel)}}}},
        .topLevelObjects = {scene::Ref(maxed.GetNode())},
        .belowTopLevelObjects = {scene::Ref(upgrade.label->GetNode())},
        .lockedObjects = {scene::Ref(lockedGroup), scene::Ref(lockedLabel.GetNode())},
        .unlockedObjects = {scene::Ref(unlockedGroup)},
        .upgradeButton = scene::Ref(upgrade.button),
        .selectButton = scene::Ref(choose.button),
    });
}

// A row of the research ship's list: the upgrade's icon, name, level and value beside its buy button.
ResearchBuildingLevelUpgradePresenter& ResearchRow(scene::Node& parent, const ShipDetailAssets& assets, int index,
                                                   float top, float height) {
    scene::Node& row = ui::AddChild(parent, fmt::format("Research{}", index), Row(top, height));
    // Centres the button vertically in the row, whatever height the row was given. The icon hangs
    // on the same inset, so it moves with the button when rows shrink.
    const float inset = (height - theme::MinTouch) / 2;
    row.Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    scene::Node& iconNode = ui::AddChild(row, "Icon", Box(20, inset + 10, 110, 110));
    ui::Image& icon = iconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
    const float buttonWidth = 400;
    const float textLeft = 170;
    // Keeps the three text lines clear of the button on the right, with two gaps' width to spare
    // for the button's margin.
    const float textRight = buttonWidth + 2 * theme::Gap;
    // The text lines are placed from the middle of the row, not from its top, so they stay centred
    // when the row is lower than ResearchRowHeight. In a row of 170 the name starts at 85 - 62 =
    // 23 and the value line ends at 85 + 30 + 40 = 155.
    ui::Label& name = kit::Text(row, {.name = "Name",
                                      .type = theme::Body,
                                      .horizontal = text::HorizontalAlign::Left,
                                      .rect = Span(textLeft, textRight, height / 2 - 62, 56)});
    ui::Label& level = kit::Text(row, {.name = "Level",
                                       .type = theme::Caption,
                                       .color = theme::Selection,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(textLeft, textRight, height / 2 - 4, 40)});
    ui::Label& value = kit::Text(row, {.name = "Value",
                                       .type = theme::Caption,
                                       .color = theme::Gain,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(textLeft, textRight, height / 2 + 30, 40)});
    kit::ButtonParts buy = kit::Button(row, {.name = "ResearchBuy",
                                             .style = kit::ButtonStyle::Spend,
                                             .label = "Research",
                                             .rect = RightBox(14, inset, buttonWidth, theme::MinTouch)});
    // The format is the bare argument, so once the presenter has written the price it replaces the
    // word "Research" on the button.
    ui_kit::TextView& buyLabel = ViewOn(*buy.label, "{0}");
    auto& config =
        row.Add<LevelUpgradeConfigPresenter>({.icons = {scene::Ref(icon)}, .names = {scene::Ref(ViewOn(name))}});
    // Does the work of showing and buying, as in the detail panel, but without objects for the
    // locked or the top level and without a choose button, since a row has none of those.
    auto& panel = row.Add<LevelUpgradePresenter>({
        .assets = assets,
        .config = scene::Ref(config),
        .buttonLabel = scene::Ref(buyLabel),
        .currentValue = scene::Ref(ViewOn(value)),
        .nameWithLevel = scene::Ref(ViewOn(level, "Level {1}", 2)),
        .upgradePalette = kit::PaletteSwitcher(buy.look),
        .costs = {{.texts = {{.format = std::string(CostFormat), .textView = scene::Ref(buyLabel)}}}},
        .upgradeButton = scene::Ref(buy.button),
    });
    // The wrapper is what the list of research rows holds; it passes its upgrade on to the
    // presenter above. Both live on the row's node, so switching that node on or off covers both.
    return row.Add<ResearchBuildingLevelUpgradePresenter>({.presenters = {scene::Ref<UpgradePresenterBase>(panel)}});
}

// One hero of the crew list: a card whose tap picks the hero, or drops the pick; a locked hero is refused with a
// word on where to unlock it.
views::ViewTemplate<heroes::HeroPresenterBase> CrewEntryTemplate(const ShipDetailAssets& assets) {
    // A reference here, but the lambda below captures it by value, so the template holds its own
    // copy of the hero assets. It has to: the view pool can call the build function after CrewTab
    // and its arguments are gone.
    const heroes::HeroAssets& crew = assets.heroes;
    return {.name = "CrewHero", .build = [crew](scene::Node& parent) -> heroes::HeroPresenterBase& {
                heroes::HeroCardParts card = heroes::HeroCard(
                    parent, crew, {.name = "CrewHero", .rect = RectTransform::At({0, 1}, {0, 0}, {222, 300})});
                // Wraps the card's own presenter: the card draws the hero, this one adds the
                // picking. Picks go to the shared selected hero, which the crew tab's presenter
                // watches too, so a tap on an entry reaches the detail panel without the two
                // knowing each other.
                return card.node.Add<heroes::BuildingModifierHeroCrewOverviewEntryPresenter>(
                    {.overlayTextController = crew.overlayText,
                     .selectedHero = crew.crewSelectedHero,
                     .subPresenters = {scene::Ref<heroes::HeroPresenterBase>(card.presenter)},
                     .selectButton = scene::Ref(card.button),
                     .selectedObjects = {scene::Ref(card.selected)},
                     .canSelectWhenLocked = false});
            }};
}

// The crew tab: the crew bonus above the ship's heroes, and the picked hero's panel, or a hint, below them.
void CrewTab(scene::Node& tab, const ShipDetailAssets& assets, float areaTop, float areaHeight) {
    // The height must hold the caption, 16 of space and cards of 300, 366 in all. The caller
    // passes everything between the header and the detail panel: with one row of 156 cards that is
    // 150 + 222 = 372 plus a gap.
    scene::Node& area = ui::AddChild(tab, "CrewArea", Row(areaTop, areaHeight));
    kit::Text(area, {.name = "CrewCaption",
                     .text = "CREW",
                     .type = theme::Caption,
                     .color = theme::TextMuted,
                     .horizontal = text::HorizontalAlign::Left,
                     .rect = Row(0, CaptionHeight)});
    // Shares the caption's row: the caption is aligned left and the bonus right, so neither needs
    // a width of its own.
    ui::Label& bonus = kit::Text(area, {.name = "CrewBonus",
                                        .type = theme::Value,
                                        .color = theme::Gain,
                                        .horizontal = text::HorizontalAlign::Right,
                                        .rect = Row(0, CaptionHeight)});
    scene::Node& list = ui::AddChild(area, "CrewList", Row(CaptionHeight + 16, 300));
    // The layout places the entries the pool adds, so the position in the entry template doesn't
    // matter, while its height of 300 has to match this list.
    list.Add<ui::RowLayout>({.spacing = theme::Gap, .childAlignment = ui::align::UpperLeft});
    // Under the picked hero's panel: it shows while no hero is picked.
    PanelPlaceHint(tab, "CrewHint", "Tap a hero to see how they strengthen this ship", true);
    // Built after the hint and on the same bottom edge, so that it is drawn over it. The tabs flag
    // is fixed to true here because this function runs only when there is a crew tab.
    heroes::BuildingModifierHeroPresenter& detail =
        heroes::HeroShowcase(tab, assets.heroes, {.name = "CrewDetail", .rect = DetailAtBottom(true), .portrait = 300});
    // Moves the detail panel and the crew area together by SlideOffset. The entries come from the
    // pool rather than being built here, as the number of heroes depends on the ship.
    tab.Add<BuildingHeroDetailPopUpPresenter>({
        .model = {.asset = assets.detailController},
        .heroCollectionController = assets.heroes.collection,
        .selectedHero = assets.heroes.crewSelectedHero,
        .heroPresenters = {.manager = assets.heroes.pooledViews,
                           .viewTemplate = CrewEntryTemplate(assets),
                           .parent = scene::Ref(list)},
        .heroDetailPresenter = scene::Ref<heroes::HeroPresenterBase>(detail),
        .crewBonusText = scene::Ref(ViewOn(bonus, "Crew bonus +{0}%")),
        .slide = {.panel = scene::Ref(*ui::RectOf(detail.GetNode())),
                  .area = scene::Ref(*ui::RectOf(area)),
                  .offset = SlideOffset},
    });
}

}  // namespace

// Lays out the sheet from top to bottom and builds it under the canvas. The heights are worked out
// once, for the largest number of slots, so the sheet made here has room for any ship; a presenter
// that receives the sheet's rect can still fit it to the shown one.
ShipDetailPopUpParts BuildShipDetailPopUp(scene::Node& canvas, const ShipDetailAssets& assets,
                                          ShipDetailPopUpSettings settings) {
    const int slots = SlotsFor(assets, settings);
    const CardGrid grid = CardGridFor(slots);
    // The caption, 16 below it, then the cards. One row of 156 makes 50 + 16 + 156 = 222. The
    // cards' positions in the loop below repeat the same 50 + 16, so both places have to change
    // together.
    const float areaHeight = CaptionHeight + 16 + grid.Height();
    const float actionsTop = HeaderHeight + theme::Gap;
    const float areaTop = actionsTop + ActionHeight + theme::Gap;
    const float detailTop = areaTop + areaHeight + theme::Gap;
    // Adds up the stacked parts. With one row of 156 cards and the crew tab, that is the header
    // plus 150 + 222 + 430 + 146 = 948 and four gaps; without the tab, the last 146 and one gap
    // drop out, matching DetailAtBottom's position.
    const float bodyHeight = detailTop + DetailHeight + (settings.crewTab ? theme::Gap + TabsHeight : 0);
    const float sheetHeight = bodyHeight + 2 * theme::SheetPadding;

    scene::Node& node = ui::AddChild(canvas, "ShipDetailPopUp", RectTransform::Stretch());
    // Lighter at the top, where the ship shows through.
    node.Add<ui::Image>({.gradient = ui::Gradient{.from = theme::Backdrop.WithAlpha(0.3f), .to = theme::Backdrop}});

    // The frame carries the presenter and the slides node below it is what that presenter moves.
    // The backdrop lies outside both, so it stays still while the sheet and the step buttons
    // slide.
    scene::Node& frameNode = ui::AddChild(node, "Frame", RectTransform::Stretch());
    scene::Node& slides = ui::AddChild(frameNode, "Slides", RectTransform::Stretch());

    // The steps to the neighbours flank the ship, where its focus camera frames it above the sheet, over the sheet's
    // rims, as wide as the sheet.
    scene::Node& steps = ui::AddChild(slides, "Steps",
                                      {.anchorMin = {0.5f, 1 - ships::FocusedShipDepth},
                                       .anchorMax = {0.5f, 1 - ships::FocusedShipDepth},
                                       .pivot = {0.5f, 0.5f},
                                       .size = {0, StepSide}});
    // Supplies the width, which the rect above leaves at 0. The buttons are anchored to this
    // node's left and right edges, so they would meet in the middle without it.
    steps.Add<kit::SheetWidth>({});
    const float stepInset = theme::SheetPadding - theme::Gap;
    kit::SymbolButtonParts previous = kit::BackButton(
        steps, {.name = "PreviousShip", .rect = RectTransform::At({0, 0.5f}, {stepInset, 0}, {StepSide, StepSide})});
    kit::SymbolButtonParts next = kit::BackButton(
        steps, {.name = "NextShip", .rect = RectTransform::At({1, 0.5f}, {-stepInset, 0}, {StepSide, StepSide})});
    // The back art points left; mirrored, it points to the next ship.
    next.node.FindDescendant("Art")->SetLocalScale({-1, 1});

    // The body inside the sheet is lower by twice the sheet padding, which is why sheetHeight adds
    // it to bodyHeight. The positions from here on count from the body's top.
    kit::PanelParts sheet = kit::Sheet(slides, {.name = "Sheet", .height = sheetHeight});
    scene::Node& body = sheet.body;

    // Header: the name (with the tier once built), the prestige badge and the close button.
    scene::Node& header = ui::AddChild(body, "Header", Row(0, HeaderHeight));
    // The locked and the built ship have separate titles because their room differs: this one has
    // just the close button to avoid, the other the prestige badge as well. They overlap, so only
    // one may be active.
    ui::Label& lockedTitle = kit::Text(header, {.name = "LockedTitle",
                                                .type = theme::Heading,
                                                .horizontal = text::HorizontalAlign::Left,
                                                .rect = RectTransform::Stretch(0, 0, 2 * theme::MinTouch, 0)});
    // Clear of the badge, whose star stands out to its left.
    ui::Label& title =
        kit::Text(header, {.name = "Title",
                           .type = theme::Value,
                           .horizontal = text::HorizontalAlign::Left,
                           .rect = RectTransform::Stretch(0, 0, theme::MinTouch + 2 * theme::Gap + 180 + 60, 0)});
    // Half of its 180 width is part of the offset, which puts its right edge one gap left of the
    // close button's place. The title's right margin counts the same 180, so a wider badge needs a
    // change in both.
    kit::BadgeParts badge =
        kit::Badge(header, {.name = "Prestige",
                            .icon = "icon-star",
                            .rect = RectTransform::At({1, 0.5f}, {-theme::MinTouch - theme::Gap - 90, 0}, {180, 88})});
    kit::SymbolButtonParts close =
        kit::CloseButton(header, {.name = "Close", .rect = RectTransform::At({1, 0.5f}, {-65, 0}, {130, 130})});
    close.node.Add<scene_management::UnloadSceneButton>(
        {.model = {.asset = assets.popUpLoader}, .button = scene::Ref(close.button)});

    // The tabs' contents below the header.
    scene::Node& upgradesTab = ui::AddChild(body, "UpgradesTab", RectTransform::Stretch());
    scene::Node& crewTab = ui::AddChild(body, "CrewTab", RectTransform::Stretch());
    // The tab node exists even without crew content, because the frame presenter's tab entry
    // refers to it. The height passed here ends one gap above the detail panel.
    if (settings.crewTab) CrewTab(crewTab, assets, actionsTop, detailTop - theme::Gap - actionsTop);

    // The locked ship: what building it costs.
    scene::Node& locked = ui::AddChild(upgradesTab, "LockedView", RectTransform::Stretch(0, 0, 0, actionsTop));
    kit::Text(locked, {.name = "LockedNote",
                       .text = "Build this ship to join the attack and open its upgrades.",
                       .type = theme::Body,
                       .color = theme::TextMuted,
                       .horizontal = text::HorizontalAlign::Left,
                       .rect = Row(0, 110)});
    // The single space gives the button a cost line before any price is known. CostOn dereferences
    // that label when the presenter is set up, so the cost must not be left out; the ascend button
    // does the same.
    kit::ButtonParts unlock =
        kit::Button(locked, {.name = "Unlock",
                             .style = kit::ButtonStyle::Spend,
                             .label = "Build",
                             .cost = " ",
                             .rect = RectTransform::At({0.5f, 1}, {0, -110 - theme::Gap - 80}, {560, 160})});

    // The built ship: ascend and prestige, its upgrades and the selected one's panel.
    scene::Node& unlocked = ui::AddChild(upgradesTab, "UnlockedView", RectTransform::Stretch(0, 0, 0, 0));
    kit::ButtonParts ascend =
        kit::Button(unlocked, {.name = "Ascend",
                               .style = kit::ButtonStyle::Spend,
                               .label = "Ascend",
                               .cost = " ",
                               .rect = Span(0, PrestigeWidth + theme::Gap, actionsTop, ActionHeight)});
    // At the top tier the ascend button names the price of a prestige under "Max tier", in the place of its own.
    ui::Label& maxTier =
        kit::Text(*ascend.label->GetNode().Parent(), {.name = "MaxTier",
                                                      .text = "Max tier",
                                                      .type = theme::Caption,
                                                      .rect = RectTransform::At({0.5f, 0.5f}, {0, 0}, {0, 0})});
    // A new child goes to the end, behind the cost. Taking over the cost's index puts the caption
    // in front of it: label 0, cost 1, caption 2 becomes label 0, caption 1, cost 2. At the top
    // tier the label is hidden, and the caption then stands above the price.
    maxTier.GetNode().SetSiblingIndex(ascend.cost->GetNode().SiblingIndex());
    kit::ButtonParts prestige = kit::Button(unlocked, {.name = "PrestigeButton",
                                                       .style = kit::ButtonStyle::Neutral,
                                                       .label = "Prestige",
                                                       .icon = "icon-star",
                                                       .rect = RightBox(0, actionsTop, PrestigeWidth, ActionHeight)});

    scene::Node& area = ui::AddChild(unlocked, "UpgradeArea", Row(areaTop, areaHeight));
    // The presenter below receives this caption as the parent of the level upgrades. The cards are
    // its siblings, not its children, so switching the caption leaves them alone; they are
    // controlled through their own slot references.
    ui::Label& caption = kit::Text(area, {.name = "UpgradesCaption",
                                          .text = "UPGRADES",
                                          .type = theme::Caption,
                                          .color = theme::TextMuted,
                                          .horizontal = text::HorizontalAlign::Left,
                                          .rect = Row(0, CaptionHeight)});
    std::vector<scene::Ref<UpgradePresenterBase>> slotPresenters;
    // Fills the grid row by row: slot 7 lands in column 7 % 6 = 1 of row 7 / 6 = 1. The order of
    // the references is the order of the cards on screen.
    for (int i = 0; i < slots; ++i) {
        const int column = i % CardsPerRow;
        const int row = i / CardsPerRow;
        slotPresenters.emplace_back(
            UpgradeButton(area, assets, i,
                          Box(column * (grid.side + grid.gap), CaptionHeight + 16 + row * (grid.side + grid.gap),
                              grid.side, grid.side)));
    }

    // Built before the detail panel, which takes the same bottom edge and has to cover it.
    scene::Node& hint = PanelPlaceHint(unlocked, "UpgradeHint", "Tap an upgrade to see what it does", settings.crewTab);
    LevelUpgradePresenter& detail = UpgradeDetail(unlocked, assets, DetailAtBottom(settings.crewTab));
    // Nothing is selected when the pop-up is built, so the panel starts hidden and the hint is
    // what shows in its place.
    detail.GetNode().SetActive(false);

    // Starts where the upgrade cards do and runs to the bottom of the body, so it uses the room of
    // the cards and the detail panel together.
    scene::Node& research = ui::AddChild(unlocked, "ResearchList", RectTransform::Stretch(0, 0, 0, areaTop));
    const float researchGap = 16;
    // Keeps the division below defined when no research rows are asked for. The loop uses the
    // setting itself, so 0 still builds none.
    const int researchCount = std::max(1, settings.researchEntries);
    // Shares out the height left after the gaps, capped at 170. With one row of 156 cards and no
    // crew tab, four rows have 222 + 430 = 652 plus a gap; less three gaps of 16 and split by
    // four, that is about 151 each plus a quarter of the gap, so the cap doesn't apply.
    const float researchHeight =
        std::min(ResearchRowHeight, (bodyHeight - areaTop - (researchCount - 1) * researchGap) / researchCount);
    std::vector<scene::Ref<UpgradePresenterBase>> researchRows;
    for (int i = 0; i < settings.researchEntries; ++i) {
        auto& row = ResearchRow(research, assets, i, i * (researchHeight + researchGap), researchHeight);
        // Rows start hidden, because how many are needed depends on the shown ship. The presenter
        // gets the whole list along with its parent.
        row.GetNode().SetActive(false);
        researchRows.emplace_back(row);
    }

    // The strip is built with both labels even when there is no crew tab; the frame presenter is
    // told through the tab's availability instead. The order of the labels matters, since the
    // buttons are fetched by index below.
    kit::TabsParts tabs = kit::Tabs(body, {.name = "Tabs",
                                           .labels = {"Upgrades", "Crew"},
                                           .rect = {.anchorMin = {0, 0},
                                                    .anchorMax = {1, 0},
                                                    .pivot = {0.5f, 0},
                                                    .position = {0, 0},
                                                    .size = {0, TabsHeight}}});

    // On the body, which stays shown whichever view and tab it switches.
    auto& upgradesPresenter = body.Add<BuildingLevelUpgradeDetailPopUpPresenter>({
        .model = {.asset = assets.detailController},
        .assets = assets,
        .lockedObjects = {scene::Ref(locked), scene::Ref(lockedTitle.GetNode())},
        // The badge goes with the built ship: a locked one has no prestige to count.
        .unlockedObjects = {scene::Ref(unlocked), scene::Ref(title.GetNode()), scene::Ref(badge.node)},
        .shipNameText = scene::Ref(ViewOn(lockedTitle, "{0}")),
        .unlockCost = CostOn(*unlock.cost),
        .unlockButton = scene::Ref(unlock.button),
        .unlockPalette = kit::PaletteSwitcher(unlock.look),
        .shipTierTexts = {scene::Ref(ViewOn(title, "{0}  " + kit::Tinted("Tier\u00A0{1}", theme::Selection), 2))},
        .ascendCost = CostOn(*ascend.cost),
        .ascendButton = scene::Ref(ascend.button),
        .ascendPalette = kit::PaletteSwitcher(ascend.look),
        .prestigeButton = scene::Ref(prestige.button),
        .prestigePalette = kit::PaletteSwitcher(prestige.look, kit::ButtonStyle::Neutral),
        .maxTierObjects = {scene::Ref(maxTier.GetNode())},
        .notMaxTierObjects = {scene::Ref(ascend.label->GetNode())},
        .ascendPriceObjects = {scene::Ref(ascend.cost->GetNode())},
        .prestigeBadge =
            scene::Ref(badge.node.Add<ui_kit::TextView>({.label = scene::Ref(badge.value), .format = "{0}"})),
        .levelUpgradeDetail = scene::Ref<UpgradePresenterBase>(detail),
        .noUpgradeObjects = {scene::Ref(*ui::RectOf(hint))},
        .levelUpgradesParent = scene::Ref(caption.GetNode()),
        .levelUpgradeSlots = std::move(slotPresenters),
        .researchBuildingLevelUpgradesParent = scene::Ref(research),
        .researchBuildingLevelUpgrades = std::move(researchRows),
        .levelUpgradeDetailTarget = scene::Ref(*ui::RectOf(detail.GetNode())),
        .levelUpgradeContainer = scene::Ref(*ui::RectOf(area)),
        .sheet = scene::Ref(*ui::RectOf(sheet.node)),
        .slideOffset = SlideOffset,
    });

    // Added last because it refers to the step buttons, the tab strip and both tab contents. It
    // switches whole tabs, while the presenter on the body switches between the locked and the
    // built view inside the upgrades tab, so each of them controls its own nodes.
    auto& frame = frameNode.Add<BuildingDetailPopUpPresenter>({
        .model = {.asset = assets.detailController},
        .slideContainer = scene::Ref(*ui::RectOf(slides)),
        .nextShipButton = scene::Ref(next.button),
        .previousShipButton = scene::Ref(previous.button),
        .tabContainer = scene::Ref(tabs.node),
        .tabButtons = {{.id = "Upgrades",
                        .button = scene::Ref(tabs.tabs[0]->Get<ui::Button>()),
                        .activeObjects = {scene::Ref(upgradesTab)}},
                       {.id = "Crew",
                        .button = scene::Ref(tabs.tabs[1]->Get<ui::Button>()),
                        .activeObjects = {scene::Ref(crewTab)},
                        .inactiveObjects = {},
                        .available = settings.crewTab}},
        .strip = scene::Ref(tabs.strip),
    });
    return {node, frame, upgradesPresenter};
}

void RegisterShipDetailPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, ShipDetailAssets assets,
                             ShipDetailPopUpSettings settings) {
    // The builder runs when the scene manager calls it, not at registration, so the ships are
    // counted at that moment. The assets and settings are stored in the lambda, but the UI system
    // is captured by reference and must outlive the registered scene.
    scenes.Register(std::string(ShipDetailPopUpName), [&ui, assets = std::move(assets), settings](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("ShipDetailPopUpRoot");
        root.Add<scene_management::SceneRoot>();
        // Kept loaded once opened: the scene manager hides and shows it through this.
        root.Add<ui_kit::SceneActiveHandler>({});
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});
        BuildShipDetailPopUp(root, assets, settings);
    });
}

// Builds the panel with the title, progress bar and progress text on the left and the build button
// on the right. The settings come by value, so the model, inventory and anchor can be moved out of
// them once the name and rect have been used.
MissionControlBuildPanelParts BuildMissionControlBuildPanel(scene::Node& parent,
                                                            MissionControlBuildPanelSettings settings) {
    kit::PanelParts panel = kit::Panel(parent, {.name = settings.name, .rect = settings.rect});
    scene::Node& body = panel.body;
    // The right margin of 340 is the 310 wide button plus 30 of space; the bar and the progress
    // text keep the same margin. A wider button needs all three changed.
    kit::Text(body, {.name = "BuildTitle",
                     .text = "Build the Mothership",
                     .type = theme::Value,
                     .horizontal = text::HorizontalAlign::Left,
                     .rect = Span(0, 340, 0, 60)});
    kit::ProgressBarParts bar = kit::ProgressBar(body, {.name = "BuildProgress", .rect = Span(0, 340, 96, 36)});
    ui::Label& progress = kit::Text(body, {.name = "BuildProgressText",
                                           .type = theme::Caption,
                                           .color = theme::Selection,
                                           .horizontal = text::HorizontalAlign::Left,
                                           .rect = Span(0, 340, 150, 50)});
    kit::ButtonParts build = kit::Button(body, {.name = "BuildMothership",
                                                .style = kit::ButtonStyle::Spend,
                                                .label = "Build",
                                                .rect = RightBox(0, 25, 310, 170)});
    // Publishing the button's node is optional. With an anchor asset set, the component puts the
    // node into it, so code elsewhere can find the button without searching the tree; without one,
    // nothing is added.
    if (settings.buildButtonAnchor) {
        build.node.Add<reactive_assets::SetReactiveComponentAsset<scene::Node>>(
            {.reactiveAsset = std::move(settings.buildButtonAnchor)});
    }
    // Comes after the widgets it refers to. The progress format takes two numbers, so 30 and 100
    // read as the shard sprite followed by "30 / 100".
    auto& presenter = panel.node.Add<MissionControlBuildPanelPresenter>({
        .model = std::move(settings.model),
        .inventory = std::move(settings.inventory),
        .buildProgress = scene::Ref(bar.bar),
        .buildProgressText = scene::Ref(ViewOn(progress, "<sprite name=currency-shards> {0} / {1}")),
        .buildButton = scene::Ref(build.button),
        .buildButtonPalette = kit::PaletteSwitcher(build.look),
    });
    return {panel.node, presenter};
}

}  // namespace px::presentation::ship_detail
