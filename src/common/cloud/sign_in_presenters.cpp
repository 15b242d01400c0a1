#include "common/cloud/sign_in_presenters.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "common/cloud/sign_in_errors.h"
#include "common/scene_management/scene_management_extensions.h"
#include "core/log/log.h"
#include "core/tasks/cancellation.h"

namespace px::sign_in {

namespace {

void SetShown(const scene::Ref<scene::Node>& node, bool shown) {
    if (scene::Node* target = node.Get()) target->SetActive(shown);
}

void SetShown(const scene::Ref<ui::Button>& button, bool shown) {
    if (ui::Button* target = button.Get()) target->GetNode().SetActive(shown);
}

void ShowSupported(const std::vector<SignInProviderButton>& buttons, const ISignInService* service) {
    for (const SignInProviderButton& provider : buttons)
        SetShown(provider.button, service && service->SupportedAuthProviders().contains(provider.providerName));
}

std::string UpperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

SignInPopUpPresenter::SignInPopUpPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void SignInPopUpPresenter::OnModelChanged(const std::shared_ptr<ISignInService>& service) {
    service_ = service;
    SetShown(settings_.errorContent, false);
    SetShown(settings_.loadingIndicator, false);
    SetShown(settings_.explanationContent, true);
    ShowChoices(true);
    for (const SignInProviderButton& provider : settings_.signInProviderButtons) {
        ui::Button* button = provider.button.Get();
        if (!button) continue;
        ModelSubscriptions() += button->OnClick().Subscribe([this, service, id = provider.providerName](rx::Unit) {
            TrySignIn([service, id] { return service->SignInWithAuthProvider(id); });
        });
    }
    if (ui::Button* anonymous = settings_.anonymousSignInButton.Get()) {
        ModelSubscriptions() += anonymous->OnClick().Subscribe(
            [this, service](rx::Unit) { TrySignIn([service] { return service->SignInAnonymously(); }); });
    }
}

void SignInPopUpPresenter::ShowChoices(bool shown) {
    SetShown(settings_.anonymousSignInButton, shown);
    if (shown) {
        ShowSupported(settings_.signInProviderButtons, service_.get());
    } else {
        for (const SignInProviderButton& provider : settings_.signInProviderButtons) SetShown(provider.button, false);
    }
}

void SignInPopUpPresenter::TrySignIn(SigningAction action) {
    SetShown(settings_.errorContent, false);
    SetShown(settings_.loadingIndicator, true);
    SetShown(settings_.explanationContent, false);
    ShowChoices(false);
    scope_.Start(&SignInPopUpPresenter::RunSignIn, this, std::move(action)).Forget();
}

tasks::Task<> SignInPopUpPresenter::RunSignIn(SigningAction action) {
    std::exception_ptr failure;
    try {
        co_await action();
    } catch (const tasks::CancelledError&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    log::Error("Sign-in failed: {}", Describe(failure));
    SetShown(settings_.errorContent, true);
    SetShown(settings_.explanationContent, false);
    SetShown(settings_.loadingIndicator, false);
    ShowChoices(true);
}

SignInSettingsPopUpEntry::SignInSettingsPopUpEntry(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void SignInSettingsPopUpEntry::OnModelChanged(const std::shared_ptr<ISignInService>& service) {
    service_ = service;
    isRunning_ = false;
    scope_.Cancel();
    ModelSubscriptions() += service->IsAnonymousUser().Subscribe([this](bool) { ShowState(); });
    for (const SignInProviderButton& provider : settings_.signInProviderButtons) {
        ui::Button* button = provider.button.Get();
        if (!button) continue;
        ModelSubscriptions() += button->OnClick().Subscribe([this, service, id = provider.providerName](rx::Unit) {
            HandleSigningAction([service, id] { return service->SignInWithAuthProvider(id); });
        });
    }
    if (ui::Button* signOut = settings_.signOutButton.Get()) {
        ModelSubscriptions() += signOut->OnClick().Subscribe([this, service](rx::Unit) {
            HandleSigningAction([service] { return service->SignOutFromAuthProvider(); });
        });
    }
    if (ui::Button* deleteUser = settings_.deleteUserButton.Get()) {
        ModelSubscriptions() += deleteUser->OnClick().Subscribe([this](rx::Unit) {
            if (settings_.deleteUserSceneLoader && settings_.deleteUserSceneLoader.HasValue()) {
                if (const auto loader = settings_.deleteUserSceneLoader.Value()) loader->Load();
            }
        });
    }
}

// The contents of the player's state, or only the loading content while an action runs.
void SignInSettingsPopUpEntry::ShowState() {
    const bool anonymous = service_->IsAnonymousUser().Value();
    SetShown(settings_.loadingContent, isRunning_);
    SetShown(settings_.anonymousSignedInContent, anonymous);
    SetShown(settings_.signedInContent, !anonymous);
    SetShown(settings_.deleteUserButton,
             !anonymous && service_->SupportedAuthProviders().contains(cloud::AppleProviderId));
    if (isRunning_) {
        for (const SignInProviderButton& provider : settings_.signInProviderButtons) SetShown(provider.button, false);
    } else {
        ShowSupported(settings_.signInProviderButtons, service_.get());
    }
    SetShown(settings_.signOutButton, !isRunning_);
}

void SignInSettingsPopUpEntry::HandleSigningAction(SigningAction action) {
    isRunning_ = true;
    ShowState();
    scope_.Start(&SignInSettingsPopUpEntry::RunSigningAction, this, std::move(action)).Forget();
}

tasks::Task<> SignInSettingsPopUpEntry::RunSigningAction(SigningAction action) {
    try {
        co_await action();
    } catch (const tasks::CancelledError&) {
        throw;
    } catch (...) {
        log::CurrentException("The account action failed");
    }
    isRunning_ = false;
    ShowState();
}

DeleteAccountConfirmationPopUpPresenter::DeleteAccountConfirmationPopUpPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void DeleteAccountConfirmationPopUpPresenter::OnModelChanged(const std::shared_ptr<ISignInService>& service) {
    isBlockingInput_ = false;
    SetShown(settings_.loadingContent, false);
    if (ui::TextInput* input = settings_.deleteAccountInputField.Get()) {
        ModelSubscriptions() += input->Text().Subscribe([this](const std::string& text) { OnText(text); });
    }
    for (const auto& cancel : settings_.cancelButtons) {
        if (ui::Button* button = cancel.Get()) {
            ModelSubscriptions() +=
                scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this] {
                    if (!isBlockingInput_) Close();
                });
        }
    }
    if (ui::Button* button = settings_.deleteAccountButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
            button->OnClick(), *this,
            std::function<tasks::Task<>(const rx::Unit&)>([this, service](const rx::Unit&) -> tasks::Task<> {
                const ui::CanvasGroup* group = settings_.deleteButtonCanvasGroup.Get();
                if (isBlockingInput_ || (group && !group->Interactable())) return tasks::Task<>::Completed();
                return RunDeletion(service);
            }),
            true);
    }
}

void DeleteAccountConfirmationPopUpPresenter::OnText(const std::string& text) {
    const std::string upper = UpperCase(text);
    if (upper != text) {
        // Delivers the upper-case text to this handler again.
        settings_.deleteAccountInputField.Get()->SetText(upper);
        return;
    }
    if (ui::CanvasGroup* group = settings_.deleteButtonCanvasGroup.Get()) {
        const bool confirmed = upper == ConfirmationWord;
        group->SetInteractable(confirmed);
        group->SetAlpha(confirmed ? 1.0f : 0.5f);
    }
}

void DeleteAccountConfirmationPopUpPresenter::Close() {
    if (!settings_.deleteAccountSceneLoader || !settings_.deleteAccountSceneLoader.HasValue()) return;
    if (const auto loader = settings_.deleteAccountSceneLoader.Value()) loader->Unload();
}

tasks::Task<> DeleteAccountConfirmationPopUpPresenter::RunDeletion(std::shared_ptr<ISignInService> service) {
    isBlockingInput_ = true;
    SetShown(settings_.loadingContent, true);
    bool deleted = false;
    try {
        co_await service->DeleteUser();
        deleted = true;
    } catch (const tasks::CancelledError&) {
        throw;
    } catch (...) {
        log::CurrentException("Deleting the account failed");
    }
    if (deleted) {
        // Input stays blocked while the pop-up closes.
        Close();
        co_return;
    }
    isBlockingInput_ = false;
    SetShown(settings_.loadingContent, false);
}

}  // namespace px::sign_in
