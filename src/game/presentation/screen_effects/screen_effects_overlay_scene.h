#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/ui/screen_effects/screen_effect.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace px::presentation::screen_effects {

inline constexpr std::string_view ScreenEffectsOverlaySceneName = "s_ScreenEffectsOverlay";
inline constexpr std::string_view ShopOpenedEffectId = "ShopOpened";

// One slot per screen effect the overlay plays; start-up binds a ScreenEffect under each slot's id.
struct ScreenEffectAssets {
    // The warm glow that spreads over the screen as the shop opens.
    std::shared_ptr<ui_kit::ScreenEffectReactiveAsset> shopOpened = std::make_shared<ui_kit::ScreenEffectReactiveAsset>(
        ui_kit::ScreenEffectReactiveAsset::Settings{.id = std::string(ShopOpenedEffectId)});
};

// The slots above, for the start-up runner.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const ScreenEffectAssets& assets) {
    return {assets.shopOpened};
}

// The always-wanted overlay that plays every screen effect over the pages, under the pop-ups; it takes no taps.
// Its canvas also keeps the UI's scaler matched to the window's shape. The UI system must outlive the scenes.
void RegisterScreenEffectsOverlayScene(scene::SceneManager& scenes, ui::UiSystem& ui, ScreenEffectAssets assets);

}  // namespace px::presentation::screen_effects
