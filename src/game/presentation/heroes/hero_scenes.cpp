/*
 * Builds the hero screens in code: the collection page, the recruit page, the detail pop-up, and
 * the hero card and showcase that they share. RegisterHeroScenes ties a builder to each scene
 * name; when run, it makes the root and canvas first and then fills them. The builders lay out
 * nodes with the kit and finish by adding a presenter that receives references to those nodes, so
 * the nodes must exist before it. Hero state is drawn by BuildingModifierHeroPresenter, while the
 * page presenters handle buttons and lists. The screens share one HeroAssets, so the hero selected
 * on the collection page is the one the pop-up shows.
 */
#include "game/presentation/heroes/hero_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/scene_management/load_scene_button.h"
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
#include "game/kit/badge.h"
#include "game/kit/button.h"
#include "game/kit/card.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/heroes/building_modifier_hero_collection_page_presenter.h"
#include "game/presentation/heroes/building_modifier_hero_detail_pop_up_presenter.h"
#include "game/presentation/heroes/building_modifier_hero_gacha_page_presenter.h"

namespace px::presentation::heroes {

namespace {

namespace theme = kit::theme;
using kit::Box;
using kit::Span;
using kit::ViewOn;
using ui::RectTransform;

// Pages over the game screen, under pop-ups; the hero pop-up over the pages.
constexpr int PageSortingOrder = 40;
constexpr int PopUpSortingOrder = 100;
// Places in a star row, whatever the hero's highest star level. The presenter hides the places at
// or above that level, so a hero with 3 stars at most shows three of the five.
constexpr int StarPips = 5;
// Card and grid cell both take their size from this pair, so the two cannot drift apart.
constexpr float CardWidth = 222;
constexpr float CardHeight = 300;
constexpr float ShowcaseHeight = 520;
constexpr float CaptionRow = 90;
// Both pages work out the space above their recruit button from this height, so a taller button
// moves the lists, the stage and the shard text up with it.
constexpr float RecruitHeight = 170;
constexpr int SparkCount = 12;

// Adds an image that keeps its sprite's proportions inside the rectangle. It is no raycast target,
// so a tap on the artwork goes through to the button or scroll view it decorates. The sprite may
// be left out when a presenter sets it later.
ui::Image& Picture(scene::Node& parent, std::string name, RectTransform::Settings rect, std::string sprite = {},
                   Color color = Color::White()) {
    scene::Node& node = ui::AddChild(parent, std::move(name), rect);
    return node.Add<ui::Image>(
        {.sprite = std::move(sprite), .color = color, .preserveAspect = true, .raycastTarget = false});
}

// Two parallel lists: entry i of both belongs to the same place in the row. The presenter shows at
// most one of the two, so their order must match the order on screen.
struct Pips {
    Nodes reached;
    Nodes notReached;
};

// A row of star pips centred in the rectangle: a gold star over a dim one in each place.
Pips StarRow(scene::Node& parent, RectTransform::Settings rect, float side) {
    scene::Node& row = ui::AddChild(parent, "Stars", rect);
    // The gap is a sixth of a star, so a row is 5 + 4/6 stars wide: 170 for a side of 30, and
    // about 249 for a side of 44.
    row.Add<ui::RowLayout>({.spacing = side / 6, .childAlignment = ui::align::Center});
    Pips pips;
    for (int i = 0; i < StarPips; ++i) {
        scene::Node& slot =
            ui::AddChild(row, fmt::format("Star{}", i), RectTransform::At({0, 0}, {0, 0}, {side, side}));
        // Added before the gold star so that it lies beneath it.
        pips.notReached.emplace_back(
            Picture(slot, "Empty", RectTransform::Stretch(), "icon-star-empty", theme::TextMuted).GetNode());
        pips.reached.emplace_back(Picture(slot, "Reached", RectTransform::Stretch(), "icon-star").GetNode());
    }
    return pips;
}

// The portrait on rays of the rarity's colour, with its silhouette in the same place for a locked hero.
struct Portrait {
    // References to components owned by the scene nodes; the struct is meant for wiring up a
    // presenter right after the build, not for keeping.
    ui::Image& rays;
    ui::Image& unlocked;
    ui::Image& locked;
};

// Rays come first and so lie behind. Face and silhouette share one rectangle and start without a
// sprite; the presenter sets both sprites. The caller must list the face under unlockedObjects and
// the silhouette under lockedObjects, or both would show at once.
Portrait PortraitOn(scene::Node& parent, RectTransform::Settings rect) {
    scene::Node& node = ui::AddChild(parent, "Portrait", rect);
    ui::Image& rays = Picture(node, "Rays", RectTransform::Stretch(), "fx-hero-rays");
    ui::Image& unlocked = Picture(node, "Face", RectTransform::Stretch(6, 0, 6, 12));
    ui::Image& locked = Picture(node, "Silhouette", RectTransform::Stretch(6, 0, 6, 12));
    return {rays, unlocked, locked};
}

// Builds one listed hero for a pooled list: a card whose tap selects the hero and opens its pop-up.
views::ViewTemplate<HeroPresenterBase> CollectionEntryTemplate(const HeroAssets& assets) {
    // The build function is kept and run later, when a list needs a view, so it captures the
    // assets by value; a reference could outlive the page builder's argument.
    return {.name = "HeroEntry", .build = [assets](scene::Node& parent) -> HeroPresenterBase& {
                HeroCardParts card =
                    HeroCard(parent, assets,
                             {.name = "HeroEntry", .rect = RectTransform::At({0, 1}, {0, 0}, {CardWidth, CardHeight})});
                // The entry presenter is what the list receives. It gets the card's own presenter
                // as a sub-presenter, because that one has no model asset from which to take a
                // hero.
                return card.node.Add<BuildingModifierHeroCollectionEntryPresenter>(
                    {.detailPopUpLoader = assets.detailPopUp,
                     .selectedHero = assets.selectedHero,
                     .subPresenters = {scene::Ref<HeroPresenterBase>(card.presenter)},
                     .selectButton = scene::Ref(card.button)});
            }};
}

// Starts one card high; fitHeight then lets the grid follow its number of rows, and the column
// around it moves the sections below accordingly.
scene::Node& HeroGrid(scene::Node& parent, std::string name) {
    scene::Node& grid = ui::AddChild(parent, std::move(name), Span(0, 0, 0, CardHeight));
    grid.Add<ui::GridLayout>({.cellSize = {CardWidth, CardHeight},
                              .spacing = {20, theme::Gap},
                              .childAlignment = ui::align::UpperLeft,
                              .fitHeight = true});
    return grid;
}

ui::Label& Caption(scene::Node& parent, std::string name, std::string text, RectTransform::Settings rect) {
    return kit::Text(parent, {.name = std::move(name),
                              .text = std::move(text),
                              .type = theme::Heading,
                              .color = theme::TextMuted,
                              .horizontal = text::HorizontalAlign::Left,
                              .rect = rect});
}

// Anchored and pivoted on the middle of the bar's right edge, so it stays at that edge whatever
// the bar's width.
kit::BadgeParts GemBadge(scene::Node& bar) {
    return kit::Badge(bar, {.name = "Gems",
                            .icon = "currency-hard",
                            .rect = {.anchorMin = {1, 0.5f},
                                     .anchorMax = {1, 0.5f},
                                     .pivot = {1, 0.5f},
                                     .position = {0, 0},
                                     .size = {300, 88}}});
}

// Gives a new scene its single root with the canvas on it. It has to run before a page builder,
// which is handed scene.Roots().front(). Higher sorting orders draw on top, so the pop-up at 100
// covers a page at 40. The collection page alone passes kept as true and gets the
// SceneActiveHandler.
void AsPageScene(scene::Scene& scene, ui::UiSystem& ui, std::string_view name, int sortingOrder, bool kept) {
    scene::Node& root = scene.CreateRoot(std::string(name));
    root.Add<scene_management::SceneRoot>();
    if (kept) root.Add<ui_kit::SceneActiveHandler>({});
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = sortingOrder});
}

}  // namespace

// Builds a card from its size, so settings.rect must carry a real width and height rather than
// margins of a stretched rectangle. The caller gets the presenter to hand a hero to, the button to
// react to and the halo to switch; none of these is wired up here.
HeroCardParts HeroCard(scene::Node& parent, const HeroAssets& assets, HeroCardSettings settings) {
    const Vec2 size = settings.rect.size;
    kit::CardParts card = kit::Card(parent, {.name = std::move(settings.name), .rect = settings.rect});
    scene::Node& content = card.content;
    // The portrait fills the width; the name and the pips share what is left below it.
    const float side = std::min(size.x - 24, size.y - 110);
    // Five pips and their gaps take about 5.67 pip widths, so a sixth of the inner width always
    // fits. A card of 222 by 300 gives a portrait side of min(198, 190) = 190 and a pip of min(30,
    // 33) = 30.
    const float pip = std::min(30.0f, (size.x - 24) / 6);
    Portrait portrait = PortraitOn(content, RectTransform::At({0.5f, 1}, {0, -12}, {side, side}));

    // Holds what makes sense for an owned hero, the level and the stars. The presenter switches
    // the whole node, so a new part for owned heroes needs no further wiring when placed here.
    scene::Node& unlocked = ui::AddChild(content, "Unlocked", RectTransform::Stretch());
    ui::Label& name = kit::Text(content, {.name = "Name", .type = theme::Caption, .rect = Span(2, 2, side + 14, 44)});
    // Lies over the lower edge of the portrait: with a side of 190 the portrait ends at 12 + 190 =
    // 202, and the pill runs from 156 to 156 + 46 = 202.
    scene::Node& levelPill =
        ui::AddChild(unlocked, "LevelPill", RectTransform::At({0.5f, 1}, {0, -(side - 34)}, {120, 46}));
    levelPill.Add<ui::Image>({.sprite = "ui-pill",
                              .sliceArtSize = kit::art::LengthOnlySlice(kit::art::PillWidth, kit::art::PillHeight, 46),
                              .raycastTarget = false});
    ui::Label& level = kit::Text(levelPill, {.name = "Level", .type = theme::Caption});
    Pips pips = StarRow(unlocked, Span(8, 8, side + 60, pip), pip);

    scene::Node& locked = ui::AddChild(content, "Locked", RectTransform::Stretch());
    Picture(locked, "Padlock", Box(14, 14, 44, 44), "icon-lock", theme::TextMuted);
    // The rarity is named in words for locked heroes only, in the space below the name where an
    // owned hero has its pips; the rays carry its colour in both states.
    ui::Label& rarity =
        kit::Text(locked, {.name = "Rarity", .type = theme::Caption, .rect = Span(2, 2, side + 54, 40)});

    // Looked up by name within the kit's card, as is the Alert node below, so renaming either in
    // the kit must be matched here. The halo starts off and is left to the caller; the alert
    // follows the presenter.
    scene::Node& selected = *card.node.FindDescendant("Halo");
    selected.SetActive(false);
    // On the content, so that the card's node holds only the presenter a list hands its hero to.
    auto& presenter = content.Add<BuildingModifierHeroPresenter>({
        .rarityConfigs = assets.rarities,
        .buildings = assets.ships,
        .inventory = assets.inventory,
        .displayNameText = {ViewOn(name)},
        .rarityText = {ViewOn(rarity)},
        .unlockedImage = {scene::Ref(portrait.unlocked)},
        .lockedImage = {scene::Ref(portrait.locked)},
        .levelText = {ViewOn(level, "Lv {0}")},
        .rarityColorGraphics = {scene::Ref<ui::Graphic>(portrait.rays), scene::Ref<ui::Graphic>(rarity)},
        .starLevelReachedIndicators = std::move(pips.reached),
        .starLevelNotReachedIndicators = std::move(pips.notReached),
        .unlockedObjects = {scene::Ref(unlocked), scene::Ref(portrait.unlocked.GetNode())},
        .lockedObjects = {scene::Ref(locked), scene::Ref(portrait.locked.GetNode())},
        .canLevelUpOrStarUpIndicator = scene::Ref(*card.node.FindDescendant("Alert")),
    });
    return {card.node, card.button, presenter, selected};
}

// Builds the large panel for one hero: portrait on the left, texts to its right. The hero comes
// from settings.model when that names an asset, as in the pop-up, or from the owner of the
// returned presenter, as on the collection page.
BuildingModifierHeroPresenter& HeroShowcase(scene::Node& parent, const HeroAssets& assets,
                                            HeroShowcaseSettings settings) {
    kit::PanelParts panel =
        kit::Panel(parent, {.name = std::move(settings.name), .rect = settings.rect, .slideIn = false});
    scene::Node& body = panel.body;
    const float side = settings.portrait;
    Portrait portrait = PortraitOn(
        body,
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {0, 0}, .size = {side, side}});
    // The text column begins one gap after the portrait; the rows below start from this value, so
    // a larger portrait narrows the column instead of running into it.
    const float left = side + theme::Gap;
    scene::Node& unlocked = ui::AddChild(body, "Unlocked", RectTransform::Stretch());
    scene::Node& locked = ui::AddChild(body, "Locked", RectTransform::Stretch());

    ui::Label& rarity = kit::Text(body, {.name = "Rarity",
                                         .type = theme::Caption,
                                         .horizontal = text::HorizontalAlign::Left,
                                         .rect = Span(left, 0, 0, 44)});
    ui::Label& name = kit::Text(body, {.name = "HeroName",
                                       .type = theme::Title,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(left, 0, 44, 82)});
    // The width leaves 8 between stars of 44, making 252; the row itself needs about 249. The
    // level text starts one gap after the same 252, so both expressions must change together.
    Pips pips = StarRow(unlocked, Box(left, 132, 5 * 44 + 4 * 8, 44), 44);
    ui::Label& level = kit::Text(unlocked, {.name = "HeroLevel",
                                            .type = theme::Value,
                                            .horizontal = text::HorizontalAlign::Left,
                                            .rect = Span(left + 5 * 44 + 4 * 8 + theme::Gap, 0, 128, 52)});
    ui::Label& ship = kit::Text(body, {.name = "Ship",
                                       .type = theme::Caption,
                                       .color = theme::TextMuted,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(left, 0, 186, 44)});
    ui::Label& stat = kit::Text(body, {.name = "Stat",
                                       .type = theme::Body,
                                       .color = theme::Gain,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(left, 0, 232, 86)});
    // Three texts share the row at 320, and the nesting picks one. An owned hero below the highest
    // star level shows its shards, one at that level shows MaxStars, and a locked hero shows
    // LockedNote, since the other two sit under the unlocked node.
    ui::Label& shards = kit::Text(unlocked, {.name = "Shards",
                                             .type = theme::Caption,
                                             .color = theme::Selection,
                                             .horizontal = text::HorizontalAlign::Left,
                                             .rect = Span(left, 0, 320, 44)});
    scene::Node& maxStars = ui::AddChild(unlocked, "MaxStars", Span(left, 0, 320, 44));
    kit::Text(maxStars, {.name = "MaxStarsText",
                         .text = "Highest star level",
                         .type = theme::Caption,
                         .color = theme::Stars,
                         .horizontal = text::HorizontalAlign::Left});
    kit::Text(locked, {.name = "LockedNote",
                       .text = "Recruit to unlock",
                       .type = theme::Caption,
                       .color = theme::TextMuted,
                       .horizontal = text::HorizontalAlign::Left,
                       .rect = Span(left, 0, 320, 44)});
    // The caller's texts join the panel's own, so a title elsewhere shows the same name without a
    // presenter of its own.
    TextViews names{ViewOn(name)};
    names.insert(names.end(), settings.moreNames.begin(), settings.moreNames.end());
    // Extended in the same way, which lets a note outside the panel appear together with the
    // panel's own highest-star text.
    Nodes maxStarObjects{scene::Ref(maxStars)};
    maxStarObjects.insert(maxStarObjects.end(), settings.moreMaxStarLevelObjects.begin(),
                          settings.moreMaxStarLevelObjects.end());
    // Settings left out, such as starLevelText, stay empty and draw nothing. The number after a
    // format is its count of arguments; the shard text takes two, which the presenter writes in
    // separate calls.
    return panel.node.Add<BuildingModifierHeroPresenter>({
        .model = std::move(settings.model),
        .rarityConfigs = assets.rarities,
        .buildings = assets.ships,
        .inventory = assets.inventory,
        .displayNameText = std::move(names),
        .rarityText = {ViewOn(rarity)},
        .unlockedImage = {scene::Ref(portrait.unlocked)},
        .lockedImage = {scene::Ref(portrait.locked)},
        .levelText = {ViewOn(level, "Level {0}")},
        .buildingNameText = {ViewOn(ship, "<sprite name=icon-heroes> {0}")},
        .statText = {ViewOn(stat)},
        .rarityColorGraphics = {scene::Ref<ui::Graphic>(portrait.rays), scene::Ref<ui::Graphic>(rarity)},
        .starLevelReachedIndicators = std::move(pips.reached),
        .starLevelNotReachedIndicators = std::move(pips.notReached),
        .unlockedObjects = {scene::Ref(unlocked), scene::Ref(portrait.unlocked.GetNode())},
        .lockedObjects = {scene::Ref(locked), scene::Ref(portrait.locked.GetNode())},
        .notMaxStarLevelObjects = {scene::Ref(shards.GetNode())},
        .maxStarLevelObjects = std::move(maxStarObjects),
        .shardsOwnedRequiredText = {ViewOn(shards, "Hero shards {0} / {1}", 2)},
    });
}

// Stacks the showcase on top, two scrolling lists in the middle and the recruit button at the
// bottom. The page presenter gets the parts at the end and works with them from there.
void BuildHeroCollectionPage(scene::Node& canvas, const HeroAssets& assets) {
    kit::PageParts page = kit::Page(canvas, {.name = "Heroes", .title = "Heroes"});
    // Placed in the node that holds the title, so the gems appear in the page's title bar and not
    // in its body.
    kit::BadgeParts gems = GemBadge(*page.title.GetNode().Parent());
    scene::Node& body = page.body;
    const float inset = theme::Margin;

    // Gets no model asset; the page presenter receives it as selectedHeroPresenter.
    BuildingModifierHeroPresenter& showcase = HeroShowcase(
        body, assets, {.name = "SelectedHero", .rect = Span(inset, inset, 0, ShowcaseHeight), .portrait = 360});

    // The lists scroll between the showcase and the recruit button.
    const float listsTop = ShowcaseHeight + theme::Gap;
    // The viewport. Its bottom margin adds up the button's height, the margin beneath it and a
    // gap, and its top margin is the showcase plus a gap. The mask cuts off cards scrolled beyond
    // these edges.
    scene::Node& scrolling = ui::AddChild(
        body, "HeroLists", RectTransform::Stretch(inset, RecruitHeight + theme::Margin + theme::Gap, inset, listsTop));
    scrolling.Add<ui::Mask>({});
    // Pinned to the viewport's top edge with its pivot there, so the content grows downwards as
    // the column layout fits its height, and the first header stays at the top.
    scene::Node& content = ui::AddChild(
        scrolling, "HeroListsContent",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, 0}, .size = {0, 0}});
    content.Add<ui::ColumnLayout>({.padding = {.top = theme::Gap / 2, .bottom = theme::Gap},
                                   .spacing = theme::Gap / 2,
                                   .childWidth = ui::ChildSize::Fill,
                                   .fitHeight = true});

    // The column places its children in the order they are added: unlocked header, empty-list
    // note, unlocked grid, locked header, locked grid. Moving one of these blocks moves it on
    // screen.
    scene::Node& unlockedHeader = ui::AddChild(content, "UnlockedHeader", Span(0, 0, 0, CaptionRow));
    Caption(unlockedHeader, "UnlockedCaption", "Unlocked", RectTransform::Stretch(0, 0, 300, 0));
    kit::ButtonParts filter = kit::Button(unlockedHeader, {.name = "HeroFilter",
                                                           .style = kit::ButtonStyle::Neutral,
                                                           .label = "All",
                                                           .rect = {.anchorMin = {1, 0.5f},
                                                                    .anchorMax = {1, 0.5f},
                                                                    .pivot = {1, 0.5f},
                                                                    .position = {0, 0},
                                                                    .size = {380, 90}}});
    ui::Label& noUnlocked = kit::Text(content, {.name = "NoUnlockedHeroes",
                                                .text = "Recruit to meet your first hero",
                                                .type = theme::Body,
                                                .color = theme::TextMuted,
                                                .rect = Span(0, 0, 0, 70)});
    scene::Node& unlockedGrid = HeroGrid(content, "UnlockedHeroes");
    scene::Node& lockedHeader = ui::AddChild(content, "LockedHeader", Span(0, 0, 0, CaptionRow));
    Caption(lockedHeader, "LockedCaption", "Locked", RectTransform::Stretch());
    scene::Node& lockedGrid = HeroGrid(content, "LockedHeroes");
    scrolling.Add<ui::ScrollView>({.content = scene::Ref(*ui::RectOf(content))});

    // The cost begins as a single space; its label is passed on below as gachaRecruitButtonText,
    // whose format takes three arguments.
    kit::ButtonParts recruit =
        kit::Button(body, {.name = "Recruit",
                           .style = kit::ButtonStyle::Spend,
                           .label = "Recruit",
                           .cost = " ",
                           .rect = RectTransform::At({0.5f, 0}, {0, theme::Margin}, {620, RecruitHeight})});
    // One template serves both lists, since the card itself switches between its locked and
    // unlocked look. The lists differ in the parent under which their cards are placed.
    const auto views = views::ViewTemplate<HeroPresenterBase>(CollectionEntryTemplate(assets));
    body.Add<BuildingModifierHeroCollectionPagePresenter>({
        .model = {.asset = assets.collection},
        .assets = assets,
        .filterButton = scene::Ref(filter.button),
        .filterButtonText = ViewOn(*filter.label),
        .hardCurrencyOwnedText = ViewOn(gems.value),
        .selectedHeroPresenter = scene::Ref<HeroPresenterBase>(showcase),
        .closeButtons = {scene::Ref(page.back.Get<ui::Button>())},
        .gachaRecruitButton = scene::Ref(recruit.button),
        .gachaRecruitButtonText = ViewOn(*recruit.cost, "{0} {1} / {2}", 3),
        .gachaButtonPalette = kit::PaletteSwitcher(recruit.look),
        .unlockedHeroes = {.manager = assets.pooledViews, .viewTemplate = views, .parent = scene::Ref(unlockedGrid)},
        .lockedHeroes = {.manager = assets.pooledViews, .viewTemplate = views, .parent = scene::Ref(lockedGrid)},
        .lockedHeader = scene::Ref(lockedHeader),
        .noUnlockedHeroes = scene::Ref(noUnlocked.GetNode()),
    });
}

// Builds the recruit page: a stage for the reveal, with the shard text and the recruit button
// beneath it. Light, hint and hero share one centre, 120 above the middle of the stage, so a
// change to that offset has to be made in all three.
void BuildHeroGachaPage(scene::Node& canvas, const HeroAssets& assets) {
    kit::PageParts page = kit::Page(canvas, {.name = "HeroRecruit", .title = "Recruit"});
    scene::Node& body = page.body;

    // The reveal stands in the middle of the space above the recruit button.
    scene::Node& stage =
        ui::AddChild(body, "Stage", RectTransform::Stretch(0, RecruitHeight + 2 * theme::Margin + 150, 0, 0));
    // A point without size: rays, glow and sparks are centred on it, and it carries the burst that
    // receives them. It is added before the hero, so the light lies behind the hero.
    scene::Node& light = ui::AddChild(stage, "RevealLight", RectTransform::At({0.5f, 0.5f}, {0, 120}, {0, 0}));
    ui::Image& glow =
        Picture(light, "Glow", RectTransform::At({0.5f, 0.5f}, {0, 0}, {1500, 1500}), "ui-glow", theme::NebulaPink);
    // Repeats the tint at half opacity, replacing the opaque one set when the picture was made.
    glow.SetColor(theme::NebulaPink.WithAlpha(0.5f));
    ui::Image& rays =
        Picture(light, "Rays", RectTransform::At({0.5f, 0.5f}, {0, 0}, {1300, 1300}), "fx-hero-rays", theme::Stars);
    std::vector<scene::Ref<ui::Image>> sparks;
    sparks.reserve(SparkCount);
    for (int i = 0; i < SparkCount; ++i) {
        sparks.emplace_back(Picture(light, fmt::format("Spark{}", i), RectTransform::At({0.5f, 0.5f}, {0, 0}, {72, 72}),
                                    "fx-glint", theme::Stars));
    }
    // The hint stands where the hero will be until the first reveal.
    ui::Label& hint = kit::Text(stage, {.name = "RecruitHint",
                                        .text = "Each recruit brings one hero shard",
                                        .type = theme::Body,
                                        .color = theme::TextMuted,
                                        .rect = RectTransform::At({0.5f, 0.5f}, {0, 120}, {900, 60})});
    // The hint is handed over as the burst's idle node, so the burst must be added after it.
    auto& burst = light.Add<HeroRevealBurst>(
        {.rays = scene::Ref(rays), .glow = scene::Ref(glow), .sparks = sparks, .idle = scene::Ref(hint.GetNode())});

    // The rows fit the height of 800: portrait to 560, name to 650, rarity to 706, stars from 716
    // to 772.
    scene::Node& heroNode = ui::AddChild(stage, "RevealedHero", RectTransform::At({0.5f, 0.5f}, {0, 120}, {560, 800}));
    Portrait portrait = PortraitOn(heroNode, Box(0, 0, 560, 560));
    // The negative margins widen the text by 200 on both sides, from 560 to 960, so that long
    // names have room beyond the portrait.
    ui::Label& name =
        kit::Text(heroNode, {.name = "RevealedName", .type = theme::Title, .rect = Span(-200, -200, 560, 90)});
    ui::Label& rarity =
        kit::Text(heroNode, {.name = "RevealedRarity", .type = theme::Value, .rect = Span(-200, -200, 650, 56)});
    Pips pips = StarRow(heroNode, Span(0, 0, 716, 56), 56);
    // Like the card's presenter it has no model asset; the page presenter receives it as
    // heroDetailPresenter. No level or alert is listed, so a reveal shows name, rarity, stars and
    // portrait.
    auto& revealed = heroNode.Add<BuildingModifierHeroPresenter>({
        .rarityConfigs = assets.rarities,
        .buildings = assets.ships,
        .inventory = assets.inventory,
        .displayNameText = {ViewOn(name)},
        .rarityText = {ViewOn(rarity)},
        .unlockedImage = {scene::Ref(portrait.unlocked)},
        .lockedImage = {scene::Ref(portrait.locked)},
        .rarityColorGraphics = {scene::Ref<ui::Graphic>(portrait.rays), scene::Ref<ui::Graphic>(rarity)},
        .starLevelReachedIndicators = std::move(pips.reached),
        .starLevelNotReachedIndicators = std::move(pips.notReached),
        .unlockedObjects = {scene::Ref(portrait.unlocked.GetNode())},
        .lockedObjects = {scene::Ref(portrait.locked.GetNode())},
    });
    heroNode.Add<BuildingModifierHeroGachaRevealAnimation>({});
    // Hidden once its components are in place, which leaves the hint alone at this spot when the
    // page opens.
    heroNode.SetActive(false);

    ui::Label& shards = kit::Text(body, {.name = "ShardChange",
                                         .type = theme::Value,
                                         .color = theme::Selection,
                                         .rect = Span(theme::Margin, theme::Margin, 0, 60)});
    // Span hangs a text from the top edge. These three calls move its anchors and pivot to the
    // bottom edge and lift it above the recruit button, so it keeps its distance to the button on
    // screens of different heights.
    ui::RectOf(shards.GetNode())->SetAnchors({0, 0}, {1, 0});
    ui::RectOf(shards.GetNode())->SetPivot({0.5f, 0});
    ui::RectOf(shards.GetNode())->SetAnchoredPosition({0, RecruitHeight + 2 * theme::Margin + 40});
    kit::ButtonParts recruit =
        kit::Button(body, {.name = "RecruitAgain",
                           .style = kit::ButtonStyle::Spend,
                           .label = "Recruit",
                           .cost = " ",
                           .rect = RectTransform::At({0.5f, 0}, {0, theme::Margin}, {620, RecruitHeight})});
    // Added after the parts it refers to. Recruit button, back button and shard text are listed
    // together as the objects to disable while the animation runs, so a new control that must not
    // be tapped during a reveal belongs in that list.
    body.Add<BuildingModifierHeroGachaPagePresenter>({
        .model = {.asset = assets.gacha},
        .assets = assets,
        .closeButtons = {scene::Ref(page.back.Get<ui::Button>())},
        .heroDetailPresenter = scene::Ref<HeroPresenterBase>(revealed),
        .heroShardChangeText = ViewOn(shards, "Hero shards {0} / {1}  \u2192  {2} / {3}", 4),
        .objectsDisabledDuringAnimation = {scene::Ref(recruit.node), scene::Ref(page.back),
                                           scene::Ref(shards.GetNode())},
        .burst = scene::Ref(burst),
        .gachaRecruitButton = scene::Ref(recruit.button),
        .gachaRecruitButtonText = ViewOn(*recruit.cost, "{0} {1} / {2}", 3),
        .gachaButtonPalette = kit::PaletteSwitcher(recruit.look),
    });
    // Nothing has been recruited when the page opens, so there is no change in shards to show yet.
    shards.GetNode().SetActive(false);
}

// Shows the hero held in assets.selectedHero. The showcase and the pop-up's own presenter both
// take that slot as their model, so the two halves follow the same selection.
void BuildHeroDetailPopUp(scene::Node& canvas, const HeroAssets& assets) {
    kit::PopUpParts popUp =
        kit::PopUp(canvas, {.name = "HeroDetail", .title = "Hero", .height = 1080, .backdrop = false});
    // Closes the pop-up through the same loader slot that the collection entries receive as
    // detailPopUpLoader.
    popUp.close.Add<scene_management::UnloadSceneButton>(
        {.model = {.asset = assets.detailPopUp}, .button = scene::Ref(popUp.close.Get<ui::Button>())});
    scene::Node& body = popUp.body;
    // Centred on the buttons below: it runs from 220 to 300 past the showcase and they run from
    // 180 to 340, so both have their middle at 260. The showcase's presenter shows it at the
    // highest star level.
    ui::Label& maxed = kit::Text(body, {.name = "HeroMaxed",
                                        .text = "This hero has reached its highest star level",
                                        .type = theme::Body,
                                        .color = theme::Stars,
                                        .rect = Span(0, 0, 480 + theme::Gap + 220, 80)});
    // The pop-up's title is passed as one more name, so the hero's name replaces the initial
    // "Hero".
    HeroShowcase(body, assets,
                 {.name = "DetailHero",
                  .rect = Span(0, 0, 0, 480),
                  .portrait = 380,
                  .model = {.asset = assets.selectedHero},
                  .moreNames = {ViewOn(popUp.title)},
                  .moreMaxStarLevelObjects = {scene::Ref(maxed.GetNode())}});
    ui::Label& level = kit::Text(body, {.name = "LevelOfMax",
                                        .type = theme::Value,
                                        .horizontal = text::HorizontalAlign::Left,
                                        .rect = Span(0, 0, 480 + theme::Gap, 60)});
    ui::Label& stat = kit::Text(body, {.name = "StatChange",
                                       .type = theme::Body,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = Span(0, 0, 480 + theme::Gap + 66, 100)});
    // Below the showcase, counted from its lower edge plus a gap: level from 0 to 60, stat from 66
    // to 166, buttons from 180.
    const float buttonsTop = 480 + theme::Gap + 180;
    kit::ButtonParts levelUp = kit::Button(body, {.name = "HeroLevelUp",
                                                  .style = kit::ButtonStyle::Spend,
                                                  .label = "Level up",
                                                  .cost = " ",
                                                  .rect = Span(0, 0, buttonsTop, 160)});
    // Takes the same rectangle as the level-up button, so the two must not be visible together;
    // the pop-up's presenter receives both. It has no cost line, as the shards held and required
    // already stand in the showcase.
    kit::ButtonParts starUp = kit::Button(body, {.name = "HeroStarUp",
                                                 .style = kit::ButtonStyle::Spend,
                                                 .label = "Star up",
                                                 .icon = "icon-star",
                                                 .rect = Span(0, 0, buttonsTop, 160)});
    body.Add<BuildingModifierHeroDetailPopUpPresenter>({
        .model = {.asset = assets.selectedHero},
        .inventory = assets.inventory,
        .presentationProvider = assets.presentationProvider,
        .levelUpButton = scene::Ref(levelUp.button),
        .levelUpButtonPalette = kit::PaletteSwitcher(levelUp.look),
        .levelUpCostText = ViewOn(*levelUp.cost, "{0} {1} / {2}", 3),
        .starUpButton = scene::Ref(starUp.button),
        .starUpButtonPalette = kit::PaletteSwitcher(starUp.look),
        .levelFromMaxLevelText = ViewOn(level, "Level {0} / {1}", 2),
        .statChangeText = ViewOn(stat, "{0}: +{1}%{2}", 3),
    });
}

// Adds the dot near the top centre of an existing button, 62 to the right and 30 down. The
// presenter sits on the button and not on the dot, so switching the dot off leaves the presenter's
// own node active.
void AddHeroNotificationDot(scene::Node& button, const HeroAssets& assets) {
    scene::Node& dot = kit::AlertDot(
        button, {.name = "HeroesAlert",
                 .rect = RectTransform::At({0.5f, 1}, {62, -30}, {kit::AlertDotSize, kit::AlertDotSize})});
    dot.SetActive(false);
    button.Add<BuildingModifierHeroGachaNotificationDotPresenter>(
        {.model = {.asset = assets.gacha}, .heroesById = assets.heroes, .notificationDot = scene::Ref(dot)});
}

// Registers the three builders; nothing is built until the scene manager runs one. They hold the
// UI system by reference, so it must outlive the registrations, and HeroAssets by value, whose
// copies share their slots.
void RegisterHeroScenes(scene::SceneManager& scenes, ui::UiSystem& ui, HeroAssets assets) {
    scenes.Register(std::string(HeroCollectionPageName), [&ui, assets](scene::Scene& scene) {
        AsPageScene(scene, ui, HeroCollectionPageName, PageSortingOrder, true);
        BuildHeroCollectionPage(scene.Roots().front(), assets);
    });
    scenes.Register(std::string(HeroGachaPageName), [&ui, assets](scene::Scene& scene) {
        AsPageScene(scene, ui, HeroGachaPageName, PageSortingOrder, false);
        BuildHeroGachaPage(scene.Roots().front(), assets);
    });
    // Moves the assets, so this registration has to stay last: one placed after it would copy
    // emptied pointers.
    scenes.Register(std::string(HeroDetailPopUpName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        AsPageScene(scene, ui, HeroDetailPopUpName, PopUpSortingOrder, false);
        BuildHeroDetailPopUp(scene.Roots().front(), assets);
    });
}

}  // namespace px::presentation::heroes
