/*
 * Lays out the pop-up that asks for a rating and connects its buttons to a presenter, which works
 * through the given controller asset. The layout runs from the top of the body down: stars,
 * message, then three buttons whose position is derived from the heights above them. Registration
 * wraps this in a scene with its own canvas, while the build function alone needs only a parent
 * node.
 */
#include "game/presentation/rate_app/rate_app_pop_up_scene.h"

#include <string>
#include <utility>

#include "common/rate_app/rate_app_pop_up_presenter.h"
#include "common/scene_management/scene_root.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/button.h"
#include "game/kit/layout.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"

namespace px::presentation::rate_app {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// One above the starting order of the shared shade, 99, and below the tooltips at 140.
constexpr int PopUpSortingOrder = 100;
constexpr float ButtonHeight = 150;
constexpr float StarSize = 120;
constexpr float ButtonWidth = 700;

}  // namespace

kit::PopUpParts BuildRateAppPopUp(scene::Node& parent,
                                  std::shared_ptr<px::rate_app::RateAppPopUpControllerReactiveAsset> controller) {
    // Brings no backdrop, so the dimming behind it is left to the shared pop-up shade.
    kit::PopUpParts popUp =
        kit::PopUp(parent, {.name = "RateApp", .title = "Enjoying Morvantis?", .height = 1240, .backdrop = false});

    scene::Node& stars = ui::AddChild(popUp.body, "Stars", kit::Row(20, StarSize));
    for (int i = 0; i < 5; ++i) {
        ui::AddChild(stars, "Star" + std::to_string(i),
                     RectTransform::At({0.5f, 0.5f}, {(static_cast<float>(i) - 2) * (StarSize + theme::Gap), 0},
                                       {StarSize, StarSize}))
            .Add<ui::Image>({.sprite = "icon-star", .preserveAspect = true});
    }
    kit::Text(popUp.body, {.name = "RateAppMessage",
                           .text = "If you like breaking crystals with your fleet, a rating at the store helps us "
                                   "a lot. It takes a moment.",
                           .type = theme::Body,
                           .color = theme::TextMuted,
                           .rect = kit::Row(StarSize + 60, 180)});

    // Repeats the message's offset and height, 120 + 60 + 180 = 360 plus a gap, so a change to the
    // message row must be made here too.
    const float buttonsTop = StarSize + 60 + 180 + theme::Gap;
    const auto buttonRow = [buttonsTop](int row) {
        const float top = buttonsTop + static_cast<float>(row) * (ButtonHeight + theme::Gap);
        return RectTransform::At({0.5f, 1}, {0, -top - ButtonHeight / 2}, {ButtonWidth, ButtonHeight});
    };
    kit::ButtonParts rate = kit::Button(
        popUp.body, {.name = "RateNow", .style = kit::ButtonStyle::Spend, .label = "Rate now", .rect = buttonRow(0)});
    kit::ButtonParts later = kit::Button(popUp.body, {.name = "RateLater", .label = "Later", .rect = buttonRow(1)});
    kit::ButtonParts never =
        kit::Button(popUp.body, {.name = "DontAskAgain", .label = "Don't ask again", .rect = buttonRow(2)});

    // The close control shares its list with Later, so dismissing the pop-up counts as putting it
    // off, not as refusing for good.
    popUp.node.Add<px::rate_app::RateAppPopUpPresenter>(
        {.controller = std::move(controller),
         .rateButtons = {scene::Ref(rate.button)},
         .closeButtons = {scene::Ref(later.button), scene::Ref(popUp.close.Get<ui::Button>())},
         .dontShowAgainButtons = {scene::Ref(never.button)}});
    return popUp;
}

void RegisterRateAppPopUp(scene::SceneManager& scenes, ui::UiSystem& ui, RateAppAssets assets) {
    // The builder keeps the assets and passes a copy of the controller pointer to each build, so
    // the scene can be built more than once.
    scenes.Register(std::string(RateAppPopUpName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot("RateAppPopUp");
        root.Add<scene_management::SceneRoot>();
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = PopUpSortingOrder});
        BuildRateAppPopUp(root, assets.controller);
    });
}

}  // namespace px::presentation::rate_app
