#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/shop/shop_assets.h"

namespace px::presentation::shop {

// The shop page under `parent`: the gems held, the free daily gems ("ShopDailyClaim"), the exchange tiles
// ("ShopExchange0"... with their buy buttons "ShopExchangeBuy0"...), the gem packs and the special offers, which
// cannot be bought and say so; the page's back control. The tiles follow the offers the shop holds when it is
// built (three exchanges, three packs and two sequential offers before start-up).
void BuildShopPage(scene::Node& parent, const ShopAssets& assets);

// The dot on the navigation bar's shop button that tells of the waiting free gems.
void AddShopNotificationDot(scene::Node& shopButton, const ShopAssets& assets);

// Registers "s_ShopPage" on a canvas of its own over the game screen. The UI system must outlive the scenes.
void RegisterShopPageScene(scene::SceneManager& scenes, ui::UiSystem& ui, ShopAssets assets);

}  // namespace px::presentation::shop
