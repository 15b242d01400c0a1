/*
 * Lays out the settings pop-up from top to bottom by running offsets and attaches to each control
 * the component that gives it its behaviour. The builder does no work of its own after that: the
 * components read services from the shared assets in the settings, or take them directly, as the
 * link buttons, the rating button and the privacy button do. Optional blocks add their height both
 * to the frame and to the offsets of what lies below them, so the two sums must change together.
 */
#include "game/presentation/settings/settings_pop_up_scene.h"

#include <fmt/format.h>

#include "common/audio/audio_toggles.h"
#include "common/consent/consent_presenters.h"
#include "common/haptics/haptics_toggle.h"
#include "common/rate_app/rate_app_button_presenter.h"
#include "common/scene_management/load_scene_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/links/link_buttons.h"
#include "engine/device/app_info.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/layout.h"
#include "game/kit/text.h"
#include "game/kit/toggle_row.h"
#include "game/presentation/settings/user_id_text.h"

namespace px::presentation {

namespace {

namespace theme = kit::theme;
using kit::Row;
using ui::RectTransform;

// Over the screens and their bars, under the loading screen.
constexpr int PopUpSortingOrder = 100;
constexpr float RowHeight = 130;
constexpr float ButtonHeight = 150;

// Offsets are measured downwards from the top of the body. Row takes them as they are, while
// RectTransform::At takes the negated centre, which is why half the button height is added before
// the sign is turned.
void BuildSettingsPopUp(scene::Scene& scene, ui::UiSystem& ui, const SettingsPopUpSettings& settings) {
    scene::Node& root = scene.CreateRoot("SettingsPopUp");
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});

    // An absent block counts as 0, gap included, so what follows moves up and leaves no hole.
    const float accountHeight = settings.account ? cloud::AccountEntryHeight + theme::Gap : 0;
    // The two cloud buttons share one row, so its height is added once, whether one or both are
    // present. A button that is alone keeps its own half of the row.
    const bool hasCloudButtons = settings.notificationSettings || settings.rateApp;
    const float cloudButtonsHeight = hasCloudButtons ? ButtonHeight + theme::Gap : 0;
    kit::PopUpParts popUp = kit::PopUp(root, {.name = "Settings",
                                              .title = "Settings",
                                              .height = 1060 + accountHeight + cloudButtonsHeight,
                                              .backdrop = false});
    // Closing goes through the same loader asset that the settings share with the button that
    // opens the pop-up.
    popUp.close.Add<scene_management::UnloadSceneButton>(
        {.model = {.asset = settings.assets.loader}, .button = scene::Ref(popUp.close.Get<ui::Button>())});

    ui::Toggle& music =
        kit::ToggleRow(popUp.body, {.name = "Music", .label = "Music", .isOn = true, .rect = Row(0, RowHeight)});
    music.GetNode().Add<audio::AudioMusicToggle>(
        {.model = {.asset = settings.assets.audioController}, .toggle = scene::Ref(music)});
    // Each switch starts one row height and one gap below the one before: this one at 130 + Gap,
    // the haptics switch at 2 * (130 + Gap).
    ui::Toggle& sound = kit::ToggleRow(
        popUp.body, {.name = "Sound", .label = "Sound", .isOn = true, .rect = Row(RowHeight + theme::Gap, RowHeight)});
    sound.GetNode().Add<audio::AudioSFXToggle>(
        {.model = {.asset = settings.assets.audioController}, .toggle = scene::Ref(sound)});
    ui::Toggle& hapticsSwitch = kit::ToggleRow(
        popUp.body,
        {.name = "Haptics", .label = "Haptics", .isOn = true, .rect = Row(2 * (RowHeight + theme::Gap), RowHeight)});
    hapticsSwitch.GetNode().Add<haptics::HapticsToggle>(
        {.model = {.asset = settings.assets.hapticsEnabledController}, .toggle = scene::Ref(hapticsSwitch)});

    // The entry starts below the three switches with one extra gap. cloudButtonsTop repeats this
    // sum and adds accountHeight, so a fourth switch would mean changing the factor 3 in both
    // places as well as the frame's height.
    if (settings.account) {
        cloud::BuildAccountEntry(popUp.body, *settings.account,
                                 Row(3 * (RowHeight + theme::Gap) + theme::Gap, cloud::AccountEntryHeight));
    }
    const float cloudButtonsTop = 3 * (RowHeight + theme::Gap) + theme::Gap + accountHeight;
    if (settings.notificationSettings) {
        // Centres at -215 and 215 with a width of 400 give spans of -415 to -15 and 15 to 415, a
        // 30 unit gap around the middle. The website and support buttons use the same columns.
        kit::ButtonParts notifications = kit::Button(
            popUp.body,
            {.name = "NotificationSettings",
             .label = "Notifications",
             .rect = RectTransform::At({0.5f, 1}, {-215, -cloudButtonsTop - ButtonHeight / 2}, {400, ButtonHeight})});
        notifications.node.Add<scene_management::LoadSceneButton>(
            {.model = {.asset = settings.notificationSettings}, .button = scene::Ref(notifications.button)});
    }
    if (settings.rateApp) {
        kit::ButtonParts rate = kit::Button(
            popUp.body,
            {.name = "RateTheGame",
             .label = "Rate the game",
             .rect = RectTransform::At({0.5f, 1}, {215, -cloudButtonsTop - ButtonHeight / 2}, {400, ButtonHeight})});
        rate.node.Add<px::rate_app::RateAppButtonPresenter>(
            {.controller = settings.rateApp, .button = scene::Ref(rate.button)});
    }
    // Equals cloudButtonsTop when neither cloud button is present, which puts the website and
    // support buttons in that row instead.
    const float buttonsTop = cloudButtonsTop + cloudButtonsHeight;
    kit::ButtonParts website =
        kit::Button(popUp.body, {.name = "Website",
                                 .label = "Website",
                                 .rect = RectTransform::At({0.5f, 1}, {-215, -buttonsTop - 75}, {400, 150})});
    kit::ButtonParts support =
        kit::Button(popUp.body, {.name = "Support",
                                 .label = "Support",
                                 .rect = RectTransform::At({0.5f, 1}, {215, -buttonsTop - 75}, {400, 150})});
    website.node.Add<ui_kit::OpenLinkButton>(
        {.button = scene::Ref(website.button), .url = settings.websiteUrl, .links = settings.links});
    // The subject is written already percent-encoded, with %20 for the space. The player's id is
    // passed as an asset, not as a value, because it may still be empty while the pop-up is being
    // built.
    support.node.Add<ui_kit::SendSupportMailLinkButton>({.button = scene::Ref(support.button),
                                                         .mailAddress = settings.supportMail,
                                                         .subject = "{AppName}%20support",
                                                         .userIdAsset = settings.assets.userId,
                                                         .links = settings.links});

    // 150 is the height of the website and support buttons above; the padding sets the version and
    // id lines apart from them.
    const float aboutTop = buttonsTop + 150 + 2 * theme::SheetPadding;
    kit::Text(popUp.body, {.name = "Version",
                           .text = fmt::format("Version {}", device::VersionText()),
                           .type = theme::Caption,
                           .color = theme::TextMuted,
                           .rect = Row(aboutTop, 60)});
    // Created without text, since UserIdText below writes it.
    ui::Label& userId = kit::Text(
        popUp.body,
        {.name = "UserId", .type = theme::Caption, .color = theme::TextMuted, .rect = Row(aboutTop + 60, 60)});
    // Added to the body and not to the label's own node, because UserIdText switches that node off
    // while the id is empty.
    popUp.body.Add<UserIdText>({.model = {.asset = settings.assets.userId}, .label = scene::Ref(userId)});

    // Its top lies under the two 60 unit lines (120) and a gap; the last 75 is half its height, to
    // reach the centre.
    kit::ButtonParts privacy = kit::Button(
        popUp.body, {.name = "PrivacyOptions",
                     .label = "Privacy options",
                     .rect = RectTransform::At({0.5f, 1}, {0, -aboutTop - 120 - theme::Gap - 75}, {500, 150})});
    privacy.node.Add<px::consent::PrivacySettingsButtonPresenter>(
        {.button = scene::Ref(privacy.button), .platform = settings.consent});
}

}  // namespace

void RegisterSettingsPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, SettingsPopUpSettings settings) {
    // The builder owns the moved settings, so the shared services and assets in them live at least
    // as long as the registration. The UI system is held by reference.
    scenes.Register(std::string(SettingsPopUpName), [&ui, settings = std::move(settings)](scene::Scene& scene) {
        BuildSettingsPopUp(scene, ui, settings);
    });
}

}  // namespace px::presentation
