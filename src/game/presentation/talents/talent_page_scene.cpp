/*
 * Builds the node hierarchy of the talent page and wires its components together. BuildTalentPage
 * lays out the header, the scrolling tree and the detail panel, then adds TalentPagePresenter with
 * references to them. Clusters and lines are not made there: the presenter gets ClusterView,
 * LineBackground and LineProgress as templates and calls them whenever it builds a tree. The parts
 * share state through the slots in TalentAssets; the tiles, the detail panel and the page
 * presenter all hold the same selectedTalent. RegisterTalentPage puts the page in a scene of its
 * own, and AddTalentNotificationDot hangs a dot on a button elsewhere.
 */
#include "game/presentation/talents/talent_page_scene.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/scene_management/page_back_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/scene_active_handler.h"
#include "common/ui/layout/center_aligned_grid_layout_group.h"
#include "common/ui/selectables/custom_button.h"
#include "common/views/composite_reactive_asset_reference_component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/alert_dot.h"
#include "game/kit/badge.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/panel.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"

namespace px::presentation::talents {

namespace {

namespace theme = kit::theme;
using kit::ViewOn;
using ui::RectTransform;

// Over the game screen, under pop-ups, as every page.
constexpr int PageSortingOrder = 40;
// The largest cluster has three talents; the dearest costs five.
constexpr int TalentSlots = 3;
constexpr int PointIcons = 5;
// Must stay below TalentTreeLayout::ClusterXStep: with a step of 480, neighbours in a row are 20
// apart.
constexpr float ClusterWidth = 460;
constexpr float HexSide = 136;
// The height holds the hexagon (136), a gap of 4, the point row (24) and the slider (14), 178 in
// all, which leaves 6 between points and slider.
constexpr Vec2 TileSize{160, 184};
// Five icons with gaps of 6 take 5 × 24 + 4 × 6 = 144, which fits both the 160 wide row of a tile
// and the 170 wide one of the detail panel.
constexpr float PipSide = 24;
constexpr float DetailHeight = 540;
constexpr float DetailIcon = 170;
// The space is a no-break one, so the icon and the amount cannot be split over two lines.
constexpr std::string_view CostFormat = "{sprite}\u00A0{amount}";

// What Hexagon hands back for wiring. The icons are in the order owned, open, closed, one for each
// look.
struct HexParts {
    scene::Node& node;
    std::vector<scene::Ref<ui::Image>> icons;
    scene::Ref<scene::Node> owned;
    scene::Ref<scene::Node> open;
    scene::Ref<scene::Node> closed;
};

// A talent's hexagon in its three looks: owned (violet, gold rim), open to unlock (navy, cyan rim) and not yet
// available (a silhouette); each with the talent's icon.
HexParts Hexagon(scene::Node& parent, std::string name, RectTransform::Settings rect) {
    scene::Node& node = ui::AddChild(parent, std::move(name), rect);
    std::vector<scene::Ref<ui::Image>> icons;
    // Adds one look as a child that fills the hexagon, with its own icon inset by 30 on each side:
    // 76 wide in a tile, 110 in the detail panel. The icon gets no sprite here; its image is
    // collected so that a presenter can reach it. Neither image takes raycasts, so presses are
    // left to the hexagon node.
    const auto look = [&](std::string_view lookName, std::string_view sprite, Color iconColor) -> scene::Node& {
        scene::Node& state = ui::AddChild(node, std::string(lookName), RectTransform::Stretch());
        state.Add<ui::Image>({.sprite = std::string(sprite), .preserveAspect = true, .raycastTarget = false});
        scene::Node& icon = ui::AddChild(state, "Icon", RectTransform::Stretch(30, 30, 30, 30));
        icons.emplace_back(icon.Add<ui::Image>({.color = iconColor, .preserveAspect = true, .raycastTarget = false}));
        return state;
    };
    // White leaves the icon's own colours as they are; the closed look tints it instead.
    scene::Node& owned = look("Owned", "ui-talent-hex-owned", Color::White());
    scene::Node& open = look("Open", "ui-talent-hex-open", Color::White());
    scene::Node& closed = look("Closed", "ui-talent-hex-closed", theme::Line.WithAlpha(0.7f));
    return {node, std::move(icons), scene::Ref(owned), scene::Ref(open), scene::Ref(closed)};
}

// A centred row of point icons, one for each singularity of the cost.
std::vector<scene::Ref<ui::Image>> PointRow(scene::Node& parent, std::string name, std::string_view sprite,
                                            RectTransform::Settings rect) {
    // Makes all PointIcons icons whatever the talent costs, since the talent is not known yet when
    // the row is built. The row layout places them, so their own positions are left at zero.
    scene::Node& row = ui::AddChild(parent, std::move(name), rect);
    row.Add<ui::RowLayout>({.spacing = 6, .childAlignment = ui::align::Center});
    std::vector<scene::Ref<ui::Image>> icons;
    for (int i = 0; i < PointIcons; ++i) {
        scene::Node& pip =
            ui::AddChild(row, fmt::format("Point{}", i), RectTransform::At({0, 0}, {0, 0}, {PipSide, PipSide}));
        icons.emplace_back(
            pip.Add<ui::Image>({.sprite = std::string(sprite), .preserveAspect = true, .raycastTarget = false}));
    }
    return icons;
}

// The wiring that tiles and the detail panel have in common. The open look goes under the locked
// objects, because a talent open to unlock is still locked; the closed look is the one for not
// available. Callers add their point icons, and the detail panel its texts, before the settings
// are moved into a component.
TalentInfoPresenter::Settings InfoOf(const TalentAssets& assets, HexParts& hex) {
    return {.talentCollectionController = assets.talents,
            .icons = hex.icons,
            .unlockedViewObjects = {hex.owned},
            .lockedViewObjects = {hex.open},
            .notAvailableViewObjects = {hex.closed}};
}

// One talent's tile: its hexagon (the select button), its cost in points and its unlock slider.
TalentView& TalentTile(scene::Node& parent, const TalentAssets& assets, int slot) {
    scene::Node& tile = ui::AddChild(parent, fmt::format("Tile{}", slot), RectTransform::At({0, 1}, {0, 0}, TileSize));
    // Made before the hexagon so that it lies behind it. It is 24 larger and raised by 12, so it
    // shows 12 on every side: from 12 above the hexagon's top to 148 below, against the hexagon's
    // 136.
    scene::Node& halo =
        ui::AddChild(tile, "Selected", RectTransform::At({0.5f, 1}, {0, 12}, {HexSide + 24, HexSide + 24}));
    halo.Add<ui::Image>({.sprite = "ui-talent-hex-selected", .preserveAspect = true, .raycastTarget = false});
    halo.SetActive(false);
    HexParts hex = Hexagon(tile, "Select", RectTransform::At({0.5f, 1}, {0, 0}, {HexSide, HexSide}));
    // An invisible surface for the button to be pressed on, needed because the images of the three
    // looks ignore raycasts.
    hex.node.Add<ui::Image>({.color = Color::Clear()});
    ui::Button& button = hex.node.Add<ui_kit::CustomButton>({});

    TalentInfoPresenter::Settings info = InfoOf(assets, hex);
    // Both point rows use this rect, so owned and open points appear in the same place, from 140
    // to 164 below the top of the tile.
    const RectTransform::Settings pips = RectTransform::At({0.5f, 1}, {0, -HexSide - 4}, {160, PipSide});
    info.unlockedTalentPointIcons = PointRow(tile, "OwnedPoints", "ui-talent-point-owned", pips);
    info.lockedTalentPointIcons = PointRow(tile, "OpenPoints", "ui-talent-point-open", pips);
    kit::ProgressBarParts slider =
        kit::ProgressBar(tile, {.name = "Unlocking", .rect = RectTransform::At({0.5f, 0}, {0, 0}, {120, 14})});

    auto& select = tile.Add<TalentSelectButtonPresenter>({.selectedTalent = assets.selectedTalent,
                                                          .unlockButton = scene::Ref(button),
                                                          .progressSlider = scene::Ref(slider.bar),
                                                          .selectedObjects = {scene::Ref(halo)}});
    auto& infoPresenter = tile.Add<TalentInfoPresenter>(std::move(info));
    // The cluster takes a single TalentView for each slot, so the select button and the info
    // presenter are gathered under one composite, and that is what is returned.
    return tile.Add<views::CompositeReactiveAssetReferenceComponent<TalentPtr>>(
        {.components = {scene::Ref<TalentView>(select), scene::Ref<TalentView>(infoPresenter)}});
}

// Builds a cluster with all its TalentSlots tiles, in slot order, before it is known which cluster
// it will show; the page presenter sets the model afterwards.
TalentClusterPresenter& ClusterView(scene::Node& parent, const TalentAssets& assets) {
    kit::PanelParts panel = kit::Panel(
        parent, {.name = "Cluster",
                 .rect = RectTransform::At({0.5f, 1}, {0, 0}, {ClusterWidth, TalentTreeLayout::ClusterXYSize}),
                 .padding = 12,
                 .slideIn = false});
    // Two columns need 160 + 40 + 160 = 360 of the width, and three tiles make two rows of 184,
    // 368 of the 400 height. With a padding of 12 above and below, 376 is left, so there is little
    // room for taller tiles.
    panel.body.Add<ui_kit::CenterAlignedGridLayoutGroup>({.cellSize = TileSize,
                                                          .spacing = {40, 0},
                                                          .constraint = ui::GridLayout::Constraint::FixedColumnCount,
                                                          .constraintCount = 2,
                                                          .childAlignment = ui::align::Center});
    std::vector<scene::Ref<TalentView>> slots;
    slots.reserve(TalentSlots);
    for (int i = 0; i < TalentSlots; ++i) slots.emplace_back(TalentTile(panel.body, assets, i));
    // Sits on the panel's outer node, not its body: the page presenter positions and destroys the
    // node this component is on, and that must be the whole panel.
    return panel.node.Add<TalentClusterPresenter>({.talentPresenters = std::move(slots)});
}

ui::RectTransform& LineBackground(scene::Node& parent) {
    // The 12 by 12 size is only a start; the page presenter sets size, pivot and position for each
    // line. The top-centre anchor stays and has to match that of the clusters, since both are
    // placed with the same coordinates.
    scene::Node& line = ui::AddChild(parent, "LineTrack", RectTransform::At({0.5f, 1}, {0, 0}, {12, 12}));
    line.Add<ui::Image>({.color = theme::Line.WithAlpha(0.45f), .raycastTarget = false});
    return *ui::RectOf(line);
}

ui::RectTransform& LineProgress(scene::Node& parent) {
    // Starts from the same rect as the track so that the two coincide once the page presenter has
    // given them equal geometry. This is the one whose length then follows the progress.
    scene::Node& line = ui::AddChild(parent, "LineFill", RectTransform::At({0.5f, 1}, {0, 0}, {12, 12}));
    line.Add<ui::Image>({.color = theme::Singularity, .blend = render::BlendMode::Additive, .raycastTarget = false});
    return *ui::RectOf(line);
}

// Plain references for use while the page is being built; BuildTalentPage wraps what it keeps in
// scene::Ref.
struct DetailParts {
    scene::Node& node;
    ui_kit::ActiveHandler& handler;
    ui::Button& close;
};

// Builds the panel at the bottom of the page for the selected talent. The anchors span the
// parent's width, so the negative width in the size is a deduction: one margin on each side. The
// tree is not resized for it.
DetailParts TalentDetail(scene::Node& parent, const TalentAssets& assets) {
    kit::PanelParts panel = kit::Panel(parent, {.name = "TalentDetail",
                                                .rect = {.anchorMin = {0, 0},
                                                         .anchorMax = {1, 0},
                                                         .pivot = {0.5f, 0},
                                                         .position = {0, theme::Margin},
                                                         .size = {-2 * theme::Margin, DetailHeight}}});
    scene::Node& body = panel.body;
    HexParts hex = Hexagon(body, "Icon", RectTransform::At({0, 1}, {0, 0}, {DetailIcon, DetailIcon}));
    TalentInfoPresenter::Settings info = InfoOf(assets, hex);
    // As in a tile, the two rows share one place, here 6 below the icon.
    info.unlockedTalentPointIcons = PointRow(body, "OwnedPoints", "ui-talent-point-owned",
                                             RectTransform::At({0, 1}, {0, -DetailIcon - 6}, {DetailIcon, PipSide}));
    info.lockedTalentPointIcons = PointRow(body, "OpenPoints", "ui-talent-point-open",
                                           RectTransform::At({0, 1}, {0, -DetailIcon - 6}, {DetailIcon, PipSide}));

    // Room kept free on the left for the icon and on the right for the close button. Both texts
    // span the full width by their anchors, so the sum is taken off their width.
    const float textLeft = DetailIcon + theme::Gap;
    const float textRight = theme::MinTouch + theme::Gap;
    ui::Label& name = kit::Text(body, {.name = "Name",
                                       .type = theme::Heading,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = {.anchorMin = {0, 1},
                                                .anchorMax = {1, 1},
                                                .pivot = {0, 1},
                                                .position = {textLeft, 0},
                                                .size = {-(textLeft + textRight), 70}}});
    // Begins 10 below the name, which is 70 high, and ends 210 below the top of the body.
    ui::Label& description = kit::Text(body, {.name = "Description",
                                              .type = theme::Body,
                                              .color = theme::TextMuted,
                                              .horizontal = text::HorizontalAlign::Left,
                                              .rect = {.anchorMin = {0, 1},
                                                       .anchorMax = {1, 1},
                                                       .pivot = {0, 1},
                                                       .position = {textLeft, -80},
                                                       .size = {-(textLeft + textRight), 130}}});
    info.names = {scene::Ref(ViewOn(name))};
    info.descriptions = {scene::Ref(ViewOn(description))};
    // Gets no talent slot of its own; it is passed below as a sub-presenter of the component that
    // has selectedTalent as its model.
    auto& infoPresenter = body.Add<TalentInfoPresenter>(std::move(info));

    kit::SymbolButtonParts close =
        kit::CloseButton(body, {.name = "CloseDetail", .rect = RectTransform::At({1, 1}, {0, 0}, {130, 130})});
    // The cost is a blank, not left out, because the cost label is wired up below; its text comes
    // from the cost presenter.
    kit::ButtonParts buy = kit::Button(
        body,
        {.name = "Unlock",
         .style = kit::ButtonStyle::Spend,
         .label = "Unlock",
         .cost = " ",
         .rect = {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 0}, .size = {0, 160}}});
    // Added next to the button's own label, so it takes the place of label and cost inside the
    // same button. The unlocked and locked object lists below name the two sides of that swap.
    ui::Label& owned =
        kit::Text(*buy.label->GetNode().Parent(), {.name = "TalentOwned",
                                                   .text = "Unlocked",
                                                   .type = theme::ButtonLabel,
                                                   .rect = RectTransform::At({0.5f, 0.5f}, {0, 0}, {0, 0})});
    panel.node.Add<TalentPageBottomDetailPresenter>(
        {.model = {.asset = assets.selectedTalent},
         .talentCollectionController = assets.talents,
         .subPresenters = {scene::Ref<TalentView>(infoPresenter)},
         .buyButton = scene::Ref(buy.button),
         .buyButtonColorPaletteSwitcher = kit::PaletteSwitcher(buy.look),
         .costPresenter = {.presentationProvider = assets.presentationProvider,
                           .texts = {{.format = std::string(CostFormat), .textView = scene::Ref(ViewOn(*buy.cost))}}},
         .unlockedObjects = {scene::Ref(owned.GetNode())},
         .lockedObjects = {scene::Ref(buy.label->GetNode()), scene::Ref(buy.cost->GetNode())}});
    // On the outer node, so that the page presenter shows and hides the panel as a whole.
    auto& handler = panel.node.Add<ui_kit::ActiveHandler>({});
    return {panel.node, handler, close.button};
}

}  // namespace

// Order matters here: the tree comes before the detail panel, which overlaps it, and the page
// presenter comes last, when everything it refers to exists.
TalentPageParts BuildTalentPage(scene::Node& canvas, const TalentAssets& assets) {
    kit::PageParts page = kit::Page(canvas, {.name = "Talents", .title = "Talents"});
    page.back.Add<scene_management::PageBackButton>(
        {.button = scene::Ref(page.back.Get<ui::Button>()), .pageSceneController = assets.pageSceneController});
    kit::BadgeParts owned = kit::Badge(
        *page.title.GetNode().Parent(),
        {.name = "Owned", .icon = "currency-singularity", .rect = RectTransform::At({1, 0.5f}, {0, 0}, {260, 96})});

    scene::Node& tree = ui::AddChild(page.body, "Tree", RectTransform::Stretch());
    // Gives the scroll view a surface to drag on where no cluster lies, without drawing anything.
    tree.Add<ui::Image>({.color = Color::Clear()});
    tree.Add<ui::Mask>({});
    // A starting size, equal to two clusters by four rows. GenerateTalentTree replaces it with the
    // size of the tree it has built.
    scene::Node& content = ui::AddChild(tree, "TreeContent", RectTransform::At({0.5f, 1}, {0, 0}, {560, 3160}));
    tree.Add<ui::ScrollView>({.content = scene::Ref(*ui::RectOf(content))});

    // The space above the first row.
    scene::Node& intro = ui::AddChild(content, "Intro", RectTransform::At({0.5f, 1}, {0, -40}, {900, 560}));
    // The intro ends 600 below the top of the content and the first row of clusters starts at 800,
    // so they do not meet. It is not among the presenter's tree nodes and thus stays when a tree
    // is taken down.
    ui::AddChild(intro, "Glow", RectTransform::At({0.5f, 1}, {0, 60}, {520, 520}))
        .Add<ui::Image>({.sprite = "ui-glow",
                         .color = theme::NebulaViolet.WithAlpha(0.6f),
                         .blend = render::BlendMode::Additive,
                         .raycastTarget = false});
    ui::AddChild(intro, "Emblem", RectTransform::At({0.5f, 1}, {0, -20}, {300, 300}))
        .Add<ui::Image>({.sprite = "currency-singularity", .preserveAspect = true, .raycastTarget = false});
    // Spans 380 to 540 below the top of the intro, which leaves 60 under the emblem.
    kit::Text(intro, {.name = "Hint",
                      .text = "Talents stay yours for good. Unlock the first of a cluster to open the others.",
                      .type = theme::Body,
                      .color = theme::TextMuted,
                      .rect = RectTransform::At({0.5f, 0}, {0, 20}, {820, 160})});

    // Stretched over the content so that both have the same top centre and lines and clusters
    // share coordinates. It is made before any cluster, which keeps the lines behind the panels.
    scene::Node& lines = ui::AddChild(content, "Lines", RectTransform::Stretch());
    DetailParts detail = TalentDetail(page.body, assets);

    auto& presenter = page.body.Add<TalentPagePresenter>({
        .model = {.asset = assets.talents},
        .selectedTalent = assets.selectedTalent,
        .playerInventory = assets.inventory,
        .talentScrollContent = scene::Ref(*ui::RectOf(content)),
        .talentInfoPresenterActiveHandler = scene::Ref(detail.handler),
        .infoPresenterCloseButton = scene::Ref(detail.close),
        .ownedSingularitiesText = scene::Ref(ViewOn(owned.value, "{0}")),
        .progressLineParent = scene::Ref(lines),
        .lineConnectionBackgroundTemplate = &LineBackground,
        .lineProgressConnectionTemplate = &LineProgress,
        .talentClusterPresenterTemplate = [assets](scene::Node& parent) -> TalentClusterPresenter& {
            // The lambda holds its own copy of the assets, since it is called long after this
            // function has returned. The copy shares the same slots, so new clusters see the same
            // talents and selection.
            return ClusterView(parent, assets);
        },
    });
    return {page.node, presenter};
}

// Only stores the callback; the page is built when the scene manager runs it. The assets are moved
// into the callback, but the UI system is held by reference and must outlive the registration.
void RegisterTalentPage(scene::SceneManager& scenes, ui::UiSystem& ui, TalentAssets assets) {
    scenes.Register(std::string(TalentPageName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot(std::string(TalentPageName));
        root.Add<scene_management::SceneRoot>();
        root.Add<ui_kit::SceneActiveHandler>({});
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PageSortingOrder});
        BuildTalentPage(root, assets);
    });
}

// Adds the dot to a button outside the page, with the same talent and inventory slots the page
// uses. The selection plays no part in it.
void AddTalentNotificationDot(scene::Node& button, const TalentAssets& assets, ui::RectTransform::Settings rect) {
    scene::Node& dot = kit::AlertDot(button, {.rect = rect});
    auto& handler = dot.Add<ui_kit::ActiveHandler>({});
    // Hidden from the start, so the dot does not show before its presenter has had a say.
    handler.SetActive(false, true, {});
    // Placed on the button, not on the dot, so that hiding the dot does not deactivate the node
    // its presenter lives on.
    button.Add<TalentNotificationDotPresenter>(
        {.model = {.asset = assets.talents}, .notificationDot = scene::Ref(handler), .inventory = assets.inventory});
}

}  // namespace px::presentation::talents
