#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/cloud/sign_in_service.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/scene_management/scene_loader.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_input.h"

// The screens of the sign-in service: each follows the service through its model and catches and logs every
// failure of what it starts; none shows an error as text.
namespace px::sign_in {

// A sign-in operation of the service, started by a button.
using SigningAction = std::function<tasks::Task<>()>;

// A button that signs in with one provider; shown only when the service supports that provider.
struct SignInProviderButton {
    std::string providerName;
    scene::Ref<ui::Button> button;
};

// The pop-up that offers each supported provider and anonymous play. While a sign-in runs it shows only its loading
// indicator, and keeps that look after a success (whoever opened it closes it); a failure shows the error content
// and the choices again.
class SignInPopUpPresenter final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<ISignInService>> {
public:
    struct Settings {
        ModelSettings model;
        std::vector<SignInProviderButton> signInProviderButtons;
        scene::Ref<ui::Button> anonymousSignInButton;
        scene::Ref<scene::Node> errorContent;
        scene::Ref<scene::Node> loadingIndicator;
        scene::Ref<scene::Node> explanationContent;
    };
    explicit SignInPopUpPresenter(Settings settings);

    void TrySignIn(SigningAction action);

protected:
    void OnModelChanged(const std::shared_ptr<ISignInService>& service) override;

private:
    tasks::Task<> RunSignIn(SigningAction action);
    void ShowChoices(bool shown);

    Settings settings_;
    std::shared_ptr<ISignInService> service_;
    tasks::Scope scope_;
};

// The account entry of the settings pop-up: for an anonymous player the provider buttons, for a signed-in one the
// sign-out button and, where the service offers cloud::AppleProviderId, the delete-account button. While an action
// runs only the loading content shows; when it has ended, the buttons of the player's state come back.
class SignInSettingsPopUpEntry final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<ISignInService>> {
public:
    struct Settings {
        ModelSettings model;
        // The loader of the deletion's confirmation pop-up.
        reactive_assets::AssetOf<std::shared_ptr<scene_management::ISceneLoader>> deleteUserSceneLoader;
        std::vector<SignInProviderButton> signInProviderButtons;
        scene::Ref<ui::Button> signOutButton;
        scene::Ref<scene::Node> anonymousSignedInContent;
        scene::Ref<scene::Node> signedInContent;
        scene::Ref<scene::Node> loadingContent;
        // May be left empty.
        scene::Ref<ui::Button> deleteUserButton;
    };
    explicit SignInSettingsPopUpEntry(Settings settings);

    void HandleSigningAction(SigningAction action);

protected:
    void OnModelChanged(const std::shared_ptr<ISignInService>& service) override;

private:
    tasks::Task<> RunSigningAction(SigningAction action);
    void ShowState();

    Settings settings_;
    std::shared_ptr<ISignInService> service_;
    bool isRunning_ = false;
    tasks::Scope scope_;
};

// The confirmation of account deletion: the player types "DELETE" (in any case; the field turns it upper case)
// before the delete button can be used. Its buttons take clicks only while its scene is interactable, which the
// scene is not while the deletion runs; input stays blocked from the deletion's start until it fails, and a success
// closes the pop-up, a failure leaves it open and usable again. The scene must have a SceneRoot.
class DeleteAccountConfirmationPopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<ISignInService>> {
public:
    static constexpr std::string_view ConfirmationWord = "DELETE";

    struct Settings {
        ModelSettings model;
        // The loader of this pop-up.
        reactive_assets::AssetOf<std::shared_ptr<scene_management::ISceneLoader>> deleteAccountSceneLoader;
        scene::Ref<ui::TextInput> deleteAccountInputField;
        scene::Ref<ui::Button> deleteAccountButton;
        std::vector<scene::Ref<ui::Button>> cancelButtons;
        // Over the delete button: holds it while the word is not typed.
        scene::Ref<ui::CanvasGroup> deleteButtonCanvasGroup;
        scene::Ref<scene::Node> loadingContent;
    };
    explicit DeleteAccountConfirmationPopUpPresenter(Settings settings);

    bool IsBlockingInput() const { return isBlockingInput_; }

protected:
    void OnModelChanged(const std::shared_ptr<ISignInService>& service) override;

private:
    void OnText(const std::string& text);
    void Close();
    tasks::Task<> RunDeletion(std::shared_ptr<ISignInService> service);

    Settings settings_;
    bool isBlockingInput_ = false;
};

}  // namespace px::sign_in
