#pragma once

#include <memory>

#include "common/cloud/sign_in_service.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/scene_management/scene_loader.h"
#include "core/rx/subscription.h"

namespace px::sign_in {

// Offers the sign-in pop-up on a device where nobody is signed in yet, and closes it once somebody is: the pop-up
// itself stays in its loading look after a sign-in.
class SignInPopUpOpener final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    SignInPopUpOpener(std::shared_ptr<ISignInService> signIn, std::shared_ptr<scene_management::ISceneLoader> popUp)
        : signIn_(std::move(signIn)), popUp_(std::move(popUp)) {}

    void Initialize() override {
        if (!signIn_->UserId().Value().empty()) return;
        popUp_->Load();
        subscription_ = signIn_->UserId().Subscribe([this](const std::string& userId) {
            if (userId.empty()) return;
            popUp_->Unload();
            subscription_ = {};
        });
    }
    void Dispose() override { subscription_ = {}; }

private:
    std::shared_ptr<ISignInService> signIn_;
    std::shared_ptr<scene_management::ISceneLoader> popUp_;
    rx::Subscription subscription_;
};

}  // namespace px::sign_in
