/*
 * Builds the battle pass page and its open button in code, as trees of nodes whose presenters are
 * handed references to the widgets they drive. RegisterBattlePassScenes stores a builder under the
 * page's name; when it runs, it creates the canvas root and BuildBattlePassPage fills it. Level
 * and quest rows are not built there: the page presenter receives templates and its pools create
 * rows from them under the two list nodes. BattlePassAssets carries the shared models and
 * services, so separate presenters on the page follow the same pass. The sizes depend on one
 * another, so changing one constant usually means checking its neighbours.
 */
#include "game/presentation/battle_pass/battle_pass_scenes.h"

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/flying_icons/flying_icons_presenter.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/scene_active_handler.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/alert_dot.h"
#include "game/kit/art_sizes.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/panel.h"
#include "game/kit/progress_bar.h"
#include "game/kit/tabs.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/battle/world_anchor.h"
#include "game/presentation/battle_pass/battle_pass_open_button.h"

namespace px::presentation::battle_pass {

namespace {

namespace theme = kit::theme;
using kit::Box;
using kit::RightBox;
using kit::Span;
using kit::ViewOn;
using ui::RectTransform;

// Pages over the game screen, under pop-ups.
constexpr int PageSortingOrder = 40;
// TrackCell divides the row by this number and names its cells from 0, and the same index is the
// place in the row's tracks vector.
constexpr int Tracks = 2;
constexpr int RewardsPerTrack = 2;
constexpr float HeaderHeight = 250;
// Together with the header this sets where the content starts: 250 + 146 plus two gaps below the
// top of the page body.
constexpr float TabsHeight = 146;
// Leaves 200 - 2 * 14 = 172 for a row's body, which the caption, number and bar of the level
// column must share.
constexpr float RowHeight = 200;
constexpr float LevelColumn = 150;
constexpr float QuestRowHeight = 250;
// Space kept free under the level list. The bonus panel spans 200 to 410 above the bottom edge, so
// 20 is left between it and the list.
constexpr float FooterHeight = 430;
constexpr float RowPadding = 14;
// The no-break space keeps the icon and the amount on one line. The named placeholders are left
// for the text view to fill, so this string must not go through fmt::format.
constexpr std::string_view RewardFormat = "{sprite}\u00A0{amount}";
constexpr const char* PointSprite = "icon-star";

// Raycasts are off, so a picture laid over a button does not take its taps.
ui::Image& Picture(scene::Node& parent, std::string name, RectTransform::Settings rect, std::string sprite,
                   Color color = Color::White()) {
    scene::Node& node = ui::AddChild(parent, std::move(name), rect);
    return node.Add<ui::Image>(
        {.sprite = std::move(sprite), .color = color, .preserveAspect = true, .raycastTarget = false});
}

scene::Node& Well(scene::Node& parent, std::string name, RectTransform::Settings rect) {
    scene::Node& node = ui::AddChild(parent, std::move(name), rect);
    node.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    return node;
}

// Creates the label and returns the settings for an item view over it. The caller must pass these
// on to a presenter, since nothing fills the label until then.
ItemView::Settings RewardText(scene::Node& parent, const BattlePassAssets& assets, std::string name,
                              RectTransform::Settings rect) {
    ui::Label& label = kit::Text(
        parent,
        {.name = std::move(name), .type = theme::Value, .horizontal = text::HorizontalAlign::Left, .rect = rect});
    return {.presentationProvider = assets.presentationProvider,
            .texts = {{.format = std::string(RewardFormat), .textView = scene::Ref(ViewOn(label))}}};
}

// One track's cell of a level row: its rewards stacked in a well, and its claim button, claimed mark or padlock.
TrackViews TrackCell(scene::Node& parent, const BattlePassAssets& assets, int track) {
    // Anchors give each track an equal share of the width: track 0 covers 0 to 0.5 and track 1
    // covers 0.5 to 1. The negative size then trims Gap / 2 from each cell, which the centred
    // pivot splits between its two sides, leaving a space between neighbours.
    scene::Node& cell = ui::AddChild(parent, fmt::format("Track{}", track),
                                     {.anchorMin = {track / static_cast<float>(Tracks), 0},
                                      .anchorMax = {(track + 1) / static_cast<float>(Tracks), 1},
                                      .pivot = {0.5f, 0.5f},
                                      .position = {0, 0},
                                      .size = {-theme::Gap / 2, 0}});
    Well(cell, "Well", RectTransform::Stretch());
    TrackViews views;
    // The right inset of 200 keeps the rewards clear of the state widgets, which take 184 plus a
    // margin of 12, so 196 in all.
    scene::Node& rewards = ui::AddChild(cell, "Rewards", RectTransform::Stretch(12, 6, 200, 6));
    rewards.Add<ui::ColumnLayout>({.spacing = 0,
                                   .childAlignment = ui::align::MiddleLeft,
                                   .childWidth = ui::ChildSize::Fill,
                                   .childHeight = ui::ChildSize::Keep});
    // Creates a fixed number of reward slots. Each slot adds its text and its node in the same
    // pass, so an index means the same slot in both vectors.
    for (int k = 0; k < RewardsPerTrack; ++k) {
        scene::Node& reward =
            ui::AddChild(rewards, fmt::format("Reward{}", k), RectTransform::At({0, 1}, {0, 0}, {0, 60}));
        views.rewards.push_back(RewardText(reward, assets, "Amount", RectTransform::Stretch()));
        views.rewardNodes.emplace_back(reward);
    }
    // The claim button, the claimed text and the padlock share this one place. They rely on the
    // indicator lists below to decide which of them shows.
    const RectTransform::Settings state{
        .anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-12, 0}, .size = {184, 104}};
    kit::ButtonParts claim =
        kit::Button(cell, {.name = "Claim", .style = kit::ButtonStyle::Claim, .label = "Claim", .rect = state});
    views.claimButton = scene::Ref(claim.button);
    // The indicator is the button's whole node, so hiding it hides its face and label too.
    views.claimableIndicators.emplace_back(claim.node);
    ui::Label& claimed = kit::Text(
        cell, {.name = "Claimed", .text = "Claimed", .type = theme::Caption, .color = theme::Gain, .rect = state});
    views.claimedIndicators.emplace_back(claimed.GetNode());
    ui::Image& lock = Picture(cell, "Locked", state, "icon-lock", theme::TextMuted);
    // Shrinks the padlock from the shared 184 by 104 to a 70 square. The pivot is at the middle of
    // the right side, so it stays 12 from the edge and centred in height.
    lock.GetNode().Get<ui::RectTransform>()->SetSizeDelta({70, 70});
    views.lockedIndicators.emplace_back(lock.GetNode());
    return views;
}

// The build function captures assets by value because the pool calls it later, when the reference
// passed in here may be gone.
views::ViewTemplate<BattlePassLevelEntryPresenter> LevelRowTemplate(const BattlePassAssets& assets) {
    return {
        .name = "LevelRow", .build = [assets](scene::Node& parent) -> BattlePassLevelEntryPresenter& {
            // The width of 0 is only a start: the list's column layout fills it to its own width,
            // while the height given here is the one ScrollToLevel later measures on the first
            // row.
            kit::PanelParts row = kit::Panel(parent, {.name = "LevelRow",
                                                      .rect = RectTransform::At({0, 1}, {0, 0}, {0, RowHeight}),
                                                      .padding = RowPadding,
                                                      .slideIn = false});
            scene::Node& body = row.body;
            scene::Node& level =
                ui::AddChild(body, "Level", Box(0, 0, LevelColumn - theme::Gap, RowHeight - 2 * RowPadding));
            kit::Text(level, {.name = "Caption",
                              .text = "Level",
                              .type = theme::Caption,
                              .color = theme::TextMuted,
                              .rect = kit::Row(4, 44)});
            // This label and the dimmed one below take the same place. Both are given the level's
            // number, and the reached and not-reached indicators choose between them.
            ui::Label& number = kit::Text(level, {.name = "Number", .type = theme::Title, .rect = kit::Row(44, 84)});
            ui::Label& dimmed = kit::Text(
                level,
                {.name = "NumberLocked", .type = theme::Title, .color = theme::TextMuted, .rect = kit::Row(44, 84)});
            // Ends at 136 + 26 = 162, inside the 172 the body has.
            kit::ProgressBarParts bar = kit::ProgressBar(level, {.name = "ToLevel", .rect = kit::Row(136, 26)});
            scene::Node& tracks =
                ui::AddChild(body, "Tracks", RectTransform::Stretch(LevelColumn - theme::Gap / 2, 0, 0, 0));
            std::vector<TrackViews> views;
            views.reserve(Tracks);
            for (int track = 0; track < Tracks; ++track) views.push_back(TrackCell(tracks, assets, track));
            // No model is set here: the row gets its level number from the pool when the list is
            // filled. The pass comes separately through battlePass.
            return row.node.Add<BattlePassLevelEntryPresenter>(
                {.battlePass = assets.battlePass,
                 .flyingIcons = assets.flyingIcons,
                 .tracks = std::move(views),
                 .levelReachedIndicators = {scene::Ref(number.GetNode())},
                 .levelNotReachedIndicators = {scene::Ref(dimmed.GetNode())},
                 .levelTexts = {scene::Ref(ViewOn(number)), scene::Ref(ViewOn(dimmed))},
                 .progressToLevel = scene::Ref(bar.bar)});
        }};
}

// Follows the same pattern as the level rows, with assets copied into the build function and the
// quest handed over by the pool instead of being set as a model here.
views::ViewTemplate<BattlePassQuestPresenter> QuestRowTemplate(const BattlePassAssets& assets) {
    return {.name = "QuestRow", .build = [assets](scene::Node& parent) -> BattlePassQuestPresenter& {
                kit::PanelParts row =
                    kit::Panel(parent, {.name = "QuestRow",
                                        .rect = RectTransform::At({0, 1}, {0, 0}, {0, QuestRowHeight}),
                                        .padding = 24,
                                        .slideIn = false});
                scene::Node& body = row.body;
                // Width kept on the right for the points and the action; the description ends
                // where it begins.
                constexpr float Side = 260;
                ui::Label& description = kit::Text(body, {.name = "Description",
                                                          .type = theme::Body,
                                                          .horizontal = text::HorizontalAlign::Left,
                                                          .rect = Span(0, Side, 0, 96)});
                // The bar stops 260 + 170 = 430 from the right edge. The progress text covers 260
                // to 420 from that edge, so 10 is left between them.
                kit::ProgressBarParts bar =
                    kit::ProgressBar(body, {.name = "Progress", .rect = Span(0, Side + 170, 128, 34)});
                ui::Label& progress = kit::Text(body, {.name = "ProgressText",
                                                       .type = theme::Caption,
                                                       .color = theme::TextMuted,
                                                       .horizontal = text::HorizontalAlign::Right,
                                                       .rect = RightBox(Side, 112, 160, 60)});
                ui::Label& points = kit::Text(body, {.name = "Points",
                                                     .type = theme::Value,
                                                     .color = theme::Stars,
                                                     .rect = RightBox(0, 0, Side - theme::Gap, 70)});
                // Shared by the collect button and the two state texts, one for each quest state.
                // It ends at 80 + 110 = 190, within the 250 - 2 * 24 = 202 of the body.
                const RectTransform::Settings action = RightBox(0, 80, Side - theme::Gap, 110);
                kit::ButtonParts collect = kit::Button(
                    body, {.name = "Collect", .style = kit::ButtonStyle::Claim, .label = "Collect", .rect = action});
                ui::Label& done = kit::Text(
                    body, {.name = "Done", .text = "Done", .type = theme::Value, .color = theme::Gain, .rect = action});
                ui::Label& going = kit::Text(body, {.name = "InProgress",
                                                    .text = "In progress",
                                                    .type = theme::Caption,
                                                    .color = theme::TextMuted,
                                                    .rect = action});
                // The doubled braces survive fmt::format as {0}, giving "+{0} <sprite
                // name=icon-star>". The text view fills that in later, so 40 points read as +40
                // followed by the star.
                return row.node.Add<BattlePassQuestPresenter>(
                    {.flyingIcons = assets.flyingIcons,
                     .pointIcon = {.sprite = PointSprite},
                     .rewardedPointTexts = {scene::Ref(
                         ViewOn(points, fmt::format("+{{0}} <sprite name={}>", PointSprite)))},
                     .collectButton = scene::Ref(collect.button),
                     .fulfillableStateObjects = {scene::Ref(going.GetNode())},
                     .collectibleStateObjects = {scene::Ref(collect.node)},
                     .collectedStateObjects = {scene::Ref(done.GetNode())},
                     .progressText = scene::Ref(ViewOn(progress, "{0} / {1}")),
                     .progress = scene::Ref(bar.bar),
                     .description = scene::Ref(ViewOn(description))});
            }};
}

// The view is added to the label's own node and counts down by itself. The page presenter
// therefore sets a time span only when the pass changes or a quest reset is reported.
ui_kit::TimeSpanView& TimeView(ui::Label& label, std::string format) {
    return label.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(label), .format = std::move(format)}, .autoTickDown = true});
}

}  // namespace

// Assembles the page from top to bottom and adds its main presenter last, once the nodes it refers
// to exist. The parts without a presenter of their own, such as the tabs and the two timers, are
// driven by that one.
BattlePassPagePresenter& BuildBattlePassPage(scene::Node& canvas, const BattlePassAssets& assets) {
    kit::PageParts page = kit::Page(canvas, {.name = "BattlePass", .title = "Battle Pass"});
    scene::Node& body = page.body;
    const float inset = theme::Margin;

    // The header: the reached level, the time left and the bar towards the next level.
    kit::PanelParts header =
        kit::Panel(body, {.name = "Header", .rect = Span(inset, inset, 0, HeaderHeight), .slideIn = false});
    ui::Label& level = kit::Text(header.body, {.name = "ReachedLevel",
                                               .type = theme::Heading,
                                               .horizontal = text::HorizontalAlign::Left,
                                               .rect = Box(0, 0, 460, 70)});
    ui::Label& endsIn = kit::Text(header.body, {.name = "EndsIn",
                                                .type = theme::Caption,
                                                .color = theme::TextMuted,
                                                .horizontal = text::HorizontalAlign::Right,
                                                .rect = RightBox(0, 10, 460, 56)});
    // Covers 90 to 130 from the top of the header's body; the texts about the next level start
    // below it.
    kit::ProgressBarParts bar = kit::ProgressBar(header.body, {.name = "PageProgress", .rect = Span(0, 0, 90, 40)});
    ui::Label& nextLevel = kit::Text(header.body, {.name = "NextLevel",
                                                   .type = theme::Caption,
                                                   .color = theme::TextMuted,
                                                   .horizontal = text::HorizontalAlign::Left,
                                                   .rect = Box(0, 140, 240, 50)});
    // What the next level pays on the free track, beside its number.
    scene::Node& nextReward = ui::AddChild(header.body, "NextReward", Box(250, 140, 260, 50));
    // Track index 0 is the free track. The item view shares the node's full area with nothing
    // else, so its size is set by the NextReward box alone.
    auto& nextRewardView = nextReward.Add<BattlePassLevelRewardPresenter>(
        {.battlePass = assets.battlePass,
         .rewardPresenter = RewardText(nextReward, assets, "Amount", RectTransform::Stretch()),
         .trackIndex = 0});
    // Starts switched on like any other node; the progress presenter receives it as the bonus icon
    // and controls it from there.
    ui::Image& bonus = Picture(header.body, "BonusReward", Box(0, 136, 60, 60), PointSprite, theme::Stars);
    ui::Label& points = kit::Text(header.body, {.name = "PagePoints",
                                                .type = theme::Caption,
                                                .horizontal = text::HorizontalAlign::Right,
                                                .rect = RightBox(0, 140, 380, 50)});
    // Quest points fly here.
    scene::Node& pointsTarget = ui::AddChild(header.body, "PointsTarget", RightBox(0, 100, 1, 1));
    // The key ties this target to the quest rows: Collect sends its burst under the same
    // PointsFlyingIconsKey. The target is a 1 by 1 node at the right end of the progress bar, 100
    // down and so within the bar's 90 to 130.
    auto& flying = pointsTarget.Add<flying_icons::FlyingIconsPresenter>(
        {.model = {.asset = assets.flyingIcons},
         .key = PointsFlyingIconsKey,
         .defaultIcon = {.sprite = PointSprite},
         .icons =
             {.sprite = PointSprite, .iconSize = {64, 64}, .burstSpeed = {400, 900}, .flightSeconds = {0.55f, 0.85f}},
         .projectSource = [canvas = scene::Ref(canvas)](Vec2 pixel) {
             // A burst's source arrives in window pixels and is converted to this canvas. If the
             // canvas is gone or the conversion has no result, the pixel position is used
             // unchanged.
             const std::optional<Vec2> point = canvas ? battle::PixelToCanvas(*canvas, pixel) : std::nullopt;
             return point.value_or(pixel);
         }});
    // Gets the flying icon presenter as well as the bar and the texts, so it must be added after
    // them. It sits on the body and stays active whichever tab is shown.
    body.Add<BattlePassPageProgressPresenter>({.model = {.asset = assets.battlePass},
                                               .nextLevelProgress = scene::Ref(bar.bar),
                                               .nextLevelProgressText = scene::Ref(ViewOn(points, "{0} / {1}")),
                                               .nextLevelText = scene::Ref(ViewOn(nextLevel, "Next: level {0}")),
                                               .nextLevelBonusRewardIcon = scene::Ref(bonus.GetNode()),
                                               .points = scene::Ref(flying),
                                               .nextLevelRewards = {scene::Ref(nextRewardView)}});

    // The tabs.
    const float tabsTop = HeaderHeight + theme::Gap;
    // The labels must stay in the order of PageTab, because the page presenter casts the selected
    // index straight to that enum.
    kit::TabsParts tabs = kit::Tabs(body, {.name = "BattlePassTabs",
                                           .labels = {"Rewards", "Daily", "Weekly"},
                                           .rect = Span(inset, inset, tabsTop, TabsHeight)});
    // Holds one dot per tab in strip order. The presenter settings below read entries 0, 1 and 2,
    // so at least three tabs are needed.
    std::vector<scene::Node*> dots;
    dots.reserve(tabs.tabs.size());
    for (scene::Node* tab : tabs.tabs) {
        dots.push_back(&kit::AlertDot(
            *tab, {.rect = RectTransform::At({1, 1}, {-18, -14}, {kit::AlertDotSize, kit::AlertDotSize})}));
    }

    // The rewards tab: the level rows, the repeatable reward and claim-all.
    const float contentTop = tabsTop + TabsHeight + theme::Gap;
    // Shares its area with the quest content created further down. The page presenter shows one of
    // the two at a time.
    scene::Node& main = ui::AddChild(body, "Rewards", RectTransform::Stretch(inset, 0, inset, contentTop));
    scene::Node& scrolling = ui::AddChild(main, "LevelList", RectTransform::Stretch(0, FooterHeight, 0, 0));
    // Cuts off rows that scroll past the list's area, so they do not cover the header or the
    // footer.
    scrolling.Add<ui::Mask>({});
    // Anchored and pivoted at the top, with a height of 0 that the layout then grows to fit the
    // rows. With the top pivot, a positive y moves the content up, which is what ScrollToLevel
    // sets.
    scene::Node& content = ui::AddChild(
        scrolling, "LevelListContent",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, 0}, .size = {0, 0}});
    const float rowSpacing = theme::Gap / 2;
    // The top padding and spacing must match the rowTopPadding and rowSpacing given to the page
    // presenter, or ScrollToLevel will miss the row it aims for. The bottom padding only adds room
    // after the last row.
    content.Add<ui::ColumnLayout>({.padding = {.top = 0, .bottom = theme::Gap},
                                   .spacing = rowSpacing,
                                   .childWidth = ui::ChildSize::Fill,
                                   .fitHeight = true});
    scrolling.Add<ui::ScrollView>({.content = scene::Ref(*ui::RectOf(content))});

    // Anchored to the bottom at a height of 200, which leaves the space below it for the claim-all
    // button.
    kit::PanelParts repeatable = kit::Panel(
        main,
        {.name = "RepeatableReward",
         .rect = {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 200}, .size = {0, 210}},
         .padding = 20,
         .slideIn = false});
    kit::Text(repeatable.body, {.name = "Caption",
                                .text = "Bonus reward",
                                .type = theme::Caption,
                                .color = theme::TextMuted,
                                .horizontal = text::HorizontalAlign::Left,
                                .rect = Box(0, 0, 400, 50)});
    ItemView::Settings bonusReward = RewardText(repeatable.body, assets, "Reward", Box(0, 50, 400, 70));
    // Ends at 120 + 50 = 170, exactly the 210 - 2 * 20 the panel's body offers, so a taller text
    // needs a taller panel.
    ui::Label& every = kit::Text(repeatable.body, {.name = "Every",
                                                   .type = theme::Caption,
                                                   .color = theme::TextMuted,
                                                   .horizontal = text::HorizontalAlign::Left,
                                                   .rect = Box(0, 120, 460, 50)});
    // Runs from 430 on the left, past the 400 wide reward text, to 250 from the right, where 30 is
    // left before the 220 wide claim button.
    kit::ProgressBarParts repeatBar =
        kit::ProgressBar(repeatable.body, {.name = "RepeatableProgress", .rect = Span(430, 250, 70, 34)});
    const RectTransform::Settings repeatAction = RightBox(0, 30, 220, 110);
    kit::ButtonParts claimRepeatable =
        kit::Button(repeatable.body,
                    {.name = "ClaimBonus", .style = kit::ButtonStyle::Claim, .label = "Claim", .rect = repeatAction});
    // Centred on the claim button it replaces: 75 + 35 = 110 from the right and 50 + 35 = 85 from
    // the top match the button's 220 / 2 and 30 + 110 / 2.
    ui::Image& repeatLock =
        Picture(repeatable.body, "BonusLocked", RightBox(75, 50, 70, 70), "icon-lock", theme::TextMuted);
    // The bonus reward settings are moved here, so bonusReward must not be used after this call.
    main.Add<BattlePassRepeatableRewardsPresenter>(
        {.model = {.asset = assets.battlePass},
         .flyingIcons = assets.flyingIcons,
         .progress = scene::Ref(repeatBar.bar),
         .claimButton = scene::Ref(claimRepeatable.button),
         .reward = std::move(bonusReward),
         .lockedIndicator = scene::Ref(repeatLock.GetNode()),
         .claimableIndicator = scene::Ref(claimRepeatable.node),
         .requiredProgressText = scene::Ref(ViewOn(every, "Every {0} points"))});

    kit::ButtonParts claimAll =
        kit::Button(main, {.name = "ClaimAll",
                           .style = kit::ButtonStyle::Claim,
                           .label = "Claim all",
                           .rect = RectTransform::At({0.5f, 0}, {0, theme::Margin}, {560, 150})});
    // A second component on the same node with its own reference to the pass. The palette switcher
    // is built from the button's look, so the face can change colour while the button itself stays
    // in place.
    main.Add<BattlePassPageClaimAllButton>(
        {.model = {.asset = assets.battlePass},
         .rewardsPopUp = assets.rewardsPopUp,
         .claimAllButton = scene::Ref(claimAll.button),
         .claimAllButtonColorPaletteSwitcher = kit::PaletteSwitcher(claimAll.look, kit::ButtonStyle::Claim)});

    // The quest tabs.
    scene::Node& questContent = ui::AddChild(body, "Quests", RectTransform::Stretch(inset, 0, inset, contentTop));
    // Both reset timers belong to the shared quest content, so they are visible on the daily and
    // the weekly tab alike.
    ui::Label& daily = kit::Text(questContent, {.name = "DailyReset",
                                                .type = theme::Caption,
                                                .color = theme::TextMuted,
                                                .horizontal = text::HorizontalAlign::Left,
                                                .rect = Box(0, 0, 600, 56)});
    ui::Label& weekly = kit::Text(questContent, {.name = "WeeklyReset",
                                                 .type = theme::Caption,
                                                 .color = theme::TextMuted,
                                                 .horizontal = text::HorizontalAlign::Right,
                                                 .rect = RightBox(0, 0, 600, 56)});
    // One list serves both quest tabs and is refilled on each switch. It begins 72 down, which
    // leaves 16 under the 56 high timers.
    scene::Node& questList = ui::AddChild(questContent, "QuestList", RectTransform::Stretch(0, 0, 0, 72));
    // Unlike the level list, this one has no mask or scroll view and does not grow with its rows;
    // it keeps the area stretched above.
    questList.Add<ui::ColumnLayout>({.spacing = rowSpacing, .childWidth = ui::ChildSize::Fill, .fitHeight = false});

    // Placed on the body and not on either content node, since it switches both of those on and
    // off itself. Its scroll settings repeat the values used by the level list's layout.
    return body.Add<BattlePassPagePresenter>({
        .model = {.asset = assets.battlePass},
        .events = assets.events,
        .questResetHandler = assets.questResetHandler,
        .levels = {.manager = assets.pooledViews,
                   .viewTemplate = LevelRowTemplate(assets),
                   .parent = scene::Ref(content)},
        .quests = {.manager = assets.pooledViews,
                   .viewTemplate = QuestRowTemplate(assets),
                   .parent = scene::Ref(questList)},
        .timeUntilInactive = scene::Ref(TimeView(endsIn, "Ends in {0}")),
        .levelText = scene::Ref(ViewOn(level, "Level {0}")),
        .scrollContent = scene::Ref(*ui::RectOf(content)),
        .scrollViewport = scene::Ref(*ui::RectOf(scrolling)),
        .rowTopPadding = 0,
        .rowSpacing = rowSpacing,
        .scrollYOffset = 0,
        .tabs = scene::Ref(tabs.strip),
        .mainContent = scene::Ref(main),
        .questContent = scene::Ref(questContent),
        .isAnyRewardClaimableIndicator = scene::Ref(*dots[0]),
        .isAnyDailyQuestClaimableIndicator = scene::Ref(*dots[1]),
        .isAnyWeeklyQuestClaimableIndicator = scene::Ref(*dots[2]),
        .dailyQuestsTimeLeft = scene::Ref(TimeView(daily, "Daily quests renew in {0}")),
        .weeklyQuestsTimeLeft = scene::Ref(TimeView(weekly, "Weekly in {0}")),
    });
}

// The builder keeps its own assets but only a reference to the UI system, which must therefore
// outlive the registration.
void RegisterBattlePassScenes(scene::SceneManager& scenes, ui::UiSystem& ui, BattlePassAssets assets) {
    scenes.Register(std::string(BattlePassPageName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot(std::string(BattlePassPageName));
        root.Add<scene_management::SceneRoot>();
        root.Add<ui_kit::SceneActiveHandler>({});
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PageSortingOrder});
        // The assets are passed by reference and not moved on, so the stored builder can be run
        // again with the same set.
        BuildBattlePassPage(root, assets);
    });
}

// Takes its settings by value because the flow key is moved out of them at the end, after the
// rectangle has been read.
scene::Node& BuildOpenBattlePassButton(scene::Node& parent, const BattlePassAssets& assets,
                                       OpenBattlePassButtonSettings settings) {
    kit::ButtonParts button = kit::Button(parent, {.name = "OpenBattlePass",
                                                   .style = kit::ButtonStyle::Neutral,
                                                   .label = "Pass",
                                                   .icon = PointSprite,
                                                   .rect = settings.rect});
    // The dot is a child of the button's node, so it disappears together with the button.
    scene::Node& dot = kit::AlertDot(button.node);
    // The loader passed here is the page's asset, which is how this button and the registered
    // scene are connected.
    button.node.Add<OpenBattlePassButtonPresenter>({.model = {.asset = assets.battlePass},
                                                    .sceneLoader = assets.page,
                                                    .button = scene::Ref(button.button),
                                                    .notificationIndicator = scene::Ref(dot)});
    // On the parent, so that it keeps following while the button is hidden.
    parent.Add<OpenBattlePassButtonActiveHandler>(
        {.events = assets.events,
         .battlePass = assets.battlePass,
         .onboardingFlows = assets.onboardingFlows,
         .signalBus = assets.signalBus,
         .battlePassButton = scene::Ref(button.node),
         .enableWhenFlowIsCompletedKey = std::move(settings.enableWhenFlowIsCompletedKey)});
    // Returns the button's node, whose active state is also changed by the handler on the parent;
    // a caller that toggles it would compete with that handler.
    return button.node;
}

}  // namespace px::presentation::battle_pass
