/*
 * Registers a scene that runs the rating prompt on a controller of its own. While the scene is
 * built, the prompt and the services component are given the same asset; enabling the component
 * makes the controller, puts it into that asset and shows the prompt at once. From then on the
 * controller shows and hides the prompt through a loader that only switches the prompt's node on
 * and off. Its closing event and the button's clicks write to the status label. Disabling drops
 * the subscriptions, empties the asset and releases the controller.
 */
#include "game/presentation/rate_app/rate_app_test_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "common/rate_app/native_rate_app_dialog.h"
#include "common/rate_app/rate_app_pop_up_controller.h"
#include "common/scene_management/scene_root.h"
#include "common/time_provider/time_provider.h"
#include "engine/files/memory_file_system.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/button.h"
#include "game/kit/layout.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/rate_app/rate_app_pop_up_scene.h"
#include "sdk/cloud/review_flow.h"

namespace px::presentation::rate_app {

namespace {

using px::rate_app::RateAppPopUpController;
using px::rate_app::RateAppPopUpControllerReactiveAsset;

// Shows and hides the scene's pop-up in place of loading its scene.
class NodeLoader final : public scene_management::ISceneLoader {
public:
    explicit NodeLoader(scene::Ref<scene::Node> popUp) : popUp_(std::move(popUp)) {}
    void Load(std::optional<std::string> = std::nullopt) override {
        if (popUp_) popUp_->SetActive(true);
    }
    void Unload() override {
        if (popUp_) popUp_->SetActive(false);
    }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

private:
    scene::Ref<scene::Node> popUp_;
    // Stays null, since no scene is loaded here; Scene() returns a reference and needs an object
    // to refer to.
    std::shared_ptr<scene_management::IScene> scene_;
};

class RateAppTestServices final : public scene::Component {
public:
    struct Settings {
        // Must not be null: it is used without a check, whereas the references below are tested
        // before use.
        std::shared_ptr<RateAppPopUpControllerReactiveAsset> controller;
        scene::Ref<scene::Node> popUp;
        scene::Ref<ui::Button> show;
        scene::Ref<ui::Label> status;
    };
    explicit RateAppTestServices(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        // Each enabling makes a new controller over new in-memory preferences, so an answer given
        // before the component was disabled no longer counts.
        controller_ = std::make_shared<RateAppPopUpController>(
            std::make_shared<px::rate_app::ReviewFlowRateAppDialogProvider>(std::make_shared<cloud::LocalReviewFlow>(),
                                                                            nullptr, "com.morvantis.game"),
            std::make_shared<NodeLoader>(settings_.popUp),
            std::make_shared<time_provider::TimeProvider>(GetEngine().GetClock()),
            std::make_shared<Preferences>(std::make_shared<files::MemoryFileSystem>(), "preferences.json"),
            TimeSpan::FromSeconds(60));
        subscriptions_ += controller_->OnRatePopUpClosed().Subscribe([this](bool rated) {
            Tell(rated ? "Rated: the prompt will not show again" : "Refused: the prompt will not show again");
        });
        if (settings_.show) {
            // Unlike the opening call at the end of OnEnabled, a click asks CanShowPopUp first; on
            // a no the prompt is left alone and the label says so.
            subscriptions_ += settings_.show->OnClick().Subscribe([this] {
                if (controller_->CanShowPopUp()) {
                    controller_->ShowPopUp();
                    Tell("");
                } else {
                    Tell("The prompt may not show now");
                }
            });
        }
        // The asset is filled and the closing event subscribed to before the first show, so that
        // the prompt can reach its controller when its node goes active and no early answer is
        // missed.
        settings_.controller->SetValue(controller_);
        controller_->ShowPopUp();
    }
    void OnDisabled() override {
        // Subscriptions go first, because the click handler uses controller_ unchecked and must
        // not run once it is reset.
        subscriptions_.Clear();
        settings_.controller->SetValue(nullptr);
        controller_.reset();
    }

private:
    void Tell(const std::string& text) {
        if (settings_.status) settings_.status->SetText(text);
    }

    Settings settings_;
    std::shared_ptr<RateAppPopUpController> controller_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace

void RegisterRateAppTestScene(const TestSceneContext& context) {
    // Only the UI system is captured, and by reference, so it must stay alive as long as this
    // scene can be built.
    context.scenes.Register(std::string(RateAppTestSceneName), [&ui = context.ui](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("RateAppTest");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui});
        ui::AddChild(root, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});
        ui::Label& status = kit::Text(root, {.name = "RateAppStatus",
                                             .type = kit::theme::Body,
                                             .color = kit::theme::TextMuted,
                                             .rect = ui::RectTransform::At({0.5f, 0}, {0, 340}, {900, 100})});
        kit::ButtonParts show = kit::Button(root, {.name = "ShowRatePrompt",
                                                   .label = "Ask for a rating",
                                                   .rect = ui::RectTransform::At({0.5f, 0}, {0, 180}, {560, 150})});
        // Links the prompt to the services: the prompt is built around the asset first, and the
        // controller arrives in it when the services are enabled.
        const auto asset = std::make_shared<RateAppPopUpControllerReactiveAsset>();
        kit::PopUpParts popUp = BuildRateAppPopUp(root, asset);
        root.Add<RateAppTestServices>({.controller = asset,
                                       .popUp = scene::Ref(popUp.node),
                                       .show = scene::Ref(show.button),
                                       .status = scene::Ref(status)});
    });
}

}  // namespace px::presentation::rate_app
