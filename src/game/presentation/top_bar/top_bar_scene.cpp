#include "game/presentation/top_bar/top_bar_scene.h"

#include <utility>

#include "common/flying_icons/flying_icons_presenter.h"
#include "common/ui/text/text_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/domain/ids/item_ids.h"
#include "game/kit/alert_dot.h"
#include "game/kit/badge.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/inventory/owned_inventory_item_presenter.h"
#include "game/presentation/top_bar/canvas_flying_icons.h"
#include "game/presentation/top_bar/counter_rows_layout.h"
#include "game/presentation/top_bar/resource_arrival_feedback.h"
#include "game/presentation/top_bar/resource_container_presenter.h"

namespace px::presentation::top_bar {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// The badge's icon stands this much taller than the pill and overhangs its left end by a fifth of its size.
constexpr float IconGrowth = 1.15f;
// A level's rewards are thrown from the crystal's heart each time a level ends, once a second in a late game: small
// icons, thrown fast and briefly towards their counter (at most 60 degrees either side), leave its face at once.
constexpr float FlyingIconSize = 36;
constexpr float BurstArc = 2.0943951f;
// The running boost's mark on a counter's icon.
constexpr float BoostMarkerSize = 48;
// Above the pop-ups (100) and their background, under tooltips and overlay texts.
constexpr int FlyingIconsSortingOrder = 120;

}  // namespace

std::vector<TopBarCurrency> DefaultTopBarCurrencies() {
    // The first boost of the row doubles the shards that damage earns.
    return {{std::string(ids::ItemIds::Match::Shards), "currency-shards", 0},
            {std::string(ids::ItemIds::Currencies::HardCurrency), "currency-hard"},
            {std::string(ids::ItemIds::Match::Singularity), "currency-singularity"},
            {std::string(ids::ItemIds::Currencies::SoftCurrency), "currency-soft"}};
}

scene::Node& BuildTopBar(scene::Node& canvas, const TopBarAssets& assets, const TopBarSettings& settings) {
    scene::Node& bar = ui::AddChild(canvas, "TopBar", settings.rect);
    const float height = ui::RectOf(bar)->Size().y;
    const float icon = height * IconGrowth;
    std::vector<ResourceContainerPresenter::ResourcePresenter> entries;
    std::vector<scene::Ref<ui::Label>> amounts;
    std::vector<scene::Ref<flying_icons::FlyingIconsPresenter>> flights;
    for (const TopBarCurrency& currency : settings.currencies) {
        kit::BadgeParts badge = kit::Badge(bar, {.name = currency.itemId + "Counter",
                                                 .icon = currency.icon,
                                                 .rect = RectTransform::At({0, 1}, {0, 0}, {300, height})});
        scene::Node& target =
            ui::AddChild(badge.node, "IconTarget", RectTransform::At({0, 0.5f}, {icon * 0.3f, 0}, {1, 1}));
        auto& flying =
            target.Add<flying_icons::FlyingIconsPresenter>({.model = {.asset = assets.flyingIcons},
                                                            .key = currency.itemId,
                                                            .defaultIcon = {.sprite = currency.icon},
                                                            .icons = {.sprite = currency.icon,
                                                                      .iconSize = {FlyingIconSize, FlyingIconSize},
                                                                      .burstSpeed = {900, 1500},
                                                                      .burstArc = BurstArc,
                                                                      .burstSeconds = 0.12f,
                                                                      .flightSeconds = {0.3f, 0.5f}},
                                                            .projectSource = settings.projectSource});
        flights.emplace_back(flying);

        amounts.emplace_back(badge.value);
        ui_kit::TextView& amount = kit::ViewOn(badge.value);
        badge.node.Add<inventory::presentation::OwnedInventoryItemPresenter>(
            {.model = {.defaultValue = currency.itemId},
             .inventory = assets.inventory,
             .presenter = {.presentationProvider = assets.presentationProvider,
                           .texts = {{.format = "{amount}", .textView = scene::Ref(amount)}}},
             .flyingIconsPresenter = scene::Ref(flying)});
        scene::Node* iconNode = badge.node.FindDescendant("Icon");
        badge.node.Add<ResourceArrivalFeedback>(
            {.flyingIcons = scene::Ref(flying),
             .arriveSound = assets.arriveSound,
             .bumpTarget = iconNode ? scene::Ref(*iconNode) : scene::Ref<scene::Node>()});
        ResourceContainerPresenter::ResourcePresenter entry{.id = currency.itemId,
                                                            .gameObjectsToEnable = {scene::Ref(badge.node)}};
        if (currency.adBoostPositionIndex >= 0 && settings.adBoosts) {
            // On the lower right of the currency's icon, clear of the amount.
            scene::Node& marker =
                ui::AddChild(badge.node, "BoostMarker",
                             RectTransform::At({0, 0}, {icon * 0.55f, 8}, {BoostMarkerSize, BoostMarkerSize}));
            marker.Add<ui::Image>({.sprite = "icon-speed", .preserveAspect = true, .raycastTarget = false});
            marker.Add<kit::Pulse>({});
            marker.SetActive(false);
            entry.adBoostPositionIndex = currency.adBoostPositionIndex;
            entry.adBoostController = settings.adBoosts;
            entry.adBoostBonusText = scene::Ref(marker);
        }
        entries.push_back(std::move(entry));
        // Hidden until the inventory says otherwise.
        badge.node.SetActive(false);
    }
    bar.Add<CounterRowsLayout>({.rowHeight = height,
                                .spacing = {icon * 0.2f + theme::Gap / 2, theme::Gap},
                                .leftInset = icon * 0.2f,
                                .amounts = std::move(amounts),
                                .below = settings.below});
    bar.Add<ResourceContainerPresenter>(
        {.model = {.asset = assets.inventory}, .saveData = assets.saveData, .presenters = std::move(entries)});

    // On a canvas of their own above the pop-ups, so that icons from a pop-up's rewards fly over the pop-ups that
    // stay open on their way to the counter.
    scene::Node& layer = ui::AddChild(canvas, "TopBarFlyingIconsLayer", RectTransform::Stretch());
    if (const ui::Canvas* screen = canvas.Get<ui::Canvas>(); screen && screen->System()) {
        layer.Add<ui::Canvas>({.system = *screen->System(), .sortingOrder = FlyingIconsSortingOrder});
    }
    scene::Node& icons = ui::AddChild(layer, "TopBarFlyingIcons", RectTransform::Stretch());
    icons.Add<CanvasFlyingIcons>({.presenters = std::move(flights)});
    return bar;
}

}  // namespace px::presentation::top_bar
