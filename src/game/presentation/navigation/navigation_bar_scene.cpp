/*
 * Builds the navigation bar along the bottom of the screen and registers the scene that holds it
 * under its own canvas. BarButton lays out one button and returns the settings for its presenter;
 * the caller then moves those settings into a presenter on the same node, through
 * AddCurrencyButton for the first four buttons and by hand for Equipment. Notification dots come
 * after their button, because they attach to its node. The live values come from a single
 * NavigationAssets, whose slots are handed on to the presenters and dots.
 */
#include "game/presentation/navigation/navigation_bar_scene.h"

#include <string>

#include "common/scene_management/scene_root.h"
#include "common/ui/selectables/custom_button.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/alert_dot.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/equipment/equipment_set_completion_reward_presenter.h"
#include "game/presentation/heroes/hero_scenes.h"
#include "game/presentation/navigation/navigation_bar_buttons.h"
#include "game/presentation/shop/shop_page_scene.h"
#include "game/presentation/space_exploration/space_exploration_page_scene.h"
#include "game/presentation/talents/talent_page_scene.h"

namespace px::presentation::navigation {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// Over the game screen's HUD, under pop-ups.
constexpr int NavigationBarSortingOrder = 50;
// Sets each button's share of the width, 1 / 5 = 0.2. Another button means raising it: with 5
// kept, index 5 would span 1.0 to 1.2, past the bar's right edge.
constexpr int ButtonCount = 5;
constexpr float IconSize = 100;
constexpr Color LockedColor{0.62f, 0.66f, 0.85f, 0.6f};

struct ButtonParts {
    NavigationBarButtonPresenter::Settings settings;
    scene::Node& node;
};

// Leaves the presenter to the caller, since its type and sources differ from button to button. The
// settings refer to the button, icon and label made here, so they belong on the returned node and
// no other.
ButtonParts BarButton(scene::Node& bar, int index, std::string_view name, std::string_view icon, std::string_view label,
                      const std::shared_ptr<scene_management::SceneLoaderReactiveAsset>& loader,
                      const NavigationAssets& assets, std::string lockedText) {
    // With a zero size on top of the anchors, the node fills its slice however wide the bar is:
    // index 3 runs from 0.6 to 0.8 of the width, over the bar's full height.
    const float width = 1.0f / ButtonCount;
    scene::Node& node = ui::AddChild(bar, std::string(name),
                                     {.anchorMin = {width * static_cast<float>(index), 0},
                                      .anchorMax = {width * static_cast<float>(index + 1), 1},
                                      .size = {0, 0}});
    // Draws nothing, but gives the whole slice a graphic to tap; the icon opts out of raycasts.
    node.Add<ui::Image>({.color = Color::Clear()});
    ui::Button& button = node.Add<ui_kit::CustomButton>({});
    // The offset is -18 - 100 / 2 = -68 from the middle of the top edge, which leaves 18 units
    // above the icon.
    scene::Node& iconNode =
        ui::AddChild(node, "Icon", RectTransform::At({0.5f, 1}, {0, -18 - IconSize / 2}, {IconSize, IconSize}));
    ui::Image& iconImage =
        iconNode.Add<ui::Image>({.sprite = std::string(icon), .preserveAspect = true, .raycastTarget = false});
    ui::Label& text = kit::Text(node, {.name = "Label",
                                       .text = std::string(label),
                                       .type = theme::Caption,
                                       .rect = RectTransform::At({0.5f, 0}, {0, 44}, {216, 52})});
    // Icon and label are both listed, so that they change colour together between locked and
    // unlocked.
    return {.settings = {.model = {.asset = loader},
                         .loadButton = scene::Ref(button),
                         .unlockedColorGraphics = {scene::Ref<ui::Graphic>(iconImage), scene::Ref<ui::Graphic>(text)},
                         .overlayLockedFeedbackText = std::move(lockedText),
                         .unlockedColor = Color::White(),
                         .lockedColor = LockedColor,
                         .overlayText = assets.overlayText},
            .node = node};
}

// TButton needs a Settings with `button` and with `sources` made of inventory and saveData. A
// presenter that takes more, as Equipment's does with its missions, is added by hand.
template <typename TButton>
scene::Node& AddCurrencyButton(scene::Node& bar, int index, std::string_view name, std::string_view icon,
                               std::string_view label,
                               const std::shared_ptr<scene_management::SceneLoaderReactiveAsset>& loader,
                               const NavigationAssets& assets, std::string lockedText) {
    ButtonParts parts = BarButton(bar, index, name, icon, label, loader, assets, std::move(lockedText));
    parts.node.Add<TButton>(typename TButton::Settings{
        .button = std::move(parts.settings), .sources = {.inventory = assets.inventory, .saveData = assets.saveData}});
    // Still valid after the move above: only the settings were moved from, and the node is a
    // reference to the bar's child.
    return parts.node;
}

}  // namespace

// Makes a new asset on each call, even for the same name. Code that has to act on the same page
// loader must share the pointer, not ask again by name.
std::shared_ptr<scene_management::SceneLoaderReactiveAsset> PageLoaderAsset(std::string_view pageName) {
    return std::make_shared<scene_management::SceneLoaderReactiveAsset>(
        scene_management::SceneLoaderReactiveAsset::Settings{.id = std::string(pageName)});
}

// Lists the nine slots named here. equipmentLevels and the slots inside exploration, shopDot,
// talentDot and heroAssets are not among them.
std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(const NavigationAssets& assets) {
    return {assets.shop,      assets.heroes,   assets.talents,     assets.explore, assets.equipment,
            assets.inventory, assets.saveData, assets.overlayText, assets.missions};
}

void BuildNavigationBar(scene::Node& canvas, const NavigationAssets& assets) {
    scene::Node& bar =
        ui::AddChild(canvas, "NavigationBar",
                     {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, NavigationBarHeight}});
    bar.Add<ui::Image>({.gradient = ui::Gradient{.from = theme::PanelBottom, .to = theme::Well}});
    ui::AddChild(bar, "Edge", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 3}})
        .Add<ui::Image>({.color = theme::Line, .raycastTarget = false});

    AddCurrencyButton<ShopPageNavigationBarButtonPresenter>(bar, 0, "Shop", "icon-shop", "Shop", assets.shop, assets,
                                                            "Earn your first gems to open the shop");
    // Finds the button by the name given in the call above, so the two strings must change
    // together; the same holds for Talents below.
    shop::AddShopNotificationDot(*bar.FindDescendant("Shop"), assets.shopDot);
    scene::Node& heroes = AddCurrencyButton<HeroPageNavigationBarButton>(
        bar, 1, "Heroes", "icon-heroes", "Heroes", assets.heroes, assets, "Earn your first gems to meet the heroes");
    heroes::AddHeroNotificationDot(heroes, assets.heroAssets);
    AddCurrencyButton<TalentPageNavigationBarButton>(bar, 2, "Talents", "icon-talents", "Talents", assets.talents,
                                                     assets, "Prestige once to unlock talents");
    talents::AddTalentNotificationDot(
        *bar.FindDescendant("Talents"), assets.talentDot,
        RectTransform::At({0.5f, 1}, {IconSize / 2, -18}, {kit::AlertDotSize, kit::AlertDotSize}));
    AddCurrencyButton<SpaceExplorationMissionsPageNavigationBarButton>(
        bar, 3, "Explore", "icon-explore", "Explore", assets.explore, assets, "Collect stars to explore space");
    // The sixth presenter input, the missions, is why this button skips AddCurrencyButton.
    ButtonParts equipment = BarButton(bar, 4, "Equipment", "icon-equipment", "Equipment", assets.equipment, assets,
                                      "Complete a space mission to unlock equipment");
    equipment.node.Add<EquipmentPageNavigationBarButton>(EquipmentPageNavigationBarButton::Settings{
        .button = std::move(equipment.settings),
        .sources = {.inventory = assets.inventory, .saveData = assets.saveData},
        .allMissions = assets.missions});
    // Sits at the icon's upper right corner: 100 / 2 = 50 units right of the middle and 18 below
    // the top edge.
    scene::Node& equipmentDot = kit::AlertDot(
        equipment.node,
        {.rect = RectTransform::At({0.5f, 1}, {IconSize / 2, -18}, {kit::AlertDotSize, kit::AlertDotSize})});
    equipment.node.Add<presentation::equipment::CanLevelUpAnyEquipmentNotificationDotPresenter>(
        {.model = {.asset = assets.equipmentLevels}, .notificationDot = scene::Ref(equipmentDot)});
    if (scene::Node* exploreButton = bar.FindDescendant("Explore")) {
        explore::AddSpaceExplorationFeatureDot(*exploreButton, assets.exploration);
    }
}

void RegisterNavigationBarScene(scene::SceneManager& scenes, ui::UiSystem& ui, NavigationAssets assets) {
    // The builder keeps its own copy of the assets, but the copy shares the live values through
    // its pointers, so each build of the scene shows the same ones. The UI system is held by
    // reference only.
    scenes.Register(std::string(NavigationBarSceneName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot(std::string(NavigationBarSceneName));
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = NavigationBarSortingOrder});
        BuildNavigationBar(root, assets);
    });
}

}  // namespace px::presentation::navigation
