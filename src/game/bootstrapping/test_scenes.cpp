/*
 * Hands one shared context to the registration function of each feature and does nothing else. A
 * feature with a new test scene needs its header included above and one call in this list; without
 * the call its scene is not registered here.
 */
#include "game/bootstrapping/test_scenes.h"

#include "game/presentation/ads/ads_test_scene.h"
#include "game/presentation/battle/battle_test_scene.h"
#include "game/presentation/battle_pass/battle_pass_test_scene.h"
#include "game/presentation/claimable_missions/claimable_missions_test_scene.h"
#include "game/presentation/energy/energy_test_scene.h"
#include "game/presentation/idle_income/idle_pop_up_test_scene.h"
#include "game/presentation/notifications/notifications_test_scene.h"
#include "game/presentation/rate_app/rate_app_test_scene.h"
#include "game/presentation/rewards/reward_pop_ups_test_scene.h"
#include "game/presentation/ship_detail/ship_detail_test_scene.h"
#include "game/presentation/ships/resource_production_test_scene.h"
#include "game/presentation/ships/ships_test_scene.h"
#include "game/presentation/space_exploration/space_exploration_test_scene.h"
#include "game/presentation/top_bar/hud_test_scene.h"

namespace px::game {

// One line a feature: each feature's own function registers its scenes.
void RegisterTestScenes(const presentation::TestSceneContext& context) {
    presentation::ads::RegisterAdsTestScene(context);
    presentation::battle::RegisterBattleTestScene(context);
    presentation::battle_pass::RegisterBattlePassTestScene(context);
    presentation::claimable_missions::RegisterClaimableMissionsTestScene(context);
    presentation::energy::RegisterEnergyTestScene(context);
    presentation::idle_income::RegisterIdlePopUpTestScene(context);
    presentation::notifications::RegisterNotificationSettingsTestScene(context);
    presentation::rate_app::RegisterRateAppTestScene(context);
    // The HUD scene belongs to the top bar: its header and its function are found under top_bar.
    presentation::top_bar::RegisterHudTestScene(context);
    presentation::rewards::RegisterRewardPopUpsTestScene(context);
    // One call can stand for several scenes, as the plural in this name and in the space
    // exploration one suggests.
    presentation::ship_detail::RegisterShipDetailTestScenes(context);
    presentation::ships::RegisterShipsTestScene(context);
    // The headers of this feature lie in the space_exploration folder, but its namespace is
    // explore.
    presentation::explore::RegisterSpaceExplorationTestScenes(context);
    // The ships feature has two calls, because resource production has a header and a function of
    // its own.
    presentation::ships::RegisterResourceProductionTestScene(context);
}

}  // namespace px::game
