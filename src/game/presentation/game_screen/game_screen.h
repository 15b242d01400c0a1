#pragma once

#include <string_view>

#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/domain/shop/offer_highlight_controller.h"
#include "game/presentation/ads/ads_scenes.h"
#include "game/presentation/battle/battle_assets.h"
#include "game/presentation/battle_pass/battle_pass_assets.h"
#include "game/presentation/claimable_missions/claimable_mission_assets.h"
#include "game/presentation/damage_statistics/damage_statistics_assets.h"
#include "game/presentation/live_ops/live_ops_assets.h"
#include "game/presentation/onboarding/onboarding_assets.h"
#include "game/presentation/settings/settings_assets.h"
#include "game/presentation/ship_detail/ship_detail_assets.h"
#include "game/presentation/ships/ship_assets.h"
#include "game/presentation/top_bar/top_bar_assets.h"

namespace px::presentation::game_screen {

inline constexpr std::string_view GameSceneName = "s_Game";

// The slots of everything the game screen shows; they belong to the caller and must outlive the scenes (this
// struct itself may go).
struct GameScreenAssets {
    const battle::BattleAssets& battle;
    const ships::ShipAssets& ships;
    const top_bar::TopBarAssets& topBar;
    const damage_statistics::DamageStatisticsAssets& damage;
    const ship_detail::ShipDetailAssets& shipDetail;
    const SettingsAssets& settings;
    const ads::AdsAssets& ads;
    // None shows no mission widget.
    const claimable_missions::ClaimableMissionAssets* claimableMissions = nullptr;
    const onboarding::OnboardingAssets& onboarding;
    // None shows no events button; with it, the button shows while live operations are installed.
    const live_ops::LiveOpsAssets* liveOps = nullptr;
    // None shows no battle pass button; with it, the button shows under the events while a pass runs.
    const battle_pass::BattlePassAssets* battlePass = nullptr;
    // None places no offer bubbles.
    const std::shared_ptr<px::shop::OfferHighlightControllerReactiveAsset>* offerHighlights = nullptr;
};

// Registers "s_Game", the screen the game is played on. The world: the camera that the fingers move, the star
// field, the crystal with everything that strikes it, and the ten ships. Over it, the battle's tap area, anomaly
// markers and numbers; over those, the heads-up display: the currencies, the level with its progress, the damage
// per second (which opens the statistics), the settings, the timed ad boosts and offer, the events (with live
// operations), the bubbles of the offers promoted outside the shop and, until the Mothership is built, its build
// panel.
void RegisterGameScreen(scene::SceneManager& scenes, ui::UiSystem& ui, const GameScreenAssets& assets);

}  // namespace px::presentation::game_screen
