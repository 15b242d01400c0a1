/*
 * Builds the lucky draw page as a tree of nodes and wires it to the presenters that fill it; the
 * layout is fixed here and the live content comes later. Registration stores a builder, which
 * creates the root and its canvas when the scene is made and then calls the page function. One
 * slot count, taken from the board at that moment, sizes the prize grid, the odds pop-up and the
 * position of the buttons under the grid. Nodes are made before the presenter that refers to them,
 * so the page presenter is added last.
 */
#include "game/presentation/live_ops/lucky_draw_page_scene.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/scene_management/scene_root.h"
#include "common/ui/time_spans/time_span_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/ids/scene_ids.h"
#include "game/kit/art_sizes.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/live_ops/lucky_draw_entry_presenter.h"
#include "game/presentation/live_ops/lucky_draw_page_presenter.h"
#include "game/presentation/live_ops/lucky_draw_probabilities_presenter.h"

namespace px::presentation::live_ops {

namespace {

namespace theme = kit::theme;
namespace art = kit::art;
using kit::Row;
using ui::RectTransform;

// Over the game screen, under pop-ups.
constexpr int PageSortingOrder = 40;
// Used when no board has loaded by the time the page is built: two full rows of four.
constexpr size_t DefaultSlots = 8;
constexpr int Columns = 4;
constexpr float EntryHeight = 300;
constexpr float PrizeTop = 110;
constexpr float PrizeHeight = 420;
// The page is laid out downwards from the top, so resizing the prize panel moves the board and the
// buttons with it: 110 + 420 puts the board at 530 plus one padding.
constexpr float BoardTop = PrizeTop + PrizeHeight + theme::SheetPadding;
constexpr float ButtonHeight = 150;
// The step from one odds row to the next; the row itself is 12 shorter, which leaves the gap.
constexpr float ProbabilityRowHeight = 110;

// Only the value may be missing, `assets.luckyDraw` itself must not be null. No entries are added
// here after the build, so a board that arrives later with another count meets the entries already
// made.
size_t SlotCount(const LiveOpsAssets& assets) {
    const auto& board = assets.luckyDraw->Value();
    return board ? board->Config().items.size() : DefaultSlots;
}

// The outline, the face and the icon with the amount under it; the highlight and the claimed mark over them.
LuckyDrawEntryPresenter& BuildEntry(scene::Node& board, const LiveOpsAssets& assets, int32_t slot, int rows) {
    // Slots fill the grid left to right, then top to bottom: slot 5 is column 1 of row 1.
    const int column = slot % Columns;
    const int row = slot / Columns;
    const float width = 1.0f / Columns;
    // Needs at least one row, which holds because an entry is built only when there is a slot.
    const float height = 1.0f / static_cast<float>(rows);
    // Anchors are fractions of the board with y growing upwards, hence the `1 -` that puts row 0
    // at the top. Slot 5 of a two-row board spans x 0.25 to 0.5 and y 0 to 0.5; the negative size
    // then trims the cell so that neighbours do not touch.
    scene::Node& entry = ui::AddChild(board, fmt::format("LuckyDrawSlot{}", slot),
                                      {.anchorMin = {width * static_cast<float>(column), 1 - height * (row + 1)},
                                       .anchorMax = {width * static_cast<float>(column + 1), 1 - height * row},
                                       .size = {-theme::Gap, -theme::Gap}});
    // Negative insets push the highlight 28 past each edge of the cell, so it shows around the
    // outline, which reaches only 6 past.
    scene::Node& glow = ui::AddChild(entry, "Highlight", RectTransform::Stretch(-28, -28, -28, -28));
    glow.Add<ui::Image>({.sprite = "ui-card-selected", .sliceArtSize = art::CardHalo, .raycastTarget = false});
    // The same sprite is used twice, here 6 larger on each side than the base, which leaves a rim
    // that can be tinted apart from the base.
    ui::Image& outline = ui::AddChild(entry, "Outline", RectTransform::Stretch(-6, -6, -6, -6))
                             .Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = art::Card, .raycastTarget = false});
    ui::Image& base = ui::AddChild(entry, "Base", RectTransform::Stretch())
                          .Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = art::Card, .raycastTarget = false});
    scene::Node& face = ui::AddChild(entry, "Face", RectTransform::Stretch(8, 8, 8, 8));
    face.Add<ui::Image>(
        {.sprite = "ui-well", .color = Color{1, 1, 1, 0.55f}, .sliceArtSize = 40, .raycastTarget = false});
    scene::Node& iconNode = ui::AddChild(entry, "Icon", RectTransform::At({0.5f, 1}, {0, -32}, {160, 160}));
    ui::Image& icon = iconNode.Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});
    ui::Label& amount = kit::Text(entry, {.name = "Amount",
                                          .type = theme::Value,
                                          .rect = RectTransform::At({0.5f, 0}, {0, 30}, {200, 64}),
                                          .outline = 3});
    scene::Node& claimed = ui::AddChild(entry, "Claimed", RectTransform::Stretch());
    claimed.Add<ui::Image>({.sprite = "ui-well", .color = Color{1, 1, 1, 0.82f}, .sliceArtSize = 40});
    kit::Text(claimed, {.name = "ClaimedText", .text = "Claimed", .type = theme::Caption, .color = theme::Gain});
    // The icon and the amount are passed a second time, as the nodes to disable on a claim; the
    // outline, base and highlight are not in that list.
    return entry.Add<LuckyDrawEntryPresenter>(
        {.model = {.asset = assets.luckyDraw},
         .presentationProvider = assets.presentationProvider,
         .slotIndex = slot,
         .icon = scene::Ref(icon),
         .amount = scene::Ref(amount),
         .outline = scene::Ref(outline),
         .base = scene::Ref(base),
         .highlight = scene::Ref(glow),
         .claimedOverlay = scene::Ref(claimed),
         .disableOnClaimed = {scene::Ref(iconNode), scene::Ref(amount.GetNode())}});
}

// The chances of the next spin over the page, hidden until the odds button shows them.
scene::Node& BuildProbabilities(scene::Node& parent, const LiveOpsAssets& assets, size_t slots) {
    // A fixed 300 plus one step per row: eight slots give 300 + 880 = 1180. There is no cap, so a
    // longer board makes a taller pop-up.
    const float height = 300 + ProbabilityRowHeight * static_cast<float>(slots);
    kit::PopUpParts popUp = kit::PopUp(parent, {.name = "LuckyDrawOddsPopUp", .title = "Odds", .height = height});
    popUp.close.SetName("LuckyDrawOddsClose");
    std::vector<LuckyDrawProbabilityRow> rows;
    // Row i is not tied to slot i: the presenter sorts the chances and fills the rows from the
    // top. If eight rows were built and a board of six slots arrives, the last two are hidden;
    // with ten slots the two lowest chances get no row.
    for (size_t i = 0; i < slots; ++i) {
        const float top = ProbabilityRowHeight * static_cast<float>(i);
        scene::Node& row =
            ui::AddChild(popUp.body, fmt::format("LuckyDrawOdds{}", i), Row(top, ProbabilityRowHeight - 12));
        ui::Image& outline = ui::AddChild(row, "Outline", RectTransform::At({0, 0.5f}, {48, 0}, {96, 96}))
                                 .Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = art::Card});
        ui::Image& base = ui::AddChild(row, "Base", RectTransform::At({0, 0.5f}, {48, 0}, {84, 84}))
                              .Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = art::Card});
        ui::Image& icon = ui::AddChild(row, "Icon", RectTransform::At({0, 0.5f}, {48, 0}, {70, 70}))
                              .Add<ui::Image>({.preserveAspect = true});
        // The columns are placed by hand: the amount ends at 370 and the name runs from 380 to
        // 660, so widening one means moving the next.
        ui::Label& amount = kit::Text(row, {.name = "Amount",
                                            .type = theme::Value,
                                            .horizontal = text::HorizontalAlign::Left,
                                            .rect = kit::Box(170, 0, 200, ProbabilityRowHeight - 12)});
        ui::Label& name = kit::Text(row, {.name = "Name",
                                          .color = theme::TextMuted,
                                          .horizontal = text::HorizontalAlign::Left,
                                          .rect = kit::Box(380, 0, 280, ProbabilityRowHeight - 12)});
        ui::Label& chance = kit::Text(row, {.name = "Chance",
                                            .type = theme::Value,
                                            .color = theme::Selection,
                                            .horizontal = text::HorizontalAlign::Right,
                                            .rect = kit::RightBox(0, 0, 200, ProbabilityRowHeight - 12)});
        // Takes the same box as the chance, which works because the presenter never shows both on
        // one row.
        scene::Node& claimed = ui::AddChild(row, "Claimed", kit::RightBox(0, 0, 200, ProbabilityRowHeight - 12));
        kit::Text(claimed, {.name = "ClaimedText",
                            .text = "Claimed",
                            .type = theme::Caption,
                            .color = theme::Gain,
                            .horizontal = text::HorizontalAlign::Right});
        rows.push_back({.node = scene::Ref(row),
                        .icon = scene::Ref(icon),
                        .amount = scene::Ref(amount),
                        .name = scene::Ref(name),
                        .probability = scene::Ref(chance),
                        .outline = scene::Ref(outline),
                        .base = scene::Ref(base),
                        .claimedOverlay = scene::Ref(claimed)});
    }
    popUp.node.Add<LuckyDrawProbabilitiesPresenter>({.model = {.asset = assets.luckyDraw},
                                                     .presentationProvider = assets.presentationProvider,
                                                     .rows = std::move(rows),
                                                     .closeButton = scene::Ref(popUp.close.Get<ui::Button>())});
    // Hidden once it is complete. The close button deactivates this same node again, so the pop-up
    // is reused between openings and not rebuilt.
    popUp.node.SetActive(false);
    return popUp.node;
}

}  // namespace

void BuildLuckyDrawPage(scene::Node& parent, const LiveOpsAssets& assets) {
    // Taken once, so that the grid, the pop-up and the entry list agree on their length.
    const size_t slots = SlotCount(assets);
    // Rounds up, so a partly filled last row still gets its full height: 8 slots give 11 / 4 = 2
    // rows, 9 give 12 / 4 = 3, and none give 0.
    const int rows = static_cast<int>((slots + Columns - 1) / Columns);
    kit::PageParts page = kit::Page(parent, {.name = "LuckyDraw", .title = "Lucky Draw"});
    scene::Node& body =
        ui::AddChild(page.body, "LuckyDrawBody", RectTransform::Stretch(theme::Margin, 0, theme::Margin, 0));

    ui::Label& timeLeft = kit::Text(
        body, {.name = "LuckyDrawTimeLeft", .type = theme::Value, .color = theme::TextMuted, .rect = Row(0, 80)});
    // Sits on the label's own node and writes through that label. It is given no time here; the
    // page presenter receives it as `timeRemaining`.
    ui_kit::TimeSpanView& time = timeLeft.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(timeLeft), .format = "Ends in {0}"}, .autoTickDown = true});

    kit::PanelParts prize = kit::Panel(body, {.name = "LuckyDrawPrize", .rect = Row(PrizeTop, PrizeHeight)});
    kit::Text(prize.body, {.name = "LuckyDrawPrizeCaption",
                           .text = "Grand prize",
                           .type = theme::Heading,
                           .color = theme::Stars,
                           .rect = Row(0, 70)});
    scene::Node& glow =
        ui::AddChild(prize.body, "LuckyDrawPrizeGlow", RectTransform::At({0.5f, 0}, {0, -20}, {300, 300}));
    glow.Add<ui::Image>({.sprite = "fx-hero-rays",
                         .color = Color{1, 1, 1, 0.5f},
                         .preserveAspect = true,
                         .blend = render::BlendMode::Additive,
                         .raycastTarget = false});
    // Has no sprite yet; the page presenter receives it as the main reward's icon.
    ui::Image& mainReward =
        ui::AddChild(prize.body, "LuckyDrawPrizeIcon", RectTransform::At({0.5f, 0}, {0, 20}, {240, 240}))
            .Add<ui::Image>({.preserveAspect = true, .raycastTarget = false});

    const float boardHeight = EntryHeight * static_cast<float>(rows);
    scene::Node& board = ui::AddChild(body, "LuckyDrawBoard", Row(BoardTop, boardHeight));
    std::vector<scene::Ref<LuckyDrawEntryPresenter>> entries;
    entries.reserve(slots);
    // Entries are collected in slot order, so position n in the list is the presenter of slot n.
    for (size_t slot = 0; slot < slots; ++slot) {
        entries.emplace_back(BuildEntry(board, assets, static_cast<int32_t>(slot), rows));
    }

    // Follows the height of the board: two rows take 600, so the buttons start at 1130 plus two
    // paddings.
    const float buttonsTop = BoardTop + boardHeight + theme::SheetPadding;
    scene::Node& buttons = ui::AddChild(body, "LuckyDrawButtons", Row(buttonsTop, ButtonHeight));
    kit::ButtonParts odds = kit::Button(
        buttons,
        {.name = "LuckyDrawOdds", .label = "Odds", .rect = RectTransform::At({0, 0.5f}, {0, 0}, {300, ButtonHeight})});
    // The cost starts as a single space, and its label is handed to the page presenter as
    // `spinCost`.
    kit::ButtonParts spin = kit::Button(buttons, {.name = "LuckyDrawSpin",
                                                  .style = kit::ButtonStyle::Spend,
                                                  .label = "Spin",
                                                  .cost = " ",
                                                  .rect = RectTransform::At({1, 0.5f}, {0, 0}, {500, ButtonHeight})});
    // Shares the strip of the buttons, so the completion message adds no height to the page.
    scene::Node& done = ui::AddChild(body, "LuckyDrawComplete", Row(buttonsTop, ButtonHeight));
    done.Add<ui::Image>({.sprite = "ui-well", .sliceArtSize = 40});
    kit::Text(done, {.name = "LuckyDrawCompleteText",
                     .text = "Board complete! It fills again when the event restarts.",
                     .color = theme::Gain,
                     .rect = RectTransform::Stretch(theme::Gap, 0, theme::Gap, 0)});

    // Attached to `parent` beside the page and not inside its body, so the body's margins do not
    // apply to it.
    scene::Node& probabilities = BuildProbabilities(parent, assets, slots);

    page.node.Add<LuckyDrawPagePresenter>({.model = {.asset = assets.luckyDraw},
                                           .sceneLoader = assets.luckyDrawPage,
                                           .events = assets.events,
                                           .presentationProvider = assets.presentationProvider,
                                           .flyingIcons = assets.flyingIcons,
                                           .closeButtons = {scene::Ref(page.back.Get<ui::Button>())},
                                           .spinButton = scene::Ref(spin.button),
                                           .spinCost = scene::Ref(spin.cost),
                                           .probabilityButton = scene::Ref(odds.button),
                                           .probabilities = scene::Ref(probabilities),
                                           .timeRemaining = scene::Ref(time),
                                           .claimedAllRewardsView = scene::Ref(done),
                                           .mainRewardIcon = scene::Ref(mainReward),
                                           .itemEntries = std::move(entries)});
}

void RegisterLuckyDrawPage(scene::SceneManager& scenes, ui::UiSystem& ui, LiveOpsAssets assets) {
    // The builder owns its assets and passes them on by const reference, never moving them out, so
    // it can run again for another load of the scene. `ui` is only borrowed.
    scenes.Register(std::string(ids::SceneIds::Pages::LuckyDrawPage),
                    [&ui, assets = std::move(assets)](scene::Scene& scene) {
                        scene::Node& root = scene.CreateRoot(std::string(ids::SceneIds::Pages::LuckyDrawPage));
                        // The scene root goes on before the page is built, because the page
                        // expects one in its scene.
                        root.Add<scene_management::SceneRoot>();
                        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PageSortingOrder});
                        // The slot count is read in here, when the scene is created and not at
                        // registration, so a board loaded in between is used.
                        BuildLuckyDrawPage(root, assets);
                    });
}

}  // namespace px::presentation::live_ops
