/*
 * Builds the notification settings pop-up and registers it as a scene. The list of switches drives
 * the layout: its length sets the height of the toggles, which sets where the permission blocks
 * start and how tall the pop-up is. Once the toggles and both blocks exist, references to them go
 * to one presenter together with the settings slot. The builder leaves the close button unwired,
 * and the registered scene then makes it unload the scene through the loader.
 */
#include "game/presentation/notifications/notification_settings_pop_up_scene.h"

#include <utility>

#include "common/notifications/notification_settings_pop_up_presenter.h"
#include "common/scene_management/load_scene_button.h"
#include "common/scene_management/scene_root.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/button.h"
#include "game/kit/layout.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/kit/toggle_row.h"

namespace px::presentation::notifications {

namespace {

namespace theme = kit::theme;
using px::notifications::NotificationSettingsPopUpPresenter;
using ui::RectTransform;

// Over the screens and their bars, under the loading screen.
constexpr int PopUpSortingOrder = 100;
constexpr float RowHeight = 130;
constexpr float ButtonHeight = 150;
constexpr float NoteHeight = 130;

// A note and its button, shown in turn under the switches.
struct PermissionBlock {
    scene::Node& node;
    ui::Button& button;
};

// Stacks the note, a gap and the button in one node, so that hiding that node hides both. The node
// is 130 + 150 = 280 units tall plus the gap.
PermissionBlock Permission(scene::Node& parent, const std::string& name, float top, std::string note,
                           std::string button) {
    scene::Node& block = ui::AddChild(parent, name, kit::Row(top, NoteHeight + theme::Gap + ButtonHeight));
    kit::Text(block, {.name = name + "Note",
                      .text = std::move(note),
                      .type = theme::Body,
                      .color = theme::TextMuted,
                      .rect = kit::Row(0, NoteHeight)});
    kit::ButtonParts parts = kit::Button(block, {.name = name + "Button",
                                                 .style = kit::ButtonStyle::Claim,
                                                 .label = std::move(button),
                                                 .rect = kit::Centred(ButtonHeight / 2, {560, ButtonHeight})});
    return {block, parts.button};
}

}  // namespace

// An entry added here gets its own row and presenter entry, and the pop-up grows by one row and
// one gap.
std::vector<NotificationSwitch> GameNotificationSwitches() {
    return {{"come-back-day", "Daily reminder"},
            {"come-back-week", "Long-absence reminder"},
            {"events", "Events and rewards"}};
}

kit::PopUpParts BuildNotificationSettingsPopUp(
    scene::Node& parent, std::shared_ptr<px::notifications::NotificationSettingsControllerReactiveAsset> settings) {
    const std::vector<NotificationSwitch> switches = GameNotificationSwitches();
    // Each row brings a gap with it, the last one too: three switches take 3 * 130 = 390 units
    // plus three gaps.
    const float togglesHeight = static_cast<float>(switches.size()) * (RowHeight + theme::Gap);
    const float permissionTop = togglesHeight + theme::Gap;
    // Counts the height of one permission block, not two, because both blocks lie in the same
    // place.
    const float height = permissionTop + NoteHeight + theme::Gap + ButtonHeight + 280;
    kit::PopUpParts popUp = kit::PopUp(
        parent, {.name = "NotificationSettings", .title = "Notifications", .height = height, .backdrop = false});

    scene::Node& toggles = ui::AddChild(popUp.body, "Toggles", kit::Row(0, togglesHeight));
    // Sits on the parent of all the rows, so the presenter can treat the switches as one group.
    auto& group = toggles.Add<ui::CanvasGroup>(ui::CanvasGroup::Settings{});
    std::vector<NotificationSettingsPopUpPresenter::Entry> entries;
    // Row i starts i row heights and i gaps down, so the third starts at 260 units plus two gaps.
    // The entry ties the toggle to its notification id, not to its position.
    for (size_t i = 0; i < switches.size(); ++i) {
        ui::Toggle& toggle =
            kit::ToggleRow(toggles, {.name = "Notification_" + switches[i].notificationId,
                                     .label = switches[i].label,
                                     .rect = kit::Row(static_cast<float>(i) * (RowHeight + theme::Gap), RowHeight)});
        entries.push_back({.notificationId = switches[i].notificationId, .toggle = scene::Ref(toggle)});
    }

    // Both blocks start at permissionTop and would overlap if shown together; the presenter gets
    // them in separate lists to tell them apart.
    PermissionBlock request = Permission(popUp.body, "RequestPermission", permissionTop,
                                         "Turn notifications on to hear when your fleet needs you.", "Allow");
    PermissionBlock afterCancel =
        Permission(popUp.body, "OpenDeviceSettings", permissionTop,
                   "Notifications are off for the game in your device's settings.", "Open settings");

    // Comes last because it needs references to the toggles, the group and both blocks. The two
    // buttons share one list, although one asks for the permission and the other leads to the
    // device's settings.
    popUp.node.Add<NotificationSettingsPopUpPresenter>(
        {.model = {.asset = std::move(settings)},
         .entries = std::move(entries),
         .requestPermissionObjects = {scene::Ref(request.node)},
         .requestPermissionAfterCancelObjects = {scene::Ref(afterCancel.node)},
         .togglesCanvasGroup = scene::Ref(group),
         .requestPermissionButtons = {scene::Ref(request.button), scene::Ref(afterCancel.button)}});
    return popUp;
}

void RegisterNotificationSettingsPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, NotificationAssets assets) {
    scenes.Register(std::string(NotificationSettingsPopUpName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("NotificationSettingsPopUp");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});
        // The pop-up takes the same settings slot that the assets hold, so a controller set there
        // is the one it works with.
        kit::PopUpParts popUp = BuildNotificationSettingsPopUp(root, assets.settings);
        popUp.close.Add<scene_management::UnloadSceneButton>(
            {.model = {.asset = assets.loader}, .button = scene::Ref(popUp.close.Get<ui::Button>())});
    });
}

}  // namespace px::presentation::notifications
