/*
 * Builds the node trees of the exploration page and its skip-timer pop-up, and registers both as
 * scenes built by callback. Nodes come first and the presenter last, because a presenter's
 * settings hold references to the labels, buttons and images it drives. Markers, upgrade rows and
 * the mission log are handed to their tab's presenter, and the page presenter switches between two
 * tabs laid over the same area. Game state is not read here: the models arrive as assets, and the
 * presenters follow them.
 */
#include "game/presentation/space_exploration/space_exploration_page_scene.h"

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/scene_management/page_back_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/scene_active_handler.h"
#include "common/ui/selectables/custom_button.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/kit/alert_dot.h"
#include "game/kit/art_sizes.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/panel.h"
#include "game/kit/progress_bar.h"
#include "game/kit/sheet_width.h"
#include "game/kit/tabs.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/space_exploration/notification_dot_presenters.h"

namespace px::presentation::explore {

namespace {

namespace theme = kit::theme;
using kit::Box;
using kit::RightBox;
using kit::Row;
using kit::Span;
using kit::ViewOn;
using ui::RectTransform;

// Over the game screen, under pop-ups.
constexpr int PageSortingOrder = 40;
constexpr int PopUpSortingOrder = 100;
// Serves twice: as the height of the tab strip and, with one gap added, as the top inset of both
// tabs, so the two cannot drift apart.
constexpr float TabsHeight = 146;
// The tops of the panels are summed from these heights, so changing one moves whatever stands
// below it in its tab. The positions inside a panel are plain numbers and have to be adjusted by
// hand.
constexpr float MapHeight = 860;
constexpr float MapWidest = 1080;
constexpr float MissionPanelHeight = 440;
constexpr float ClaimsHeight = 420;
constexpr float RocketPanelHeight = 640;
constexpr float StatsPanelHeight = 420;
constexpr float UpgradeRowHeight = 200;
constexpr float MarkerSide = 112;
constexpr float LootIconSide = 56;
constexpr int LootIconsPerRow = 8;
constexpr float ClaimButtonWidth = 360;
constexpr float RocketArtSide = 440;
// How a price reads on a button: the item's sprite, then the amount.
constexpr std::string_view CostFormat = "{sprite}\u00A0{amount}";

// The markers along the star map's winding lane, as shares of the map from its lower left, first mission first:
// four rows of six that wind up the map, each row weaving a little up and down. The lane drawn in the map's art
// passes through them.
constexpr std::array<Vec2, MissionMarkerCount> MarkerPlaces{
    {{0.110f, 0.150f}, {0.266f, 0.090f}, {0.422f, 0.150f}, {0.578f, 0.090f}, {0.734f, 0.150f}, {0.890f, 0.090f},
     {0.890f, 0.410f}, {0.734f, 0.350f}, {0.578f, 0.410f}, {0.422f, 0.350f}, {0.266f, 0.410f}, {0.110f, 0.350f},
     {0.110f, 0.650f}, {0.266f, 0.590f}, {0.422f, 0.650f}, {0.578f, 0.590f}, {0.734f, 0.650f}, {0.890f, 0.590f},
     {0.890f, 0.910f}, {0.734f, 0.850f}, {0.578f, 0.910f}, {0.422f, 0.850f}, {0.266f, 0.910f}, {0.110f, 0.850f}}};

// Gives the small section headings of both tabs one shared look; only the name, the words and the
// place differ.
ui::Label& Caption(scene::Node& parent, std::string name, std::string text, RectTransform::Settings rect) {
    return kit::Text(parent, {.name = std::move(name),
                              .text = std::move(text),
                              .type = theme::Caption,
                              .color = theme::TextMuted,
                              .horizontal = text::HorizontalAlign::Left,
                              .rect = rect});
}

// A red dot that shows and hides through its handler.
ui_kit::ActiveHandler& Dot(scene::Node& parent, std::string name, RectTransform::Settings rect) {
    // The handler goes on the dot's own node, so toggling it hides the dot alone and not the
    // button or tab it is attached to.
    scene::Node& dot = kit::AlertDot(parent, {.name = std::move(name), .rect = rect});
    return dot.Add<ui_kit::ActiveHandler>({});
}

// Builds one mission's marker and returns its presenter, which lives on the marker's node. The
// index is zero-based and must be below MissionMarkerCount, since it is used unchecked to look up
// the place.
SpaceExplorationMissionIndicatorPresenter& Marker(scene::Node& map, const SpaceExplorationAssets& assets, int index) {
    const Vec2 place = MarkerPlaces[static_cast<size_t>(index)];
    // Both anchors sit on the same point and the pivot is the centre, so the marker keeps its size
    // and stays centred on its share of the map at any map width. Index 0 at 0.110 lies 110 from
    // the left on a map 1000 wide.
    scene::Node& node = ui::AddChild(map, fmt::format("Mission{}", index + 1),
                                     {.anchorMin = place,
                                      .anchorMax = place,
                                      .pivot = {0.5f, 0.5f},
                                      .position = {0, 0},
                                      .size = {theme::MinTouch, theme::MinTouch}});
    // Invisible, but it is the one image of the marker that does not opt out of raycasts, so a
    // press counts on the whole MinTouch square and not just on the planet.
    node.Add<ui::Image>({.color = Color::Clear()});
    ui::Button& button = node.Add<ui_kit::CustomButton>({});
    // Negative insets let the ring reach 14 past the touch square on each side, which makes it 28
    // wider and higher than MinTouch. It is handed over below as the object that shows the
    // selection.
    scene::Node& ring = ui::AddChild(node, "Selected", RectTransform::Stretch(-14, -14, -14, -14));
    ring.Add<ui::Image>({.sprite = "explore-marker-ring", .preserveAspect = true, .raycastTarget = false});
    scene::Node& art = ui::AddChild(node, "Art", RectTransform::At({0.5f, 0.5f}, {0, 0}, {MarkerSide, MarkerSide}));
    // This is the only graphic the presenter recolours, so the ring and the number keep their own
    // colours whatever state the mission is in.
    ui::Image& planet =
        art.Add<ui::Image>({.sprite = "explore-marker", .preserveAspect = true, .raycastTarget = false});
    kit::Text(node, {.name = "Number",
                     .text = std::to_string(index + 1),
                     .type = theme::Caption,
                     .color = theme::Ink,
                     .rect = RectTransform::At({0.5f, 0.5f}, {0, 0}, {MarkerSide, 48})});
    // No model is named here. The marker gets only the shared selection and its looks, and
    // MissionsTab passes the markers on to the overview presenter.
    return node.Add<SpaceExplorationMissionIndicatorPresenter>({
        .selectedMission = assets.selectedMission,
        .selectMissionButton = scene::Ref(button),
        .graphicsToColor = {scene::Ref<ui::Graphic>(planet)},
        .selectedObjects = {scene::Ref(ring)},
        .defaultColor = theme::TextMuted,
        .inProgressColor = theme::Selection,
        .completedColor = theme::Stars,
    });
}

// Plain references into the scene tree, with no ownership: they hold only as long as the tab's
// nodes do.
struct MissionsTabParts {
    scene::Node& node;
    SpaceExplorationMissionOverviewPresenter& presenter;
};

// Stacks the star map, the mission panel and the claims from top to bottom, then adds the
// presenter that drives all three. Together they need 860 + 440 + 420 = 1720 plus two gaps below
// the tab strip.
MissionsTabParts MissionsTab(scene::Node& parent, const SpaceExplorationAssets& assets) {
    scene::Node& tab = ui::AddChild(parent, "MissionsTab", RectTransform::Stretch(0, 0, 0, TabsHeight + theme::Gap));

    // The star map with its markers.
    // No wider than the map's art is drawn for, so that its planets stay round on wide canvases.
    kit::PanelParts mapPanel = kit::Panel(
        tab,
        {.name = "StarMap",
         .rect = {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {MapWidest, MapHeight}},
         .slideIn = false});
    mapPanel.node.Add<kit::SheetWidth>({.margin = 0, .widest = MapWidest});
    // The markers become children of this node, which the map image fills. Their shares therefore
    // refer to the same rectangle as the drawn lane, and they stay on it when the panel narrows.
    scene::Node& map = ui::AddChild(mapPanel.body, "Map", RectTransform::Stretch());
    map.Add<ui::Image>({.sprite = "explore-star-map", .raycastTarget = false});
    std::vector<scene::Ref<SpaceExplorationMissionIndicatorPresenter>> markers;
    markers.reserve(MissionMarkerCount);
    // Order matters: position i of the vector holds the marker of mission i + 1, matching
    // MarkerPlaces and the number printed on it.
    for (int i = 0; i < MissionMarkerCount; ++i) markers.emplace_back(Marker(map, assets, i));

    // The mission in flight, or the start.
    const float missionTop = MapHeight + theme::Gap;
    // Holds two contents that fill the same body, one for before the start and one for a running
    // chain. The presenter receives them as inactive and active content, so they are meant to
    // alternate.
    kit::PanelParts missionPanel =
        kit::Panel(tab, {.name = "MissionPanel", .rect = Row(missionTop, MissionPanelHeight), .slideIn = false});
    scene::Node& inactive = ui::AddChild(missionPanel.body, "NotStarted", RectTransform::Stretch());
    kit::Text(inactive, {.name = "StartNote",
                         .text = "Your rocket is fuelled and waiting. Send it out to chart the stars and bring back "
                                 "materials and hero xp.",
                         .type = theme::Body,
                         .color = theme::TextMuted,
                         .rect = Row(0, 170)});
    kit::ButtonParts start = kit::Button(inactive, {.name = "StartExploring",
                                                    .style = kit::ButtonStyle::Spend,
                                                    .label = "Start exploring",
                                                    .rect = RectTransform::At({0.5f, 0}, {0, 16}, {600, 150})});

    // Everything about the mission under way hangs from this node, so the presenter can switch it
    // with one reference. The claims panel is listed beside it as active content, because it
    // stands outside this panel.
    scene::Node& active = ui::AddChild(missionPanel.body, "InFlight", RectTransform::Stretch());
    // The right inset of 300 is the width of the timer's box, which keeps the name's box clear of
    // it. Widening one means changing the other.
    ui::Label& name = kit::Text(active, {.name = "MissionName",
                                         .type = theme::Heading,
                                         .horizontal = text::HorizontalAlign::Left,
                                         .rect = Span(0, 300, 0, 72)});
    ui::Label& timeLeft = kit::Text(active, {.name = "MissionTime",
                                             .type = theme::Value,
                                             .color = theme::Selection,
                                             .horizontal = text::HorizontalAlign::Right,
                                             .rect = RightBox(0, 6, 300, 64)});
    // The presenter is given this view and not the bare label, so the format with the clock sprite
    // stays here and the countdown is left to the view.
    auto& timeView = timeLeft.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(timeLeft), .format = "<sprite name=icon-clock> {0}"}, .autoTickDown = true});
    // In the timer's place once the last mission has landed.
    ui::Label& allLanded = kit::Text(active, {.name = "AllLanded",
                                              .text = "All charted",
                                              .type = theme::Value,
                                              .color = theme::Stars,
                                              .horizontal = text::HorizontalAlign::Right,
                                              .rect = RightBox(0, 6, 300, 64)});

    // The log is a small vertical timeline: a lane with a pip at either end and a line of text
    // beside each. The launch pip spans 30 to 66 and its text 22 to 74, so both centre on 48; the
    // landing pip and its text both centre on 222.
    scene::Node& log = ui::AddChild(active, "MissionLog", Row(96, 270));
    log.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    // Starts at 40 and is 8 wide, so its middle is at 44, the same as that of the pips, which
    // start at 26 and are 36 wide. Moving one sideways means moving all three.
    scene::Node& lane = ui::AddChild(log, "Lane", Box(40, 40, 8, 190));
    ui::Image& laneImage = lane.Add<ui::Image>({.color = Color::White(), .raycastTarget = false});
    scene::Node& launchPip = ui::AddChild(log, "LaunchPip", Box(26, 30, 36, 36));
    ui::Image& launchImage = launchPip.Add<ui::Image>({.sprite = "explore-marker", .raycastTarget = false});
    scene::Node& landPip = ui::AddChild(log, "LandPip", Box(26, 204, 36, 36));
    ui::Image& landImage = landPip.Add<ui::Image>({.sprite = "explore-marker", .raycastTarget = false});
    ui::Label& started = kit::Text(log, {.name = "Launched",
                                         .type = theme::Body,
                                         .horizontal = text::HorizontalAlign::Left,
                                         .rect = Span(96, 24, 22, 52)});
    // Groups the words and the dots so that a single entry in inProgressObjects shows or hides
    // both.
    scene::Node& flying = ui::AddChild(log, "Flying", Span(96, 24, 108, 52));
    kit::Text(flying, {.name = "FlyingNote",
                       .text = "In flight",
                       .type = theme::Body,
                       .color = theme::Selection,
                       .horizontal = text::HorizontalAlign::Left,
                       .rect = Box(0, 0, 170, 52)});
    // A label of its own, so the animation can change the dots without touching the words. Left
    // alignment keeps the first dot in place as their number changes, and the box starts at 160,
    // 10 inside the note's 170, to sit close to the text.
    ui::Label& dots = kit::Text(flying, {.name = "FlyingDots",
                                         .type = theme::Body,
                                         .color = theme::Selection,
                                         .horizontal = text::HorizontalAlign::Left,
                                         .rect = Box(160, 0, 100, 52)});
    ui::Label& completed = kit::Text(log, {.name = "Landed",
                                           .type = theme::Body,
                                           .color = theme::Stars,
                                           .horizontal = text::HorizontalAlign::Left,
                                           .rect = Span(96, 24, 196, 52)});
    // The lane and both pips share one list of graphics and so change colour together. The two
    // sentences live in the views' formats, which leaves the presenter to supply just the time for
    // {0}.
    auto& logPresenter = log.Add<SpaceExplorationMissionLogPresenter>({
        .timeProvider = assets.timeProvider,
        .missionStartedText = scene::Ref(ViewOn(started, "Launched at {0}")),
        .missionCompletedText = scene::Ref(ViewOn(completed, "Landed at {0}")),
        .inProgressAnimationText = scene::Ref(ViewOn(dots)),
        .inProgressObjects = {scene::Ref(flying)},
        .graphicsToColor = {scene::Ref<ui::Graphic>(laneImage), scene::Ref<ui::Graphic>(launchImage),
                            scene::Ref<ui::Graphic>(landImage)},
        .inProgressColor = theme::Selection,
        .completedColor = theme::Stars,
    });

    // The claims: the materials the missions brought back, and their hero xp.
    const float claimsTop = missionTop + MissionPanelHeight + theme::Gap;
    // The panel has a left column for the materials and the hero xp and a right column,
    // ClaimButtonWidth wide, for the two buttons. The left column's right inset is that width plus
    // a gap, so it follows when the buttons are resized.
    kit::PanelParts claims =
        kit::Panel(tab, {.name = "Claims", .rect = Row(claimsTop, ClaimsHeight), .slideIn = false});
    Caption(claims.body, "LootCaption", "MATERIALS FOUND", Span(0, ClaimButtonWidth + theme::Gap, 0, 44));
    scene::Node& lootWell = ui::AddChild(claims.body, "LootWell", Span(0, ClaimButtonWidth + theme::Gap, 52, 140));
    lootWell.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    std::vector<scene::Ref<ui::Image>> lootImages;
    for (int i = 0; i < LootImageCount; ++i) {
        // Fills the well row by row, eight icons to a row. Icon 9 falls in column 1 of row 1, so
        // with steps of 60 across and 64 down its box starts at 70 from the left and 74 from the
        // top.
        const int column = i % LootIconsPerRow;
        const int row = i / LootIconsPerRow;
        // Two rows end at 74 + 56 = 130, inside the well's 140. A third would start at 138 and
        // spill out, so more than 16 images would need a higher well or smaller icons.
        scene::Node& icon = ui::AddChild(
            lootWell, fmt::format("Loot{}", i),
            Box(10 + column * (LootIconSide + 4), 10 + row * (LootIconSide + 8), LootIconSide, LootIconSide));
        // The images start without a sprite and are handed to the presenter as a list, in the same
        // order as the grid.
        lootImages.emplace_back(icon.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false}));
    }
    // Sits in the same well as the icons and is passed on as noLootObjects, so the presenter can
    // show it in place of an empty grid.
    ui::Label& noLoot = kit::Text(
        lootWell, {.name = "NoLoot", .text = "Nothing found yet", .type = theme::Caption, .color = theme::TextMuted});
    // Top 52 and height 140 repeat those of the loot well, so the button lines up with it; it ends
    // at 192 and leaves 20 before the hero xp button at 212.
    kit::ButtonParts loot = kit::Button(claims.body, {.name = "LootButton",
                                                      .style = kit::ButtonStyle::Claim,
                                                      .label = "Collect",
                                                      .rect = RightBox(0, 52, ClaimButtonWidth, 140)});
    // A child of the button, anchored to its upper right corner, so it moves and hides with the
    // button. Each claim has its own dot, since either can be waiting without the other.
    ui_kit::ActiveHandler& lootDot =
        Dot(loot.node, "LootDot", RectTransform::At({1, 1}, {-8, -8}, {kit::AlertDotSize, kit::AlertDotSize}));

    Caption(claims.body, "HeroXpCaption", "HERO XP EARNED", Span(0, ClaimButtonWidth + theme::Gap, 212, 44));
    ui::Label& xpAmount = kit::Text(claims.body, {.name = "HeroXpAmount",
                                                  .type = theme::Value,
                                                  .color = theme::Gain,
                                                  .horizontal = text::HorizontalAlign::Left,
                                                  .rect = Span(0, ClaimButtonWidth + theme::Gap, 262, 80)});
    kit::ButtonParts heroXp = kit::Button(claims.body, {.name = "HeroXpButton",
                                                        .style = kit::ButtonStyle::Claim,
                                                        .label = "Claim",
                                                        .rect = RightBox(0, 212, ClaimButtonWidth, 140)});
    ui_kit::ActiveHandler& heroXpDot =
        Dot(heroXp.node, "HeroXpDot", RectTransform::At({1, 1}, {-8, -8}, {kit::AlertDotSize, kit::AlertDotSize}));

    // Added last because its settings refer to nearly everything built above. The markers and loot
    // images are moved in, so neither vector may be used after this call.
    auto& presenter = tab.Add<SpaceExplorationMissionOverviewPresenter>({
        .model = {.asset = assets.chain},
        .startFeatureButton = scene::Ref(start.button),
        .logPresenter = scene::Ref(logPresenter),
        .featureActiveContent = {scene::Ref(active), scene::Ref(claims.node)},
        .featureInactiveContent = {scene::Ref(inactive)},
        .missionIndicators = std::move(markers),
        .missionNameText = scene::Ref(ViewOn(name)),
        .missionTimeToCompleteText = scene::Ref(timeView),
        .missionLeftObjects = {scene::Ref(timeLeft.GetNode())},
        .allLandedObjects = {scene::Ref(allLanded.GetNode())},
        .lootButton = scene::Ref(loot.button),
        .lootButtonColorPalette = kit::PaletteSwitcher(loot.look, kit::ButtonStyle::Claim),
        .lootButtonNotificationDot = scene::Ref(lootDot),
        .lootImages = std::move(lootImages),
        .noLootObjects = {scene::Ref(noLoot.GetNode())},
        .heroXpButton = scene::Ref(heroXp.button),
        .heroXpButtonColorPalette = kit::PaletteSwitcher(heroXp.look, kit::ButtonStyle::Claim),
        .heroXpButtonNotificationDot = scene::Ref(heroXpDot),
        .heroXpAmountText = scene::Ref(ViewOn(xpAmount, "<sprite name=currency-hero-xp> {0} hero xp")),
        .timeProvider = assets.timeProvider,
        .presentationProvider = assets.presentationProvider,
        .flyingIconsController = assets.flyingIcons,
    });
    return {tab, presenter};
}

// Builds one upgrade card at the given top and returns its presenter. The index only goes into the
// node names, and the caller is in charge of the spacing.
SpaceExplorationMissionRocketUpgradePresenter& UpgradeRow(scene::Node& parent, const SpaceExplorationAssets& assets,
                                                          int index, float top) {
    scene::Node& row = ui::AddChild(parent, fmt::format("Upgrade{}", index), Row(top, UpgradeRowHeight));
    row.Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    // Top 30 and height 140 centre the well in the 200-high card, just as 25 and 150 centre the
    // button and the label that replaces it. A different UpgradeRowHeight needs new tops here.
    scene::Node& well = ui::AddChild(row, "IconWell", Box(24, 30, 140, 140));
    well.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    scene::Node& iconNode = ui::AddChild(well, "Icon", RectTransform::Stretch(16, 16, 16, 16));
    ui::Image& icon = iconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
    // The left edge clears the icon well, which starts at 24 and is 140 wide, plus a gap. The
    // right inset clears the button, the gap at its right and one more gap between it and the
    // text.
    const float textLeft = 24 + 140 + theme::Gap;
    const float textRight = ClaimButtonWidth + 2 * theme::Gap;
    ui::Label& name = kit::Text(row, {.name = "Name",
                                      .type = theme::Value,
                                      .horizontal = text::HorizontalAlign::Left,
                                      .rect = Span(textLeft, textRight, 22, 60)});
    ui::Label& level = kit::Text(row, {.name = "Level",
                                       .type = theme::Caption,
                                       .color = theme::Selection,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(textLeft, textRight, 88, 44)});
    ui::Label& xp = kit::Text(row, {.name = "RocketXp",
                                    .type = theme::Caption,
                                    .color = theme::Gain,
                                    .horizontal = text::HorizontalAlign::Left,
                                    .rect = Span(textLeft, textRight, 134, 44)});
    // A cost is passed although the price is not known yet, because the label it brings is
    // dereferenced below when the cost presenter's view is made. That presenter then writes the
    // real price.
    kit::ButtonParts buy = kit::Button(row, {.name = fmt::format("RocketUpgrade{}", index),
                                             .style = kit::ButtonStyle::Spend,
                                             .label = "Upgrade",
                                             .cost = " ",
                                             .rect = RightBox(theme::Gap, 25, ClaimButtonWidth, 150)});
    // Occupies exactly the button's box. UpdateView turns one on and the other off, by whether the
    // track is at its last level, so they never show together.
    ui::Label& maxed = kit::Text(row, {.name = "MaxLevel",
                                       .text = "Max level",
                                       .type = theme::ButtonLabel,
                                       .color = theme::Stars,
                                       .rect = RightBox(theme::Gap, 25, ClaimButtonWidth, 150)});
    // No model is set, so the row does not know its track; the rocket overview presenter receives
    // the rows along with the full set of upgrades. The name and icon formats need no text here,
    // while the level and xp sentences are kept in their views.
    return row.Add<SpaceExplorationMissionRocketUpgradePresenter>({
        .displayNameText = scene::Ref(ViewOn(name)),
        .iconImage = scene::Ref(icon),
        .rocketXpText = scene::Ref(ViewOn(xp, "+{0} rocket xp")),
        .levelText = scene::Ref(ViewOn(level, "Level {0}")),
        .upgradeButton = scene::Ref(buy.button),
        .levelUpgradeCostPresenter = {.presentationProvider = assets.presentationProvider,
                                      .texts = {{.format = std::string(CostFormat),
                                                 .textView = scene::Ref(ViewOn(*buy.cost))}}},
        .upgradeButtonColorPaletteSwitcher = kit::PaletteSwitcher(buy.look),
        .maxLevelObjects = {scene::Ref(maxed.GetNode())},
        .notMaxLevelObjects = {scene::Ref(buy.node)},
    });
}

struct RocketTabParts {
    scene::Node& node;
    SpaceExplorationMissionRocketOverviewPresenter& presenter;
};

// Stacks the rocket, its stats and the upgrade rows, collecting references on the way down for the
// presenter added at the end. The tops build on each other: the stats start at 640 plus a gap, and
// the rows at 1060 plus two gaps.
RocketTabParts RocketTab(scene::Node& parent, const SpaceExplorationAssets& assets) {
    scene::Node& tab = ui::AddChild(parent, "RocketTab", RectTransform::Stretch(0, 0, 0, TabsHeight + theme::Gap));

    kit::PanelParts rocketPanel =
        kit::Panel(tab, {.name = "RocketPanel", .rect = Row(0, RocketPanelHeight), .slideIn = false});
    scene::Node& body = rocketPanel.body;
    // Centres the art in the panel's body, taken as the panel's height less a margin above and
    // below. With the present sizes this comes to 100 less theme::Margin, so a margin over 100
    // would push the art out at the top.
    const float artTop = (RocketPanelHeight - 2 * theme::Margin - RocketArtSide) / 2;
    // The left edge is pulled one gap outside the body, which puts the right edge at RocketArtSide
    // less a gap, the very value of columnLeft below. The glow and the rocket share this rectangle
    // so that they stay aligned.
    const RectTransform::Settings artRect = Box(-theme::Gap, artTop, RocketArtSide, RocketArtSide);
    scene::Node& glow = ui::AddChild(body, "RocketGlow", artRect);
    glow.Add<ui::Image>({.sprite = "ui-glow",
                         .color = theme::NebulaBlue.WithAlpha(0.6f),
                         .blend = render::BlendMode::Additive,
                         .raycastTarget = false});
    scene::Node& art = ui::AddChild(body, "Rocket", artRect);
    ui::Image& rocketImage = art.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
    // Starts with the two frames of the first tier, which at 4 frames a second repeat every half
    // second. The presenter holds the animator and not the image, so it can work on the whole
    // sheet.
    auto& animator = art.Add<ui_kit::SpriteSheetAnimator>(
        {.spriteSheet = {"rocket-tier-1", "rocket-tier-1-b"}, .frameRate = 4, .image = scene::Ref(rocketImage)});
    const float columnLeft = RocketArtSide - theme::Gap;
    ui::Label& name = kit::Text(body, {.name = "RocketName",
                                       .type = theme::Title,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(columnLeft, 0, 90, 90)});
    ui::Label& tier = kit::Text(body, {.name = "RocketTier",
                                       .type = theme::Value,
                                       .color = theme::Selection,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(columnLeft, 0, 190, 60)});
    // Caption, bar and numbers share this parent so that one entry in notMaxTierObjects hides them
    // all. The top-tier label starts at the same left edge and the same top of 300, taking their
    // place.
    scene::Node& progressGroup = ui::AddChild(body, "TierProgress", Span(columnLeft, 0, 300, 140));
    Caption(progressGroup, "NextTierCaption", "TO THE NEXT TIER", Row(0, 44));
    kit::ProgressBarParts bar = kit::ProgressBar(progressGroup, {.name = "TierBar", .rect = Row(56, 36)});
    ui::Label& progress = kit::Text(progressGroup, {.name = "TierProgressText",
                                                    .type = theme::Caption,
                                                    .color = theme::TextMain,
                                                    .horizontal = text::HorizontalAlign::Left,
                                                    .rect = Row(100, 44)});
    ui::Label& maxTier = kit::Text(body, {.name = "TopTier",
                                          .text = "Top tier reached",
                                          .type = theme::Body,
                                          .color = theme::Stars,
                                          .horizontal = text::HorizontalAlign::Left,
                                          .rect = Span(columnLeft, 0, 300, 60)});

    const float statsTop = RocketPanelHeight + theme::Gap;
    kit::PanelParts stats =
        kit::Panel(tab, {.name = "RocketStats", .rect = Row(statsTop, StatsPanelHeight), .slideIn = false});
    Caption(stats.body, "FlightCaption", "FLIGHT", Row(0, 44));
    kit::Text(stats.body, {.name = "SpeedCaption",
                           .text = "<sprite name=icon-speed> Speed",
                           .type = theme::Body,
                           .horizontal = text::HorizontalAlign::Left,
                           .rect = Span(0, 0, 52, 56)});
    // Shares its line with the caption, whose box runs the full width. Opposite alignment keeps
    // the two texts apart, and the inset of 300 holds the value off the caption's words.
    ui::Label& speed = kit::Text(stats.body, {.name = "SpeedValue",
                                              .type = theme::Value,
                                              .horizontal = text::HorizontalAlign::Right,
                                              .rect = Span(300, 0, 52, 56)});
    kit::Text(stats.body, {.name = "IdleCaption",
                           .text = "<sprite name=icon-clock> Autopilot",
                           .type = theme::Body,
                           .horizontal = text::HorizontalAlign::Left,
                           .rect = Span(0, 0, 120, 56)});
    ui::Label& idle = kit::Text(stats.body, {.name = "IdleValue",
                                             .type = theme::Value,
                                             .horizontal = text::HorizontalAlign::Right,
                                             .rect = Span(300, 0, 120, 56)});
    Caption(stats.body, "ChanceCaption", "MATERIAL CHANCES", Row(196, 44));
    std::vector<CraftingItemChancePresenter::Settings> chances;
    // Each name is used both as the text on screen and as the rarity id given to the chance
    // presenter, so rewording one here would change the id too. The order has to match
    // theme::Rarity, which is read with the same index.
    constexpr std::array<std::string_view, 4> Rarities = {"Essential", "Rare", "Epic", "Legendary"};
    for (size_t i = 0; i < Rarities.size(); ++i) {
        const float column = static_cast<float>(i % 2);
        // Divided as whole numbers before the conversion to float: index 3 must give row 1, not
        // 1.5, or the second column would slip half a line down.
        const size_t rowIndex = i / 2;
        const float row = static_cast<float>(rowIndex);
        // Two columns, each anchored to one half of the panel, with the negative width taking a
        // gap off that half. Index 3 spans 0.5 to 1 across and starts at 248 + 56 = 304 from the
        // top.
        scene::Node& line = ui::AddChild(stats.body, fmt::format("Chance{}", Rarities[i]),
                                         {.anchorMin = {column * 0.5f, 1},
                                          .anchorMax = {column * 0.5f + 0.5f, 1},
                                          .pivot = {0, 1},
                                          .position = {0, -(248 + row * 56)},
                                          .size = {-theme::Gap, 52}});
        kit::Text(line, {.name = "Rarity",
                         .text = std::string(Rarities[i]),
                         .type = theme::Caption,
                         .color = theme::Rarity[i],
                         .horizontal = text::HorizontalAlign::Left,
                         .rect = RectTransform::Stretch(0, 0, 0, 0)});
        // The name and the chance both fill the line and align to opposite ends, so no split
        // between them has to be chosen. The label starts empty, as the chance presenter writes
        // it.
        ui::Label& chance = kit::Text(line, {.name = "Chance",
                                             .type = theme::Caption,
                                             .horizontal = text::HorizontalAlign::Right,
                                             .rect = RectTransform::Stretch(0, 0, 0, 0)});
        chances.push_back({.rarity = std::string(Rarities[i]), .chanceText = scene::Ref(ViewOn(chance))});
    }

    const float rowsTop = statsTop + StatsPanelHeight + theme::Gap;
    // The rows are built up front, before any model is seen, so their number is set here and not
    // taken from assets.upgrades.
    constexpr int UpgradeRows = 3;
    std::vector<scene::Ref<SpaceExplorationMissionRocketUpgradePresenter>> rows;
    rows.reserve(UpgradeRows);
    for (int i = 0; i < UpgradeRows; ++i) {
        // Rows are 200 high with 16 between them, a step of 216, so the third starts 432 below the
        // first and ends 632 below rowsTop.
        rows.emplace_back(UpgradeRow(tab, assets, i, rowsTop + static_cast<float>(i) * (UpgradeRowHeight + 16)));
    }

    // Only the progress text takes two arguments, the xp gathered and the tier's span, hence the 2
    // given to its view. The rows and chances are moved in and must not be used afterwards.
    auto& presenter = tab.Add<SpaceExplorationMissionRocketOverviewPresenter>({
        .model = {.asset = assets.rocket},
        .rocketImage = scene::Ref(animator),
        .rocketNameText = scene::Ref(ViewOn(name)),
        .tierText = scene::Ref(ViewOn(tier, "Tier {0}")),
        .tierProgressText = scene::Ref(ViewOn(progress, "{0} / {1} <sprite name=currency-rocket-xp>", 2)),
        .tierSlider = scene::Ref(bar.bar),
        .maxTierObjects = {scene::Ref(maxTier.GetNode())},
        .notMaxTierObjects = {scene::Ref(progressGroup)},
        .upgrades = std::move(rows),
        .explorationSpeedStatText = scene::Ref(ViewOn(speed)),
        .maxIdleTimeStatText = scene::Ref(ViewOn(idle)),
        .craftingItemChances = std::move(chances),
        .allUpgrades = assets.upgrades,
        .inventory = assets.inventory,
        .stats = assets.stats,
    });
    return {tab, presenter};
}

}  // namespace

// Assembles the page in order of need: the tabs, then their dots and contents, then the presenters
// that refer to them. The returned parts are references into the tree under canvas and end with
// it.
SpaceExplorationPageParts BuildSpaceExplorationPage(scene::Node& canvas, const SpaceExplorationAssets& assets) {
    kit::PageParts page = kit::Page(canvas, {.name = "Explore", .title = "Explore"});
    page.back.Add<scene_management::PageBackButton>(
        {.button = scene::Ref(page.back.Get<ui::Button>()), .pageSceneController = assets.pageSceneController});
    scene::Node& body =
        ui::AddChild(page.body, "ExploreBody", RectTransform::Stretch(theme::Margin, theme::Margin, theme::Margin, 0));
    kit::TabsParts tabs =
        kit::Tabs(body, {.name = "Tabs", .labels = {"Missions", "Rocket"}, .rect = Row(0, TabsHeight)});
    // One rectangle for both tabs, so the dots sit alike, 20 in from the upper right corner.
    const RectTransform::Settings dotRect =
        RectTransform::At({1, 1}, {-20, -20}, {kit::AlertDotSize, kit::AlertDotSize});
    ui_kit::ActiveHandler& missionsDot = Dot(*tabs.tabs[0], "MissionsDot", dotRect);
    ui_kit::ActiveHandler& rocketDot = Dot(*tabs.tabs[1], "RocketDot", dotRect);

    // Both tabs are built in full at once and cover the same area under the strip. The page
    // presenter gets each node as its tab's activeObjects, which is what keeps one from showing
    // over the other.
    MissionsTabParts missions = MissionsTab(body, assets);
    RocketTabParts rocket = RocketTab(body, assets);

    // The dot presenters are added to the body, which is not among the objects a tab switches, so
    // changing tabs does not turn them off. The rocket's dot also needs the upgrades, not the
    // rocket alone.
    body.Add<SpaceExplorationMissionTabNotificationDotPresenter>(
        {.model = {.asset = assets.chain}, .notificationDot = scene::Ref(missionsDot)});
    body.Add<SpaceExplorationMissionRocketTabNotificationDotPresenter>({.model = {.asset = assets.rocket},
                                                                        .rocketUpgrades = assets.upgrades,
                                                                        .notificationDot = scene::Ref(rocketDot)});
    // Index 0 is Missions and 1 is Rocket, in step with the labels given to the strip and with the
    // dots. Reordering the tabs means changing all three places.
    auto& presenter = body.Add<SpaceExplorationMissionPagePresenter>({
        .model = {.asset = assets.chain},
        .tabButtons = {{.id = "Missions",
                        .button = scene::Ref(tabs.tabs[0]->Get<ui::Button>()),
                        .activeObjects = {scene::Ref(missions.node)}},
                       {.id = "Rocket",
                        .button = scene::Ref(tabs.tabs[1]->Get<ui::Button>()),
                        .activeObjects = {scene::Ref(rocket.node)}}},
        .strip = scene::Ref(tabs.strip),
    });
    return {page.node, presenter, missions.presenter, rocket.presenter};
}

// Builds the pop-up under canvas and returns its presenter. The skip handler is taken by value and
// moved into the presenter, which keeps it for the button.
SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter& BuildSkipMissionTimerPopUp(
    scene::Node& canvas, const SpaceExplorationAssets& assets,
    SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter::SkipHandler skip) {
    kit::PopUpParts popUp = kit::PopUp(
        canvas,
        {.name = "SkipMissionTimerPopUp", .title = "Skip the wait", .height = 900, .width = 1000, .backdrop = false});
    // The picture is a set one and does not follow the player's rocket, as the presenter below is
    // bound to the mission chain. It is 200 high, which leaves 20 before the note at 220.
    scene::Node& art = ui::AddChild(popUp.body, "Art", RectTransform::At({0.5f, 1}, {0, 0}, {200, 200}));
    art.Add<ui::Image>({.sprite = "rocket-tier-2", .preserveAspect = true, .raycastTarget = false});
    kit::Text(popUp.body, {.name = "SkipNote",
                           .text = "Watch a short video and the rocket lands at once, with everything it found.",
                           .type = theme::Body,
                           .color = theme::TextMuted,
                           .rect = Row(220, 130)});
    kit::ButtonParts skipButton = kit::Button(popUp.body, {.name = "SkipTimer",
                                                           .style = kit::ButtonStyle::Claim,
                                                           .label = "Skip",
                                                           .rect = RectTransform::At({0.5f, 0}, {0, 20}, {520, 150})});
    // The selectedMission asset is the same one the map's markers get, so the pop-up and the map
    // share one selection. The title's close button is passed as a list, which leaves room for
    // further ways to close.
    return popUp.node.Add<SpaceExplorationMissionSkipTimerAdPlacementPopUpPresenter>({
        .model = {.asset = assets.chain},
        .overlayTextController = assets.overlayText,
        .popUpLoader = assets.skipPopUpLoader,
        .selectedMission = assets.selectedMission,
        .skipTimerButton = scene::Ref(skipButton.button),
        .closeButtons = {scene::Ref(popUp.close.Get<ui::Button>())},
        .skip = std::move(skip),
    });
}

// Works on any button node, without the page having been built: the dot and its presenter both go
// on that button and take only assets. The dot hangs from the middle of the top edge, 56 to the
// right and 24 down.
void AddSpaceExplorationFeatureDot(scene::Node& button, const SpaceExplorationAssets& assets) {
    ui_kit::ActiveHandler& dot =
        Dot(button, "ExploreDot", RectTransform::At({0.5f, 1}, {56, -24}, {kit::AlertDotSize, kit::AlertDotSize}));
    button.Add<SpaceExplorationMissionPageNotificationDotPresenter>(
        {.model = {.asset = assets.chain}, .rocketUpgrades = assets.upgrades, .notificationDot = scene::Ref(dot)});
}

// Nothing is built here, only registered; each callback makes its root and contents when it is
// run. The callbacks hold ui by reference, so it has to outlive them, whereas the assets are held
// by value.
void RegisterSpaceExplorationScenes(scene::SceneManager& scenes, ui::UiSystem& ui, SpaceExplorationAssets assets) {
    // This callback copies the assets, and the next one moves them. The order matters: were the
    // move to come first, this copy would be taken from a moved-from object.
    scenes.Register(std::string(ids::SceneIds::Pages::SpaceExplorationPage), [&ui, assets](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot(std::string(ids::SceneIds::Pages::SpaceExplorationPage));
        root.Add<scene_management::SceneRoot>();
        root.Add<ui_kit::SceneActiveHandler>({});
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PageSortingOrder});
        BuildSpaceExplorationPage(root, assets);
    });
    scenes.Register(std::string(ids::SceneIds::PopUps::SkipMissionTimerAdPlacementPopUp),
                    [&ui, assets = std::move(assets)](scene::Scene& scene) {
                        scene::Node& root =
                            scene.CreateRoot(std::string(ids::SceneIds::PopUps::SkipMissionTimerAdPlacementPopUp));
                        root.Add<scene_management::SceneRoot>();
                        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});
                        // No skip handler is passed, so the default given where the function is
                        // declared applies.
                        BuildSkipMissionTimerPopUp(root, assets);
                    });
}

}  // namespace px::presentation::explore
