/*
 * Builds the account screens: the sign-in, delete-account and overwrite pop-ups, registered as
 * scenes by name, and the account block placed inside another screen. A builder creates the nodes
 * first and then adds components that refer to them. The decisions lie with the sign_in
 * presenters, which get their service and scene loaders from the slots in the settings. The
 * overwrite notice needs no presenter, just buttons that unload it.
 */
#include "game/presentation/cloud/cloud_scenes.h"

#include <utility>

#include "common/cloud/sign_in_presenters.h"
#include "common/scene_management/load_scene_button.h"
#include "common/scene_management/scene_root.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/text.h"
#include "game/kit/text_field.h"
#include "sdk/cloud/games_platform.h"

namespace px::presentation::cloud {

namespace {

namespace theme = kit::theme;
using kit::Row;
using ui::RectTransform;

// The sign-in pop-up and the overwrite notice come first: over the tutorial's dialogue, under the loading screen.
constexpr int NoticeSortingOrder = 140;
// Over the settings pop-up it is opened from.
constexpr int DeletePopUpSortingOrder = 105;
constexpr Vec2 WideButton{560, 150};
// Two of these stand side by side at -215 and 215: the centres are 430 apart, which leaves a gap
// of 30 between buttons 400 wide.
constexpr Vec2 HalfButton{400, 150};

// Gives every pop-up a canvas of its own, so its sorting order is set apart from the screen it
// opens over: at 140 the notices rank above the delete pop-up at 105.
scene::Node& PopUpRoot(scene::Scene& scene, ui::UiSystem& ui, std::string name, int sortingOrder) {
    scene::Node& root = scene.CreateRoot(std::move(name));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = sortingOrder});
    return root;
}

// Makes the node's button unload a scene. The node must already carry a ui::Button, and the loader
// must be that of the pop-up the button stands in, or a tap would be aimed at another scene.
void CloseWith(scene::Node& close, const CloudAssets::LoaderAsset& loader) {
    close.Add<scene_management::UnloadSceneButton>(
        {.model = {.asset = loader}, .button = scene::Ref(close.Get<ui::Button>())});
}

// A node that holds a group of the entry's or pop-up's contents, shown and hidden as one.
scene::Node& Group(scene::Node& parent, std::string name, RectTransform::Settings rect = RectTransform::Stretch()) {
    return ui::AddChild(parent, std::move(name), rect);
}

// Explanation, error and loading text take the same row, so they would overlap if shown together.
// They are separate groups so that the presenter can swap one for another without moving the
// buttons.
void BuildSignInPopUp(scene::Scene& scene, ui::UiSystem& ui, const CloudScenesSettings& settings) {
    scene::Node& root = PopUpRoot(scene, ui, "SignInPopUp", NoticeSortingOrder);
    kit::PopUpParts popUp =
        kit::PopUp(root, {.name = "SignIn", .title = "Cloud save", .height = 820, .backdrop = false});
    CloseWith(popUp.close, settings.assets.signInPopUp);

    scene::Node& explanation = Group(popUp.body, "Explanation", Row(0, 220));
    kit::Text(explanation, {.name = "Message",
                            .text = "Sign in to keep your progress safe in the cloud and to carry it to your other "
                                    "devices."});
    scene::Node& error = Group(popUp.body, "Error", Row(0, 220));
    kit::Text(error, {.name = "Message",
                      .text = "Could not sign in. Check your connection and try again.",
                      .color = theme::AlertDot});
    scene::Node& loading = Group(popUp.body, "Loading", Row(0, 220));
    kit::Text(loading, {.name = "Message", .text = "Signing in…", .color = theme::TextMuted});

    // The offsets 250 and 75 of the two buttons lie 175 apart, which leaves 25 between them at a
    // height of 150.
    kit::ButtonParts games = kit::Button(popUp.body, {.name = "SignInGames",
                                                      .style = kit::ButtonStyle::Claim,
                                                      .label = "Sign in",
                                                      .rect = kit::Centred(250, WideButton)});
    kit::ButtonParts guest = kit::Button(
        popUp.body, {.name = "PlayAsGuest", .label = "Play as guest", .rect = kit::Centred(75, WideButton)});
    // The provider id ties the button to a sign-in provider. The list takes one entry for each
    // provider, so another provider means another button and another entry here; the account block
    // has a list of its own to extend as well.
    popUp.body.Add<sign_in::SignInPopUpPresenter>(
        {.model = {.asset = settings.assets.signIn},
         .signInProviderButtons = {{.providerName = std::string(px::cloud::GamesProviderId),
                                    .button = scene::Ref(games.button)}},
         .anonymousSignInButton = scene::Ref(guest.button),
         .errorContent = scene::Ref(error),
         .loadingIndicator = scene::Ref(loading),
         .explanationContent = scene::Ref(explanation)});
}

// Unlike the other two pop-ups, this one does not pass its close button to CloseWith. The
// presenter gets it among cancelButtons, next to "Cancel", together with the loader, so both ways
// out run through the presenter that also handles the deletion.
void BuildDeleteAccountPopUp(scene::Scene& scene, ui::UiSystem& ui, const CloudScenesSettings& settings) {
    scene::Node& root = PopUpRoot(scene, ui, "DeleteAccountPopUp", DeletePopUpSortingOrder);
    kit::PopUpParts popUp =
        kit::PopUp(root, {.name = "DeleteAccount", .title = "Delete account", .height = 1000, .backdrop = false});

    // The word to type is just shown here; the builder compares nothing. The input field goes to
    // the presenter, so a change of this word has to be matched by whatever the presenter accepts.
    kit::Text(popUp.body, {.name = "Message",
                           .text = "This deletes your account and its cloud save for good. Type " +
                                   kit::Tinted("DELETE", theme::Selection) + " to confirm.",
                           .rect = Row(0, 220)});
    ui::TextInput& input = kit::TextField(
        popUp.body, {.name = "DeleteConfirmation", .placeholder = "Type here", .rect = kit::Centred(440, {700, 130})});
    // Has a place of its own between the input and the buttons, so it can appear while both stay
    // visible.
    scene::Node& loading = Group(popUp.body, "Loading", kit::Centred(290, {700, 80}));
    kit::Text(loading, {.name = "Message", .text = "Deleting…", .color = theme::TextMuted});

    kit::ButtonParts cancel = kit::Button(
        popUp.body,
        {.name = "Cancel", .label = "Cancel", .rect = RectTransform::At({0.5f, 0}, {-215, 75}, HalfButton)});
    kit::ButtonParts remove = kit::Button(popUp.body, {.name = "Delete",
                                                       .style = kit::ButtonStyle::Spend,
                                                       .label = "Delete",
                                                       .rect = RectTransform::At({0.5f, 0}, {215, 75}, HalfButton)});
    // The button starts at half opacity and not interactable, so it cannot be tapped before the
    // presenter, which receives this group, releases it.
    ui::CanvasGroup& hold = remove.node.Add<ui::CanvasGroup>({.alpha = 0.5f, .interactable = false});
    // Added after all the controls, since its settings hold references to them. The sign-in slot
    // is the one the other account screens use, so they work with the same service.
    popUp.body.Add<sign_in::DeleteAccountConfirmationPopUpPresenter>(
        {.model = {.asset = settings.assets.signIn},
         .deleteAccountSceneLoader = settings.assets.deleteAccountPopUp,
         .deleteAccountInputField = scene::Ref(input),
         .deleteAccountButton = scene::Ref(remove.button),
         .cancelButtons = {scene::Ref(cancel.button), scene::Ref(popUp.close.Get<ui::Button>())},
         .deleteButtonCanvasGroup = scene::Ref(hold),
         .loadingContent = scene::Ref(loading)});
}

// Merely informs: there is no choice to make, so "OK" and the close button do the same thing and
// no sign-in service is involved.
void BuildOverwriteNotice(scene::Scene& scene, ui::UiSystem& ui, const CloudScenesSettings& settings) {
    scene::Node& root = PopUpRoot(scene, ui, "CloudSaveOverwritePopUp", NoticeSortingOrder);
    kit::PopUpParts popUp = kit::PopUp(
        root, {.name = "CloudSaveOverwrite", .title = "Cloud save loaded", .height = 740, .backdrop = false});
    CloseWith(popUp.close, settings.assets.overwritePopUp);
    kit::Text(popUp.body, {.name = "Message",
                           .text = "Your game goes on from your cloud save, which has more play time. The progress "
                                   "this device had is kept in a copy of its save file.",
                           .rect = Row(0, 330)});
    kit::ButtonParts ok = kit::Button(
        popUp.body,
        {.name = "Ok", .style = kit::ButtonStyle::Claim, .label = "OK", .rect = kit::Centred(75, HalfButton)});
    // ok.node qualifies because kit::Button has already put the ui::Button on it.
    CloseWith(ok.node, settings.assets.overwritePopUp);
}

}  // namespace

// Not a scene of its own: the caller supplies the parent and the rectangle. The guest, signed-in
// and loading groups share the row that starts at 80, 10 below the 70-high heading, and the entry
// component is handed all three to show the one that fits the sign-in state.
void BuildAccountEntry(scene::Node& parent, const CloudScenesSettings& settings, RectTransform::Settings rect) {
    scene::Node& entry = Group(parent, "Account", rect);
    kit::Text(entry, {.name = "Heading", .text = "Account", .type = theme::Heading, .rect = Row(0, 70)});

    scene::Node& anonymous = Group(entry, "Guest", Row(80, 250));
    kit::Text(anonymous,
              {.name = "Message", .text = "Playing as a guest", .color = theme::TextMuted, .rect = Row(0, 60)});
    // Lives inside the guest group, so it disappears with that group and needs no switching of its
    // own.
    kit::ButtonParts games = kit::Button(anonymous, {.name = "AccountSignIn",
                                                     .style = kit::ButtonStyle::Claim,
                                                     .label = "Sign in",
                                                     .rect = RectTransform::At({0.5f, 1}, {0, -140}, WideButton)});

    scene::Node& signedIn = Group(entry, "SignedIn", Row(80, 250));
    kit::Text(signedIn, {.name = "Message",
                         .text = "Signed in: your progress is kept in the cloud",
                         .color = theme::TextMuted,
                         .rect = Row(0, 60)});
    // Signing out and deleting stand in the signed-in group, so a guest is not offered either
    // while that group is hidden.
    kit::ButtonParts signOut = kit::Button(
        signedIn,
        {.name = "SignOut", .label = "Sign out", .rect = RectTransform::At({0.5f, 1}, {-215, -140}, HalfButton)});
    // Goes to the entry along with the loader of the delete pop-up; the typed confirmation is
    // asked for there, not in this block.
    kit::ButtonParts deleteUser =
        kit::Button(signedIn, {.name = "DeleteAccount",
                               .label = "Delete account",
                               .rect = RectTransform::At({0.5f, 1}, {215, -140}, HalfButton)});

    scene::Node& loading = Group(entry, "Loading", Row(80, 250));
    kit::Text(loading, {.name = "Message", .text = "Please wait…", .color = theme::TextMuted, .rect = Row(0, 60)});

    // Sits on the entry node, the parent of the three groups, so hiding one of them does not
    // deactivate the component that has to show it again.
    entry.Add<sign_in::SignInSettingsPopUpEntry>(
        {.model = {.asset = settings.assets.signIn},
         .deleteUserSceneLoader = settings.assets.deleteAccountPopUp,
         .signInProviderButtons = {{.providerName = std::string(px::cloud::GamesProviderId),
                                    .button = scene::Ref(games.button)}},
         .signOutButton = scene::Ref(signOut.button),
         .anonymousSignedInContent = scene::Ref(anonymous),
         .signedInContent = scene::Ref(signedIn),
         .loadingContent = scene::Ref(loading),
         .deleteUserButton = scene::Ref(deleteUser.button)});
}

// Registration stores builders; the nodes are made when a scene is built. The UI system is held by
// reference and must outlive the registered scenes, while each builder keeps settings of its own,
// so the caller's may go.
void RegisterCloudScenes(scene::SceneManager& scenes, ui::UiSystem& ui, CloudScenesSettings settings) {
    scenes.Register(std::string(SignInPopUpName),
                    [&ui, settings](scene::Scene& scene) { BuildSignInPopUp(scene, ui, settings); });
    scenes.Register(std::string(DeleteAccountPopUpName),
                    [&ui, settings](scene::Scene& scene) { BuildDeleteAccountPopUp(scene, ui, settings); });
    // The last builder moves the settings instead of copying them. It has to stay last: a
    // registration placed after it would capture a moved-from object.
    scenes.Register(
        std::string(CloudSaveOverwritePopUpName),
        [&ui, settings = std::move(settings)](scene::Scene& scene) { BuildOverwriteNotice(scene, ui, settings); });
}

}  // namespace px::presentation::cloud
