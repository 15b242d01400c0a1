/*
 * Tests the settings entry with its sign-in buttons and the account deletion pop-up by clicking
 * real buttons in a scene backed by a real sign-in service over a local cloud. A click starts a
 * task, the engine is stepped until the screen shows that the task has ended, and then the visible
 * nodes and the service's state are compared. Each test has a database named after the process and
 * the test, so that runs side by side do not meet in one file.
 */
#include "common/cloud/sign_in_presenters.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/cloud/local_sign_in_service.h"
#include "common/scene_management/scene_root.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "sdk/cloud/local_cloud.h"

namespace px::sign_in {
namespace {

// Counts the calls in place of loading anything, so that a pop-up closing itself shows up as an
// unload. The scene pointer is never set and stays null.
class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string> = std::nullopt) override { ++loads; }
    void Unload() override { ++unloads; }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }
    int loads = 0;
    int unloads = 0;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

// Removes the database once nothing has it open: removed while open, it leaves its journal files behind.
struct DatabaseFile {
    // The file is removed on creation too, since a run that was broken off may have left one
    // behind and its accounts would change the outcome. Removing a file that does not exist is no
    // error.
    explicit DatabaseFile(std::string name) : path(std::move(name)) { std::filesystem::remove(path); }
    // A copy would remove the file in its destructor while the other object still stands for it.
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;
    ~DatabaseFile() { std::filesystem::remove(path); }
    std::string path;
};

// The screens, in a scene of their own, on an engine over a stand-in cloud file of the test's own.
class SignInPresentersTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so root is already set although it is
    // declared last. The SceneRoot holds the switch that decides whether the scene takes clicks.
    SignInPresentersTest() { root->Add<scene_management::SceneRoot>(); }

    ui::Button& MakeButton(const std::string& name) {
        scene::Node& node = root->AddChild(name);
        node.Add<ui::Image>({});
        return node.Add<ui::Button>({});
    }
    scene::Node& MakeContent(const std::string& name) { return root->AddChild(name); }
    void StepUntil(const std::function<bool()>& done) {
        // The limit of 600 frames turns a task that never ends into a failed test rather than an
        // endless one. The assertion after it leaves only this helper; the calling test continues.
        for (int frame = 0; frame < 600 && !done(); ++frame) fixture.Step();
        ASSERT_TRUE(done());
    }
    void Settle() {
        // For checks that nothing happens: there is no condition to wait for, so a fixed number of
        // frames passes.
        for (int frame = 0; frame < 10; ++frame) fixture.Step();
    }
    // Looks at the node's own flag and not at its parents, so it tells what a presenter switched
    // on this very node.
    static bool Shown(const scene::Node& node) { return node.ActiveSelf(); }
    static bool Shown(const ui::Button& button) { return button.GetNode().ActiveSelf(); }

    // First, so that it outlives everything that opens the file.
    DatabaseFile file_{(std::filesystem::temp_directory_path() /
                        fmt::format("sign-in-presenters-{}-{}.db", ::getpid(),
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                           .string()};
    // Declared after the file and before the cloud. Members are destroyed in reverse order, so the
    // service and the cloud go first, then the engine, and the file last.
    px::testing::EngineFixture fixture;
    std::shared_ptr<cloud::LocalCloud> cloud = std::make_shared<cloud::LocalCloud>(
        cloud::LocalCloud::Settings{.databasePath = file_.path, .deviceId = "phone"});
    // Shared with the service, which lets a test change the outcome of the next games sign-in
    // through Configure while the service is in use.
    std::shared_ptr<cloud::LocalGamesPlatform> games = std::make_shared<cloud::LocalGamesPlatform>();
    // Offers the Apple provider beside the games platform.
    std::shared_ptr<LocalSignInService> service = std::make_shared<LocalSignInService>(cloud, cloud, games);
    scene::Node* root = &fixture.Kept().CreateRoot("Screen");
};

TEST_F(SignInPresentersTest, TheSettingsEntryShowsTheButtonsOfThePlayersStateAgainAfterEveryAction) {
    ui::Button& signIn = MakeButton("SignIn");
    ui::Button& signOut = MakeButton("SignOut");
    ui::Button& deleteUser = MakeButton("DeleteUser");
    scene::Node& guest = MakeContent("Guest");
    scene::Node& signedIn = MakeContent("SignedIn");
    scene::Node& loading = MakeContent("Loading");
    auto& entry = root->Add<SignInSettingsPopUpEntry>({.signInProviderButtons = {{"games", scene::Ref(signIn)}},
                                                       .signOutButton = scene::Ref(signOut),
                                                       .anonymousSignedInContent = scene::Ref(guest),
                                                       .signedInContent = scene::Ref(signedIn),
                                                       .loadingContent = scene::Ref(loading),
                                                       .deleteUserButton = scene::Ref(deleteUser)});
    // The guest has to be signed in before the model is set, because the checks that follow expect
    // the guest's content at once, without a step.
    auto started = service->SignInAnonymously();
    StepUntil([&] { return started.IsDone(); });
    entry.Model().Set(service);
    EXPECT_TRUE(Shown(guest) && Shown(signIn));
    EXPECT_FALSE(Shown(signedIn) || Shown(loading) || Shown(deleteUser));

    // A failed sign-in gives the guest's buttons back.
    games->Configure().status = cloud::GamesSignInStatus::Canceled;
    signIn.Click();
    // Loading content appears during the click itself, so its disappearance marks the end of the
    // action. If it came a frame later, this wait would end before the sign-in had begun.
    StepUntil([&] { return !Shown(loading); });
    EXPECT_TRUE(Shown(guest) && Shown(signIn));
    EXPECT_EQ(fixture.logger->errors.size(), 1u);

    games->Configure().status = cloud::GamesSignInStatus::Success;
    signIn.Click();
    EXPECT_TRUE(Shown(loading));
    // Both buttons are gone while the sign-in runs, so a second action cannot be started from
    // them.
    EXPECT_FALSE(Shown(signIn) || Shown(signOut));
    StepUntil([&] { return !Shown(loading); });
    EXPECT_FALSE(service->IsAnonymousUser().Value());
    EXPECT_TRUE(Shown(signedIn) && Shown(signOut) && Shown(deleteUser));
    EXPECT_FALSE(Shown(guest));

    signOut.Click();
    EXPECT_FALSE(Shown(signOut));
    // Signing out does not end without a user: the service goes on to a new anonymous one, which
    // brings the guest's content back.
    StepUntil([&] { return !Shown(loading); });
    EXPECT_TRUE(service->IsAnonymousUser().Value());
    EXPECT_TRUE(Shown(guest) && Shown(signIn));
    EXPECT_FALSE(Shown(signedIn) || Shown(deleteUser));
}

TEST_F(SignInPresentersTest, TheDeleteButtonShowsOnlyToASignedInPlayerOfAServiceOfferingApple) {
    ui::Button& deleteUser = MakeButton("DeleteUser");
    // Every other reference is left empty, so the entry also has to work with no sign-in buttons
    // and no content nodes.
    auto& entry = root->Add<SignInSettingsPopUpEntry>({.deleteUserButton = scene::Ref(deleteUser)});
    auto started = service->SignInAnonymously();
    StepUntil([&] { return started.IsDone(); });
    entry.Model().Set(service);
    EXPECT_FALSE(Shown(deleteUser)) << "a guest";

    started = service->SignInWithAuthProvider(std::string(cloud::AppleProviderId));
    StepUntil([&] { return started.IsDone(); });
    EXPECT_FALSE(service->IsAnonymousUser().Value());
    EXPECT_EQ(cloud->CurrentUser()->providerIds, std::vector<std::string>{std::string(cloud::AppleProviderId)});
    EXPECT_TRUE(Shown(deleteUser));

    // Works on the same cloud, so the player is still signed in. Only the set of offered providers
    // differs, which isolates the second condition for the button.
    const auto gamesOnly = std::make_shared<GamesSignInService>(cloud, cloud, games);
    entry.Model().Set(gamesOnly);
    EXPECT_FALSE(gamesOnly->IsAnonymousUser().Value());
    EXPECT_FALSE(Shown(deleteUser)) << "the games platform alone offers no deletion";
}

TEST_F(SignInPresentersTest, DeletionWaitsForTheWordBlocksInputWhileItRunsAndStaysOpenAfterAFailure) {
    auto loader = std::make_shared<CountingLoader>();
    auto loaderAsset = std::make_shared<scene_management::SceneLoaderReactiveAsset>();
    loaderAsset->SetValue(loader);
    scene::Node& field = root->AddChild("Field");
    field.Add<ui::Image>({});
    ui::TextInput& input = field.Add<ui::TextInput>({});
    ui::Button& remove = MakeButton("Delete");
    // The group begins closed. The clicks that do start a deletion below come only after the whole
    // word has been typed.
    ui::CanvasGroup& hold = remove.GetNode().Add<ui::CanvasGroup>({.interactable = false});
    ui::Button& cancel = MakeButton("Cancel");
    scene::Node& loading = MakeContent("Loading");
    auto& popUp = root->Add<DeleteAccountConfirmationPopUpPresenter>({.deleteAccountSceneLoader = loaderAsset,
                                                                      .deleteAccountInputField = scene::Ref(input),
                                                                      .deleteAccountButton = scene::Ref(remove),
                                                                      .cancelButtons = {scene::Ref(cancel)},
                                                                      .deleteButtonCanvasGroup = scene::Ref(hold),
                                                                      .loadingContent = scene::Ref(loading)});
    auto started = service->SignInWithAuthProvider("games");
    StepUntil([&] { return started.IsDone(); });
    const std::string account = service->UserId().Value();
    // Written directly on the server so that the end of the test can tell whether the deletion
    // took the save along.
    cloud->ServerWrite("cloud-saves/" + account, {{"json", "{}"}});
    popUp.Model().Set(service);
    EXPECT_FALSE(Shown(loading));

    // One letter short of the word. The field turns what is typed into capitals, so lower case
    // input counts as well.
    input.SetText("delet");
    EXPECT_EQ(input.Text().Value(), "DELET");
    remove.Click();
    Settle();
    EXPECT_FALSE(popUp.IsBlockingInput());

    input.SetText("delete");
    EXPECT_EQ(input.Text().Value(), "DELETE");
    auto& scene = *root->Get<scene_management::SceneRoot>();
    // The word is complete by now, so the scene's switch is the only thing left to stop the two
    // clicks.
    scene.SetInteractable(false);
    remove.Click();
    cancel.Click();
    EXPECT_FALSE(popUp.IsBlockingInput() || Shown(loading)) << "a scene that is not interactable takes no click";
    EXPECT_EQ(loader->unloads, 0);
    scene.SetInteractable(true);

    // Offline, the deletion starts and then fails, which makes both the running state and the way
    // back from it visible.
    cloud->SetOffline(true);
    remove.Click();
    EXPECT_TRUE(popUp.IsBlockingInput() && Shown(loading));
    EXPECT_FALSE(scene.IsInteractable()) << "while the deletion runs";
    // A cancel during the deletion has no effect: the unload count is still 0 once the deletion
    // has failed.
    cancel.Click();
    StepUntil([&] { return !popUp.IsBlockingInput(); });
    EXPECT_FALSE(Shown(loading));
    EXPECT_TRUE(scene.IsInteractable());
    EXPECT_EQ(loader->unloads, 0);
    EXPECT_EQ(service->UserId().Value(), account);

    cloud->SetOffline(false);
    // The word is still in the field after the failure, so a second click is enough to try again.
    remove.Click();
    StepUntil([&] { return loader->unloads > 0; });
    // Success closes the pop-up exactly once, and the player is by then on a new anonymous user.
    EXPECT_EQ(loader->unloads, 1);
    EXPECT_TRUE(service->IsAnonymousUser().Value());
    EXPECT_NE(service->UserId().Value(), account);
    EXPECT_FALSE(cloud->ServerGet("cloud-saves/" + account).exists);
}

}  // namespace
}  // namespace px::sign_in
