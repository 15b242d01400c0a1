/*
 * Builds three consent pop-ups and registers each builder under its scene name, to run when the
 * scene manager creates that scene. Every builder starts from ConsentPopUp, which supplies the
 * canvas and the frame, and then stacks a message and buttons by a running distance from the top
 * of the body. The terms and tracking pop-ups hand their buttons to components that work on the
 * shared terms controller. The form instead sends its two clicks straight to
 * ConsentFormHost::Answer, which unloads the scene and passes the answer on.
 */
#include "game/presentation/consent/consent_scenes.h"

#include "common/consent/accept_terms_of_service_controller.h"
#include "common/consent/bootstrap_accept_terms_of_service.h"
#include "common/consent/consent_presenters.h"
#include "common/ui/buttons/click_action.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/text.h"

namespace px::presentation::consent {

namespace {

namespace theme = kit::theme;
using kit::Row;
using ui::RectTransform;

// Start-up asks for consent behind nothing but the loading screen, so these lie above it.
constexpr int ConsentSortingOrder = 1100;
constexpr float ButtonWidth = 760;
constexpr float ButtonHeight = 150;

// The anchor is the top middle of the parent and y falls downwards, so a larger top puts the
// button lower: a top of 300 gives y = -300 - 75 = -375.
RectTransform::Settings ButtonRow(float top) {
    return RectTransform::At({0.5f, 1}, {0, -top - ButtonHeight / 2}, {ButtonWidth, ButtonHeight});
}

// Makes the scene's root and canvas and puts an empty pop-up on it. With the close button switched
// off, the caller must add a button that ends the scene, or the player has no way out of it.
kit::PopUpParts ConsentPopUp(scene::Scene& scene, ui::UiSystem& ui, std::string_view name, std::string title,
                             float height) {
    scene::Node& root = scene.CreateRoot(std::string(name));
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = ConsentSortingOrder});
    kit::PopUpParts popUp = kit::PopUp(root, {.name = std::string(name), .title = std::move(title), .height = height});
    // Only an answer closes these.
    popUp.close.SetActive(false);
    return popUp;
}

void BuildAcceptTerms(scene::Scene& scene, ui::UiSystem& ui, const ConsentSceneSettings& settings) {
    kit::PopUpParts popUp = ConsentPopUp(scene, ui, "AcceptTermsPopUp", "Welcome, Commander", 1180);
    kit::Text(popUp.body, {.name = "Message",
                           .text = "Before you launch, please read our Terms of Service and Privacy Policy. "
                                   "Tap Accept to agree to both.",
                           .rect = Row(0, 250)});
    // The running offset starts below the 250 high message. Each later step adds the height of the
    // button just placed plus its gap, so a change to the message height must be made here as
    // well.
    float top = 250 + theme::Gap;
    kit::ButtonParts terms =
        kit::Button(popUp.body, {.name = "TermsOfService", .label = "Terms of Service", .rect = ButtonRow(top)});
    top += ButtonHeight + theme::Gap;
    kit::ButtonParts privacy =
        kit::Button(popUp.body, {.name = "PrivacyPolicy", .label = "Privacy Policy", .rect = ButtonRow(top)});
    // The double gap sets Accept apart from the two links. It starts at 250 + 2 * 150 = 550 plus
    // four gaps, which has to fit in the pop-up's height of 1180.
    top += ButtonHeight + 2 * theme::Gap;
    kit::ButtonParts accept = kit::Button(
        popUp.body,
        {.name = "AcceptTerms", .style = kit::ButtonStyle::Claim, .label = "Accept", .rect = ButtonRow(top)});
    // The component is added last because it takes references to all three buttons, which must
    // exist by then.
    popUp.node.Add<px::consent::AcceptTermsOfServiceUi>({.controller = settings.termsController,
                                                         .termsOfServiceButton = scene::Ref(terms.button),
                                                         .termsOfServiceUrl = settings.termsOfServiceUrl,
                                                         .privacyPolicyButton = scene::Ref(privacy.button),
                                                         .privacyPolicyUrl = settings.privacyPolicyUrl,
                                                         .acceptButton = scene::Ref(accept.button),
                                                         .links = settings.links});
}

// Offers no choice of its own: the single button leads on through the same terms controller that
// the terms pop-up uses.
void BuildAppTracking(scene::Scene& scene, ui::UiSystem& ui, const ConsentSceneSettings& settings) {
    kit::PopUpParts popUp = ConsentPopUp(scene, ui, "AppTrackingPopUp", "Your Data", 900);
    kit::Text(popUp.body, {.name = "Message",
                           .text = "Next, you can choose whether apps may track your activity to show you "
                                   "relevant ads.",
                           .rect = Row(0, 250)});
    kit::ButtonParts continueButton = kit::Button(popUp.body, {.name = "Continue",
                                                               .style = kit::ButtonStyle::Claim,
                                                               .label = "Continue",
                                                               .rect = ButtonRow(250 + theme::Gap)});
    popUp.node.Add<px::consent::AcceptAppTrackingUi>(
        {.controller = settings.termsController, .continueButton = scene::Ref(continueButton.button)});
}

void BuildConsentForm(scene::Scene& scene, ui::UiSystem& ui, const std::shared_ptr<ConsentFormHost>& host) {
    kit::PopUpParts popUp = ConsentPopUp(scene, ui, "ConsentFormPopUp", "Your Privacy", 1100);
    kit::Text(popUp.body, {.name = "Message",
                           .text = "May we and our partners use data from this device to personalise ads and "
                                   "measure how the game is played?",
                           .rect = Row(0, 300)});
    // The message here is 300 high, so Consent starts at 300 plus one gap and the refusal at 450
    // plus two.
    float top = 300 + theme::Gap;
    kit::ButtonParts agree = kit::Button(
        popUp.body, {.name = "Consent", .style = kit::ButtonStyle::Claim, .label = "Consent", .rect = ButtonRow(top)});
    top += ButtonHeight + theme::Gap;
    kit::ButtonParts refuse =
        kit::Button(popUp.body, {.name = "DoNotConsent", .label = "Do not consent", .rect = ButtonRow(top)});
    // The click handlers hold the host weakly, so the buttons do not prolong its life, and a click
    // after it is gone does nothing. While a click is handled, the locked pointer keeps the host
    // alive until Answer returns.
    const std::weak_ptr<ConsentFormHost> weakHost = host;
    ui_kit::WhenClicked(agree.node, [weakHost] {
        if (const auto host = weakHost.lock()) host->Answer(true);
    });
    ui_kit::WhenClicked(refuse.node, [weakHost] {
        if (const auto host = weakHost.lock()) host->Answer(false);
    });
}

}  // namespace

// The builders run later than this call. They keep their own copy of the settings, whose shared
// pointers still lead to the same controller and links, but only a reference to the UI system,
// which must outlive the registrations.
void RegisterConsentScenes(scene::SceneManager& scenes, ui::UiSystem& ui, const ConsentSceneSettings& settings) {
    scenes.Register(std::string(AcceptTermsSceneName),
                    [&ui, settings](scene::Scene& scene) { BuildAcceptTerms(scene, ui, settings); });
    scenes.Register(std::string(px::consent::BootstrapAcceptTermsOfService::AcceptIOSAppTrackingSceneName),
                    [&ui, settings](scene::Scene& scene) { BuildAppTracking(scene, ui, settings); });
    // Without a host the form would have nobody to answer to, so its scene name stays
    // unregistered. With one, the registered builder shares ownership of the host.
    if (settings.formHost) {
        scenes.Register(std::string(ConsentFormHost::SceneName),
                        [&ui, host = settings.formHost](scene::Scene& scene) { BuildConsentForm(scene, ui, host); });
    }
}

}  // namespace px::presentation::consent
