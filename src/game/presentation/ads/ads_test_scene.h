#pragma once

#include <string_view>

#include "game/presentation/test_scenes/test_scene_context.h"

namespace px::presentation::ads {

inline constexpr std::string_view AdsTestSceneName = "t_Ads";

// "t_Ads": the ad views over real services of their own, with every ad succeeding at once. The boost button
// ("TimedAdBoostButton", its first boost already running) opens the boost pop-up; the instant-income offer
// ("InstantIncomeOfferButton", a second in, for 30 s, every 10 s) opens its pop-up, whose "Watch" pays into the
// scene's own inventory; "IncomeBoostButton" runs an income buff of one minute an ad, up to 150 s.
void RegisterAdsTestScene(const TestSceneContext& context);

}  // namespace px::presentation::ads
