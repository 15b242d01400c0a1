/*
 * Checks the start-up step that asks for consent and then for acceptance of the terms. Run builds
 * the platform and the step and starts the step's task, Frames moves the engine on, and the form
 * and the terms scene note their appearance in one shared list, which gives their order. The task
 * stays open until the controller found in the container is told of the acceptance. Acceptance
 * itself is a number in the preferences, which the tests set beforehand or read back from the
 * file.
 */
#include "common/consent/bootstrap_accept_terms_of_service.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/consent/accept_terms_of_service_controller.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"
#include "sdk/consent/local_consent_platform.h"

namespace px::consent {
namespace {

constexpr std::string_view TermsScene = "s_AcceptTerms";

// The terms step over a stand-in platform, with a terms scene and a consent form scene that record when they load.
struct BootstrapAcceptTermsOfServiceTest : px::testing::EngineFixture, ::testing::Test {
    BootstrapAcceptTermsOfServiceTest() {
        // Registered before a step can run, because the step is given only the scene's name.
        engine.Scenes().Register(std::string(TermsScene), [this](scene::Scene& scene) {
            scene.CreateRoot("Terms");
            shown.emplace_back("terms");
        });
    }

    // Creates the platform and the step, so both pointers are null until it is called. Preferences
    // that the step should find must be set before.
    tasks::Task<> Run(LocalConsentPlatform::Settings platformSettings = {}) {
        // Replaces a form host passed in by the caller. It keeps the callback instead of
        // answering, so the form stays open until the test calls answerForm.
        platformSettings.formHost = [this](std::function<void(bool)> done) {
            shown.emplace_back("form");
            answerForm = std::move(done);
        };
        platform = std::make_shared<LocalConsentPlatform>(std::move(platformSettings));
        step = std::make_shared<BootstrapAcceptTermsOfService>(
            BootstrapAcceptTermsOfService::Settings{.sceneName = std::string(TermsScene),
                                                    .platform = platform,
                                                    .preferences = preferences,
                                                    .scenes = engine.Scenes()});
        return step->Run(container, {});
    }

    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) Step();
    }
    std::shared_ptr<AcceptTermsOfServiceController> Terms() const {
        return container->Get<AcceptTermsOfServiceController>();
    }

    std::shared_ptr<files::MemoryFileSystem> files = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<Preferences> preferences = std::make_shared<Preferences>(files, "/preferences.json");
    std::shared_ptr<dependency_injection::BootstrappingContainer> container =
        dependency_injection::BootstrappingContainer::Create();
    std::shared_ptr<LocalConsentPlatform> platform;
    std::shared_ptr<BootstrapAcceptTermsOfService> step;
    std::vector<std::string> shown;
    // Empty until the form has been shown; calling it earlier would throw std::bad_function_call.
    std::function<void(bool)> answerForm;
};

TEST_F(BootstrapAcceptTermsOfServiceTest, AFirstStartShowsTheFormThenTheTermsAndGoesOnOnlyAfterAccept) {
    tasks::Task<> run = Run({.requireForm = true});
    Frames();
    EXPECT_EQ(shown, std::vector<std::string>{"form"});
    // A false answer does not stop the start: the terms still come next, and CanRequestAds stays
    // false.
    answerForm(false);
    Frames();
    EXPECT_EQ(shown, (std::vector<std::string>{"form", "terms"}));
    EXPECT_FALSE(platform->CanRequestAds());
    EXPECT_FALSE(run.IsDone());
    EXPECT_TRUE(step->NeverTimeout());

    Terms()->SetTermsOfServiceAccepted();
    // The task completes within the accepting call, with no frame between; unloading the scene is
    // checked only after more frames.
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
    Frames();
    EXPECT_FALSE(engine.Scenes().IsLoaded(TermsScene));
    // Written at once: a crash right after accepting keeps the acceptance.
    EXPECT_EQ(Preferences(files, "/preferences.json").GetInt("TERMS_OF_SERVICE_ACCEPTED"), 1);
}

TEST_F(BootstrapAcceptTermsOfServiceTest, OnlyAStoredOneCountsAsAccepted) {
    preferences->SetInt("TERMS_OF_SERVICE_ACCEPTED", 1);
    tasks::Task<> accepted = Run();
    Frames();
    EXPECT_EQ(accepted.Status(), tasks::TaskStatus::Succeeded);
    EXPECT_TRUE(shown.empty());

    // A stored 2 must not pass as accepted, so the step has to compare with 1 and not just test
    // for a value other than zero.
    preferences->SetInt("TERMS_OF_SERVICE_ACCEPTED", 2);
    step->Reset();
    // The second run gets a new container, since a container refuses a second binding under the
    // same type and key. The member is replaced too, so Terms would look in the new one.
    tasks::Task<> again = step->Run(container = dependency_injection::BootstrappingContainer::Create(), {});
    Frames();
    EXPECT_EQ(shown, std::vector<std::string>{"terms"});
    EXPECT_FALSE(again.IsDone());
}

TEST_F(BootstrapAcceptTermsOfServiceTest, AFailedConsentUpdateIsLoggedAndTheTermsFollow) {
    tasks::Task<> run = Run({.answerDelay = TimeSpan::FromSeconds(0.5), .failUpdate = true});
    Frames();
    // The update answers after half a second, so the first three frames show nothing; the 40 that
    // follow reach past the delay.
    EXPECT_TRUE(shown.empty());
    Frames(40);
    EXPECT_EQ(logger->errors, std::vector<std::string>{"-1 : the stand-in was told to fail"});
    EXPECT_EQ(shown, std::vector<std::string>{"terms"});
    Terms()->SetTermsOfServiceAccepted();
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
}

}  // namespace
}  // namespace px::consent
