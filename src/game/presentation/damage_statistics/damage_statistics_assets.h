#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"

namespace px::presentation::damage_statistics {

inline constexpr std::string_view DamageStatPopUpName = "s_DamageStatPopUp";

using DamageStatProviderAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<px::damage_statistics::IDamageStatProvider>>;
using SceneLoaderAsset = reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::ISceneLoader>>;

// The live values the damage statistics views share with start-up: the container writes each service into the
// asset whose Id is its binding key.
struct DamageStatisticsAssets {
    std::shared_ptr<DamageStatProviderAsset> statProvider = std::make_shared<DamageStatProviderAsset>();
    // Opens and closes the pop-up.
    std::shared_ptr<SceneLoaderAsset> popUpLoader =
        std::make_shared<SceneLoaderAsset>(SceneLoaderAsset::Settings{.id = std::string(DamageStatPopUpName)});
};

// Every slot above, for the start-up runner.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const DamageStatisticsAssets& assets) {
    return {assets.statProvider, assets.popUpLoader};
}

}  // namespace px::presentation::damage_statistics
