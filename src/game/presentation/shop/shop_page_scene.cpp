/*
 * Builds the shop page as one scrolling column and registers the scene that holds it.
 * RegisterShopPageScene stores a builder, which makes the root and canvas and calls BuildShopPage;
 * that lays out the daily gift, exchanges, gem packs and special offers from top to bottom. Each
 * band builder takes the `top` it starts at and returns the `top` for the next, and the last value
 * sets the scroll height. Inside a tile the labels and buttons come first, then the presenters
 * that write to them, and last the offer presenter that is given references to the others. Tiles
 * are counted once per build, while their contents follow the shop controller through the shared
 * assets.
 */
#include "game/presentation/shop/shop_page_scene.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/scene_management/page_back_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/screen_effects/screen_effect_players.h"
#include "common/ui/time_spans/time_span_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/alert_dot.h"
#include "game/kit/art_sizes.h"
#include "game/kit/badge.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/shop/shop_tile_presenters.h"

namespace px::presentation::shop {

namespace {

namespace theme = kit::theme;
using Categories = px::shop::ShopIds::OfferCategories;
using kit::Row;
using kit::ViewOn;
using ui::RectTransform;
using AmountSettings = inventory::presentation::InventoryItemAmountPresenter::Settings;

// Over the game screen, under pop-ups.
constexpr int PageSortingOrder = 40;
// Each height is used both to place a band and to step `top` past it, so a change here moves
// everything below and the scroll length too.
constexpr float HeadingHeight = 72;
constexpr float DailyHeight = 300;
constexpr float ExchangeHeight = 470;
constexpr float PackHeight = 470;
constexpr float SpecialHeight = 330;
constexpr float ButtonHeight = 140;
constexpr std::string_view NotForSale = "Not for sale";
// Has three entries, and BuildPacks clamps its index to 2; both must change together if art is
// added.
constexpr std::array<std::string_view, 3> PackIcons{"shop-gems-small", "shop-gems-medium", "shop-gems-large"};
// Bundle tiles take these in turn and start again after the last: the third tile shows the first
// picture.
constexpr std::array<std::string_view, 2> BundleIcons{"shop-bundle-explorer", "shop-bundle-commander"};

// The defaults lay out the page when the controller slot is still empty at build time.
struct Counts {
    int exchanges = 3;
    int packs = 3;
    int sequential = 2;
};

// Decides how many tiles exist for the life of the page; offers added to a category later get no
// tile until the page is built again.
Counts CountsOf(const ShopAssets& assets) {
    const auto& shop = assets.shopController->Value();
    if (!shop) return {};
    // An unknown category counts as 0. Where one offer is taken off for a tile of its own, the
    // clamp keeps an empty category at 0 instead of -1; four hard currency offers give three
    // packs.
    const auto count = [&shop](std::string_view category) {
        const auto* offers = shop->ShopOffersByCategoryId().Find(std::string(category));
        return offers == nullptr ? 0 : static_cast<int>(offers->Count());
    };
    // The free claim and the starter pack are tiles of their own.
    return {.exchanges = count(Categories::ResourceExchangeOfferCategoryId),
            .packs = std::max(count(Categories::HardCurrencyOffersCategoryId) - 1, 0),
            .sequential = std::max(count(Categories::SpecialOffersCategoryId) - 1, 0)};
}

// Column `index` of `count` in a band, with a gap between columns.
RectTransform::Settings Column(int index, int count) {
    // For index 1 of 3 the anchors run from 1/3 to 2/3 of the band, and the negative size makes
    // the column one gap narrower than that share. The clamp avoids a division by zero for an
    // empty band.
    const float share = 1.0f / static_cast<float>(std::max(count, 1));
    return {.anchorMin = {share * static_cast<float>(index), 0},
            .anchorMax = {share * static_cast<float>(index + 1), 1},
            .size = {-theme::Gap, 0}};
}

// The requirement presenters write a time span only when their fulfilled state is reported, so the
// view has to count down by itself in between; that is what `autoTickDown` is for. `{0}` in the
// format is where the time goes.
scene::Ref<ui_kit::TimeSpanView> TimeView(ui::Label& label, std::string format) {
    return label.GetNode().Add<ui_kit::TimeSpanView>(
        {.text = {.label = scene::Ref(label), .format = std::move(format)}, .autoTickDown = true});
}

// Takes no touches, so art laid over a tile does not swallow taps or drags.
ui::Image& Icon(scene::Node& parent, std::string name, std::string sprite, RectTransform::Settings rect) {
    return ui::AddChild(parent, std::move(name), rect)
        .Add<ui::Image>({.sprite = std::move(sprite), .preserveAspect = true, .raycastTarget = false});
}

// Returns where the band under the heading starts: a heading at 300 puts it at 372 plus one gap.
float Heading(scene::Node& content, std::string name, std::string text, float top) {
    kit::Text(content, {.name = std::move(name),
                        .text = std::move(text),
                        .type = theme::Heading,
                        .color = theme::TextMuted,
                        .horizontal = text::HorizontalAlign::Left,
                        .rect = Row(top, HeadingHeight)});
    return top + HeadingHeight + theme::Gap;
}

// The card behind a tile, filling its column.
scene::Node& Tile(scene::Node& parent, std::string name, RectTransform::Settings rect) {
    scene::Node& node = ui::AddChild(parent, std::move(name), rect);
    // Sliced, so the corners keep their shape at whatever width the column gets, and left out of
    // touch handling like the icons.
    node.Add<ui::Image>({.sprite = "ui-card", .sliceArtSize = kit::art::Card, .raycastTarget = false});
    return node;
}

// The presenters are spread over two nodes on purpose. The option, daily requirement and offer
// presenters sit on the panel, while the reward presenter sits on the claim button.
float BuildDaily(scene::Node& content, const ShopAssets& assets, float top) {
    kit::PanelParts panel =
        kit::Panel(content, {.name = "ShopDailyGift", .rect = Row(top, DailyHeight), .slideIn = false});
    scene::Node& body = panel.body;
    ui::Image& gift = Icon(body, "Icon", "shop-daily-gift", RectTransform::At({0, 0.5f}, {0, 0}, {210, 210}));
    ui::Label& title = kit::Text(body, {.name = "Title",
                                        .text = "Daily Gift",
                                        .type = theme::Heading,
                                        .horizontal = text::HorizontalAlign::Left,
                                        .rect = RectTransform::Stretch(230, 140, 320, 0)});
    ui::Label& reward = kit::Text(body, {.name = "ShopDailyReward",
                                         .type = theme::Value,
                                         .color = theme::Hard,
                                         .horizontal = text::HorizontalAlign::Left,
                                         .rect = RectTransform::Stretch(230, 76, 320, 96)});
    // Shares its rectangle with the countdown label below. The daily presenter shows this one
    // while the gift can be claimed and the countdown otherwise, so the two never overlap as long
    // as both are handed to it.
    ui::Label& waiting = kit::Text(body, {.name = "ShopDailyReady",
                                          .text = "A gift is waiting",
                                          .type = theme::Caption,
                                          .color = theme::Gain,
                                          .horizontal = text::HorizontalAlign::Left,
                                          .rect = RectTransform::Stretch(230, 16, 320, 160)});
    ui::Label& next = kit::Text(body, {.name = "ShopDailyNext",
                                       .type = theme::Caption,
                                       .color = theme::TextMuted,
                                       .horizontal = text::HorizontalAlign::Left,
                                       .rect = RectTransform::Stretch(230, 16, 320, 160)});
    kit::ButtonParts claim = kit::Button(body, {.name = "ShopDailyClaim",
                                                .style = kit::ButtonStyle::Claim,
                                                .label = "Claim",
                                                .rect = RectTransform::At({1, 0.5f}, {0, 0}, {300, ButtonHeight})});
    scene::Node& dot = kit::AlertDot(claim.node);
    // Has to be added before the offer presenter is built, which fetches it from the dot with Get.
    dot.Add<ui_kit::ActiveHandler>({});

    auto& option = panel.node.Add<ShopOfferFreePurchaseOptionPresenter>(
        ShopOfferPurchaseOptionPresenter::Settings{.button = scene::Ref(claim.button)});
    // Reward icons start at the centre of the node that carries this presenter, so adding it to
    // the claim button makes the gems fly out of the button and not out of the middle of the
    // panel.
    auto& rewardView = claim.node.Add<ShopOfferIntCurrencyPurchaseRewardPresenter>(
        {.rewardPresenter = {.presentationProvider = assets.presentationProvider,
                             .texts = {{.format = "+{amount} {name}", .textView = ViewOn(reward)}}},
         .flyingIconsController = assets.flyingIcons});
    // No unavailable object is given, because the countdown already fills that place; the
    // presenter skips the empty reference.
    auto& daily = panel.node.Add<DailyPurchaseOptionRequirementPresenter>(
        {.isAvailableObject = scene::Ref(waiting.GetNode()),
         .isUnavailableObject = {},
         .timeUntilAvailableText = TimeView(next, "Next gift in {0}"),
         .timeProvider = assets.timeProvider});
    // Comes last because it takes references to the three presenters above. The gift art and the
    // title are the graphics it gets together with the two colours; the claim button has a palette
    // of its own.
    panel.node.Add<FreeClaimableHardCurrencyShopOfferPresenter>(
        {.model = {.asset = assets.shopController},
         .availableColorGraphics = {scene::Ref<ui::Graphic>(gift), scene::Ref<ui::Graphic>(title)},
         .notificationDot = dot.Get<ui_kit::ActiveHandler>(),
         .freePurchaseOptionPresenter = scene::Ref(option),
         .rewardPresenter = scene::Ref(rewardView),
         .dailyRequirementPresenter = scene::Ref(daily),
         .claimButton = scene::Ref(claim.button),
         .claimButtonColorPaletteSwitcher = kit::PaletteSwitcher(claim.look, kit::ButtonStyle::Claim),
         .availableColor = Color::White(),
         .unavailableColor = theme::DisabledTint});
    return top + DailyHeight + theme::Gap;
}

// `held` is the gem counter in the title bar, and every exchange tile writes its owned amount
// there. That works only while all exchanges are priced in the same currency; with mixed prices
// the tiles would overwrite each other's number.
float BuildExchanges(scene::Node& content, const ShopAssets& assets, ui::Label& held, int count, float top) {
    top = Heading(content, "ShopExchangeHeading", "Exchange", top);
    scene::Node& band = ui::AddChild(content, "ShopExchanges", Row(top, ExchangeHeight));
    for (int i = 0; i < count; ++i) {
        scene::Node& tile = Tile(band, "ShopExchange" + std::to_string(i), Column(i, count));
        ui::Image& icon = Icon(tile, "Icon", "currency-shards", RectTransform::At({0.5f, 1}, {0, -30}, {140, 140}));
        ui::Label& amount =
            kit::Text(tile, {.name = "Amount", .type = theme::Value, .rect = RectTransform::Stretch(12, 230, 12, 180)});
        ui::Label& title = kit::Text(tile, {.name = "Title",
                                            .type = theme::Caption,
                                            .color = theme::TextMuted,
                                            .rect = RectTransform::Stretch(12, 170, 12, 240)});
        // The label starts as a blank because the cost presenter writes the icon and price into
        // it. The label must exist, as `buy.label` is dereferenced just below.
        kit::ButtonParts buy = kit::Button(tile, {.name = "ShopExchangeBuy" + std::to_string(i),
                                                  .style = kit::ButtonStyle::Spend,
                                                  .label = " ",
                                                  .rect = {.anchorMin = {0, 0},
                                                           .anchorMax = {1, 0},
                                                           .pivot = {0.5f, 0},
                                                           .position = {0, 24},
                                                           .size = {-48, ButtonHeight}}});
        // With an empty list of flying-icons presenters nothing is subtracted from the owned
        // amount, so the counter and the button's face follow the inventory at once. The presenter
        // must exist before the offer presenter, which takes a reference to it.
        auto& option =
            tile.Add<ShopOfferIntCurrencyPurchaseOptionPresenter>(ShopOfferIntCurrencyPurchaseOptionPresenter::Settings{
                .base = {.button = scene::Ref(buy.button)},
                .costPresenter = {.presentationProvider = assets.presentationProvider,
                                  .texts = {{.format = "{sprite} {amount}", .textView = ViewOn(*buy.label)}}},
                .ownedPriceCurrencyPresenter = {.presentationProvider = assets.presentationProvider,
                                                .texts = {{.format = "{amount}", .textView = ViewOn(held)}}},
                .flyingIconsPresenters = {},
                .palette = kit::PaletteSwitcher(buy.look)});
        // Exchanges are addressed from 0, since every offer in their category has a tile here; the
        // packs below start at 1.
        tile.Add<ResourceExchangeShopOfferPresenter>(
            {.model = {.asset = assets.shopController},
             .indexInCategory = i,
             .purchaseOptionPresenter = scene::Ref(option),
             .rewardPresenter = {.presentationProvider = assets.presentationProvider,
                                 .texts = {{.format = "+{amount}", .textView = ViewOn(amount)}},
                                 .images = {scene::Ref(icon)}},
             .titleText = ViewOn(title),
             .flyingIconsController = assets.flyingIcons});
    }
    return top + ExchangeHeight + theme::Gap;
}

// Lays out packs that show their contents but have no option presenter, so their buttons start no
// purchase.
float BuildPacks(scene::Node& content, const ShopAssets& assets, int count, float top) {
    top = Heading(content, "ShopPacksHeading", "Gem Packs", top);
    scene::Node& band = ui::AddChild(content, "ShopPacks", Row(top, PackHeight));
    for (int i = 0; i < count; ++i) {
        scene::Node& tile = Tile(band, "ShopPack" + std::to_string(i + 1), Column(i, count));
        // The fourth pack and any after it repeat the large picture: an `i` of 3 is cut to 2.
        Icon(tile, "Icon", std::string(PackIcons[static_cast<size_t>(std::min(i, 2))]),
             RectTransform::At({0.5f, 1}, {0, -8}, {120, 120}));
        ui::Label& amount = kit::Text(tile, {.name = "Amount",
                                             .type = theme::Value,
                                             .color = theme::Hard,
                                             .rect = RectTransform::Stretch(12, 244, 12, 170)});
        // A node of its own around the smaller amount, so that the reward presenter can switch it
        // on and off together with the sticker.
        scene::Node& bonus = ui::AddChild(tile, "Bonus", RectTransform::Stretch(12, 196, 12, 226));
        ui::Label& without = kit::Text(bonus, {.name = "WithoutBonus",
                                               .type = theme::Caption,
                                               .color = theme::TextMuted,
                                               .rect = RectTransform::Stretch(0, 0, 0, 0)});
        // A sticker over the foot of the pack's art while the first purchase doubles it.
        scene::Node& sticker = ui::AddChild(tile, "BonusBadge", RectTransform::At({0.5f, 1}, {0, -112}, {190, 52}));
        // The 52 passed to the slice is the sticker's height from the rectangle above; the two
        // have to stay equal for the pill's ends to keep their shape.
        sticker.Add<ui::Image>(
            {.sprite = "ui-pill",
             .sliceArtSize = kit::art::LengthOnlySlice(kit::art::PillWidth, kit::art::PillHeight, 52),
             .raycastTarget = false});
        kit::Text(sticker, {.name = "BonusText", .text = "x2 first", .type = theme::Caption, .color = theme::Stars});
        kit::Button(tile, {.name = "ShopPackBuy" + std::to_string(i + 1),
                           .style = kit::ButtonStyle::Inactive,
                           .label = std::string(NotForSale),
                           .interactable = false,
                           .rect = {.anchorMin = {0, 0},
                                    .anchorMax = {1, 0},
                                    .pivot = {0.5f, 0},
                                    .position = {0, 24},
                                    .size = {-48, ButtonHeight}}});
        // Sits on the tile, so granted gems would start from the tile's centre. Nothing is listed
        // for the time without a bonus: the sticker and the smaller amount disappear and no other
        // view takes their place.
        auto& reward = tile.Add<ShopOfferFirstPurchaseIntCurrencyRewardPresenter>(
            {.rewardText = {.presentationProvider = assets.presentationProvider,
                            .texts = {{.format = "{sprite} {amount}", .textView = ViewOn(amount)}}},
             .rewardWithoutBonusText = {.presentationProvider = assets.presentationProvider,
                                        .texts = {{.format = "instead of {amount}", .textView = ViewOn(without)}}},
             .isFirstPurchaseBonusAvailableObjects = {scene::Ref(bonus), scene::Ref(sticker)},
             .isFirstPurchaseBonusNotAvailableObjects = {},
             .flyingIconsController = assets.flyingIcons});
        // The shift by one skips the first offer of the category, the free claim shown in the
        // daily tile: three tiles address offers 1, 2 and 3, matching the one that CountsOf takes
        // off.
        tile.Add<HardCurrencyShopOfferPresenter>(
            {.model = {.asset = assets.shopController}, .index = i + 1, .rewardPresenter = scene::Ref(reward)});
    }
    return top + PackHeight + theme::Gap;
}

// Hands a tile's pieces back to BuildSpecials. The two references point into the scene tree, which
// owns the nodes, so this is for use during building and not for keeping.
struct SpecialParts {
    scene::Node& node;
    SpecialOfferContents contents;
    ui::Label& timer;
};

// Builds the layout that the starter pack and the bundles have in common and attaches no offer
// presenter; the caller adds the one that fits. The title, contents and timer labels are created
// without text and wait for it.
SpecialParts SpecialTile(scene::Node& parent, const ShopAssets& assets, std::string name, std::string icon, float top) {
    kit::PanelParts panel =
        kit::Panel(parent, {.name = std::move(name), .rect = Row(top, SpecialHeight), .slideIn = false});
    Icon(panel.body, "Icon", std::move(icon), RectTransform::At({0, 0.5f}, {0, 0}, {210, 210}));
    ui::Label& title = kit::Text(panel.body, {.name = "Title",
                                              .type = theme::Heading,
                                              .color = theme::Stars,
                                              .horizontal = text::HorizontalAlign::Left,
                                              .rect = RectTransform::Stretch(240, 186, 0, 0)});
    ui::Label& contents = kit::Text(panel.body, {.name = "Contents",
                                                 .type = theme::Body,
                                                 .horizontal = text::HorizontalAlign::Left,
                                                 .rect = RectTransform::Stretch(240, 120, 0, 86)});
    ui::Label& timer = kit::Text(panel.body, {.name = "Timer",
                                              .type = theme::Caption,
                                              .color = theme::Gain,
                                              .horizontal = text::HorizontalAlign::Left,
                                              .rect = RectTransform::Stretch(240, 0, 360, 146)});
    kit::Button(panel.body, {.name = "Buy",
                             .style = kit::ButtonStyle::Inactive,
                             .label = std::string(NotForSale),
                             .interactable = false,
                             .rect = RectTransform::At({1, 0}, {0, 0}, {340, 120})});
    return {panel.node,
            {.titleText = ViewOn(title),
             .contentsText = ViewOn(contents),
             .presentationProvider = assets.presentationProvider},
            timer};
}

// The category node stretches over the whole content, so positions inside it are measured from the
// same origin and `top` can simply be carried on from the packs.
float BuildSpecials(scene::Node& content, const ShopAssets& assets, int sequential, float top) {
    scene::Node& category = ui::AddChild(content, "ShopSpecialOffers", RectTransform::Stretch());
    top = Heading(category, "ShopSpecialHeading", "Special Offers", top);
    SpecialParts starter = SpecialTile(category, assets, "ShopStarterPack", "shop-starter-pack", top);
    top += SpecialHeight + theme::Gap;
    // Starts the "Ends in" countdown from the pack's deadline and hides it once that has passed.
    // The offer presenter below takes a reference to it, so it comes first.
    auto& window = starter.node.Add<LimitedPurchaseOptionRequirementPresenter>(
        {.timeUntilNotAvailableText = TimeView(starter.timer, "Ends in {0}"), .timeProvider = assets.timeProvider});
    starter.node.Add<StarterPackShopOfferPresenter>({.model = {.asset = assets.shopController},
                                                     .limitedPurchaseOptionRequirementPresenter = scene::Ref(window),
                                                     .requirement = assets.starterPackRequirement,
                                                     .contents = starter.contents});
    std::vector<scene::Ref<scene::Node>> tiles;
    for (int k = 0; k < sequential; ++k) {
        SpecialParts tile = SpecialTile(category, assets, "ShopSpecialOffer" + std::to_string(k + 2),
                                        std::string(BundleIcons[static_cast<size_t>(k) % BundleIcons.size()]), top);
        // Bundles get no deadline presenter, so nothing would ever write or hide this label.
        tile.timer.GetNode().SetActive(false);
        top += SpecialHeight + theme::Gap;
        tile.node.Add<SequentialSpecialOfferPresenter>(
            {.model = {.asset = assets.shopController}, .indexInCategory = k + 2, .contents = tile.contents});
        // Kept in the order the tiles are laid out, for the category presenter.
        tiles.push_back(scene::Ref(tile.node));
    }
    // Sits on the content node and not on the category node it is given, so it stays active
    // whatever happens to that node. It is added last because it needs references to every tile.
    content.Add<SpecialOffersCategoryPresenter>({.model = {.asset = assets.shopController},
                                                 .categoryPresenter = scene::Ref(category),
                                                 .starterPackOfferPresenter = scene::Ref(starter.node),
                                                 .sequentialSpecialOfferPresenters = std::move(tiles)});
    return top;
}

}  // namespace

// The frame, the title bar badge and the scroll area come first, because the bands need the
// content node and the exchanges need the badge's label.
void BuildShopPage(scene::Node& parent, const ShopAssets& assets) {
    const Counts counts = CountsOf(assets);
    kit::PageParts page = kit::Page(parent, {.name = "Shop", .title = "Shop"});
    page.back.Add<scene_management::PageBackButton>(
        {.button = scene::Ref(page.back.Get<ui::Button>()), .pageSceneController = assets.pageSceneController});
    // In the title bar at its right end, as on the other pages.
    kit::BadgeParts held = kit::Badge(
        *page.title.GetNode().Parent(),
        {.name = "ShopGems", .icon = "currency-hard", .rect = RectTransform::At({1, 0.5f}, {0, 0}, {300, 88})});

    scene::Node& viewport =
        ui::AddChild(page.body, "ShopScroll", RectTransform::Stretch(theme::Margin, 0, theme::Margin, 0));
    viewport.Add<ui::Blocker>();
    // Cuts off the part of the column that is taller than the viewport, so it does not show over
    // the title bar.
    viewport.Add<ui::Mask>({});
    // Starts with no height, as the total is known only after the last band.
    scene::Node& content = ui::AddChild(viewport, "ShopContent", Row(0, 0));
    // With the default counts the exchanges start at 300 plus 1 gap, the packs at 842 plus 3, the
    // specials at 1384 plus 5, and the column ends at 2446 plus 9 gaps.
    float top = BuildDaily(content, assets, 0);
    top = BuildExchanges(content, assets, held.value, counts.exchanges, top);
    top = BuildPacks(content, assets, counts.packs, top);
    top = BuildSpecials(content, assets, counts.sequential, top);
    // The last tile scrolls clear of the screen's lower edge.
    ui::RectOf(content)->SetSizeDelta({0, top + 2 * theme::SheetPadding});
    // Added after the content has its final size, and scrolls up and down only.
    viewport.Add<ui::ScrollView>({.content = scene::Ref(*ui::RectOf(content)), .horizontal = false});
}

// Puts the alert on a button outside the page, so its presenter works from the shared controller,
// inventory and save data and needs no open shop page. The handler must be on the dot before the
// presenter asks for it.
void AddShopNotificationDot(scene::Node& shopButton, const ShopAssets& assets) {
    scene::Node& dot = kit::AlertDot(
        shopButton,
        {.name = "ShopAlert", .rect = RectTransform::At({0.5f, 1}, {52, -30}, {kit::AlertDotSize, kit::AlertDotSize})});
    dot.Add<ui_kit::ActiveHandler>({});
    shopButton.Add<ShopPageNotificationDotPresenter>({.model = {.asset = assets.shopController},
                                                      .notificationDot = dot.Get<ui_kit::ActiveHandler>(),
                                                      .inventory = assets.inventory,
                                                      .saveData = assets.saveData});
}

// The builder runs when the scene is created, not here. It keeps its own copy of the asset
// pointers, so slots filled after registration are still seen, but holds `ui` by reference, so the
// UI system must outlive the registration. Nothing is moved out of `assets` inside, which lets the
// same builder run again.
void RegisterShopPageScene(scene::SceneManager& scenes, ui::UiSystem& ui, ShopAssets assets) {
    scenes.Register(std::string(ShopPageSceneName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot(std::string(ShopPageSceneName));
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PageSortingOrder});
        if (assets.openedEffect) root.Add<ui_kit::PlayScreenEffectOnEnable>({.model = {.asset = assets.openedEffect}});
        BuildShopPage(root, assets);
    });
}

}  // namespace px::presentation::shop
