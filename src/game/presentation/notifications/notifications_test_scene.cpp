#include "game/presentation/notifications/notifications_test_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "common/notifications/notification_settings_controller.h"
#include "common/scene_management/scene_root.h"
#include "core/rx/subject.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/notifications/notification_settings_pop_up_scene.h"

namespace px::presentation::notifications {

namespace {

using px::notifications::NotificationSettingsController;
using px::notifications::NotificationSettingsControllerReactiveAsset;

// A player who says no in the dialog and changes their mind in the device's settings; the answer comes back at once.
class RefusingFirstPermission final : public cloud::INotificationPermission {
public:
    bool IsGranted() const override { return granted_; }
    // Signals the return of focus without granting anything, which is how a refusal looks to a
    // subscriber.
    void Request() override { focus_.OnNext(); }
    void OpenApplicationSettings() override {
        // Set before the signal, so that a subscriber that checks IsGranted in response already
        // sees true.
        granted_ = true;
        focus_.OnNext();
    }
    rx::Observable<rx::Unit> OnFocusGained() const override { return focus_.AsObservable(); }

private:
    bool granted_ = false;
    rx::Subject<rx::Unit> focus_;
};

class NotificationTestServices final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<NotificationSettingsControllerReactiveAsset> settings;
        scene::Ref<ui::Button> close;
    };
    explicit NotificationTestServices(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        Reset();
        // The close button is optional; without one, the settings are reset only on enabling.
        if (settings_.close) closing_ = settings_.close->OnClick().Subscribe([this] { Reset(); });
    }
    void OnDisabled() override {
        // Drops the click subscription before emptying the slot, so that no later click can fill
        // it again while the component is disabled.
        closing_.Dispose();
        settings_.settings->SetValue(nullptr);
    }

private:
    // Replaces the permission along with the controller; keeping the old one would carry a granted
    // state into the next round.
    void Reset() {
        // No cloud notification: the scene needs no messaging and no documents.
        settings_.settings->SetValue(std::make_shared<NotificationSettingsController>(
            NotificationSettingsController::Settings{}, std::make_shared<RefusingFirstPermission>(), nullptr, nullptr,
            rx::Observable<std::string>()));
    }

    Settings settings_;
    rx::Subscription closing_;
};

}  // namespace

void RegisterNotificationSettingsTestScene(const TestSceneContext& context) {
    context.scenes.Register(std::string(NotificationSettingsTestSceneName), [&ui = context.ui](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("NotificationSettingsTest");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui});
        ui::AddChild(root, "Space", ui::RectTransform::Stretch()).Add<ui::Image>({.sprite = "bg-space"});
        // Created inside the builder, so each load of the scene has its own slot. The pop-up is
        // built before the component, which needs its close button.
        const auto asset = std::make_shared<NotificationSettingsControllerReactiveAsset>();
        kit::PopUpParts popUp = BuildNotificationSettingsPopUp(root, asset);
        root.Add<NotificationTestServices>({.settings = asset, .close = scene::Ref(popUp.close.Get<ui::Button>())});
    });
}

}  // namespace px::presentation::notifications
