/*
 * Bundles the reactive slots through which the account screens reach the sign-in service and open
 * or close their pop-ups. Each loader slot carries the name of its scene as id, and
 * ReactiveAssetsOf lists all the slots for whoever binds them.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "common/cloud/sign_in_service.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/scene_management/scene_loader.h"

namespace px::presentation::cloud {

// Serves both as the loader's id here and as the name the scene is registered under, so the two
// cannot drift apart; the same goes for the two names below.
inline constexpr std::string_view SignInPopUpName = "s_SignInPopUp";
inline constexpr std::string_view DeleteAccountPopUpName = "s_DeleteAccountConfirmationPopUp";
inline constexpr std::string_view CloudSaveOverwritePopUpName = "s_CloudSaveOverwritePopUp";

// The slots of the account screens: the sign-in service and the loaders of their pop-ups. They stay empty in a game
// started without the cloud.
struct CloudAssets {
    using LoaderAsset = std::shared_ptr<scene_management::SceneLoaderReactiveAsset>;
    // The slot objects exist from construction, even while they hold no value, and copies of the
    // struct share them.
    std::shared_ptr<sign_in::SignInServiceReactiveAsset> signIn =
        std::make_shared<sign_in::SignInServiceReactiveAsset>();
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> signInPopUp =
        std::make_shared<scene_management::SceneLoaderReactiveAsset>(
            scene_management::SceneLoaderReactiveAsset::Settings{.id = std::string(SignInPopUpName)});
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> deleteAccountPopUp =
        std::make_shared<scene_management::SceneLoaderReactiveAsset>(
            scene_management::SceneLoaderReactiveAsset::Settings{.id = std::string(DeleteAccountPopUpName)});
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> overwritePopUp =
        std::make_shared<scene_management::SceneLoaderReactiveAsset>(
            scene_management::SceneLoaderReactiveAsset::Settings{.id = std::string(CloudSaveOverwritePopUpName)});
};

// A new slot has to be added here too, and the array size raised with it: a size too large would
// leave a null pointer at the end, one too small does not compile.
inline std::array<std::shared_ptr<dependency_injection::IBindingObserver>, 4> ReactiveAssetsOf(
    const CloudAssets& assets) {
    return {assets.signIn, assets.signInPopUp, assets.deleteAccountPopUp, assets.overwritePopUp};
}

}  // namespace px::presentation::cloud
