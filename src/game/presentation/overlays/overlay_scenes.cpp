#include "game/presentation/overlays/overlay_scenes.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/overlay_text/overlay_text_list_presenter.h"
#include "common/scene_management/scene_root.h"
#include "common/tooltips/tooltip_collection_presenter.h"
#include "common/tooltips/tooltip_presenter.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/animations/scene_active_handler.h"
#include "common/ui/animations/ui_animations.h"
#include "common/ui/text/text_view.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/backdrop_snapshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/presentation/overlays/pop_up_face_hole.h"

namespace px::presentation {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// Above the pop-ups, under the loading screen; the messages over the tooltips.
constexpr int TooltipSortingOrder = 140;
constexpr int OverlayTextSortingOrder = 150;
constexpr int OverlayTextSlots = 4;
constexpr int TooltipViews = 3;
// Moved under the top pop-up as soon as one shows.
constexpr int PopUpBackgroundSortingOrder = 99;

scene::Node& OverlayRoot(scene::Scene& scene, ui::UiSystem& ui, std::string_view name, int sortingOrder) {
    scene::Node& root = scene.CreateRoot(std::string(name));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = sortingOrder});
    return root;
}

// A calm panel with one line of text, hidden until it is used.
std::pair<scene::Node*, ui::Label*> MessagePanel(scene::Node& parent, std::string name,
                                                 const RectTransform::Settings& rect) {
    kit::PanelParts panel =
        kit::Panel(parent, {.name = std::move(name), .rect = rect, .padding = theme::Gap, .slideIn = false});
    panel.face.SetRaycastTarget(false);
    ui::Label& label = kit::Text(panel.body, {.name = "Text"});
    panel.node.SetActive(false);
    return {&panel.node, &label};
}

void BuildOverlayText(scene::Scene& scene, ui::UiSystem& ui, const OverlayAssets& assets) {
    scene::Node& root = OverlayRoot(scene, ui, OverlayTextSceneName, OverlayTextSortingOrder);
    std::vector<overlay_text::OverlayTextListPresenter::Slot> slots;
    for (int i = 0; i < OverlayTextSlots; ++i) {
        scene::Node& slot =
            ui::AddChild(root, fmt::format("OverlayText{}", i), RectTransform::At({0.5f, 0.5f}, {0, 420}, {880, 140}));
        auto [node, label] = MessagePanel(slot, "Message", RectTransform::Stretch());
        node->SetActive(true);
        ui::CanvasGroup& fade = node->Add<ui::CanvasGroup>({.blocksRaycasts = false});
        ui_kit::TextView& text = node->Add<ui_kit::TextView>({.label = scene::Ref(*label)});
        ui_kit::ActiveHandler& handler = slot.Add<ui_kit::ActiveHandler>(
            {.showAnimation = std::make_unique<ui_kit::FadeInUIAnimation>(
                 ui_kit::FadeInUIAnimation::Settings{.fadeTarget = scene::Ref(fade)}),
             .hideAnimation = std::make_unique<ui_kit::FadeOutUIAnimation>(
                 ui_kit::FadeOutUIAnimation::Settings{.fadeTarget = scene::Ref(fade)})});
        slots.push_back({.text = scene::Ref(text), .handler = scene::Ref(handler)});
    }
    root.Add<overlay_text::OverlayTextListPresenter>(
        {.model = {.asset = assets.overlayText}, .slots = std::move(slots)});
}

void BuildTooltipOverlay(scene::Scene& scene, ui::UiSystem& ui, const OverlayAssets& assets) {
    scene::Node& root = OverlayRoot(scene, ui, TooltipOverlaySceneName, TooltipSortingOrder);
    std::vector<scene::Ref<tooltips::TooltipPresenter>> views;
    for (int i = 0; i < TooltipViews; ++i) {
        auto [node, label] =
            MessagePanel(root, fmt::format("Tooltip{}", i), RectTransform::At({0.5f, 0.5f}, {0, 0}, {560, 120}));
        views.push_back(scene::Ref(node->Add<tooltips::TooltipPresenter>({.textView = scene::Ref(*label)})));
    }
    root.Add<tooltips::TooltipCollectionPresenter>(
        {.model = {.asset = assets.tooltips}, .tooltipPresenters = std::move(views)});
}

// The shade behind the pop-ups that have none of their own. The pop-up controller moves its canvas just under
// the top pop-up; it takes the taps that miss the pop-up, so nothing behind reacts.
void BuildPopUpBackground(scene::Scene& scene, ui::UiSystem& ui) {
    scene::Node& root = OverlayRoot(scene, ui, PopUpBackgroundSceneName, PopUpBackgroundSortingOrder);
    root.Add<ui_kit::SceneActiveHandler>({});
    // Under the shade at rest the game shows at under a tenth: a snapshot of it costs one screen, not every layer.
    root.Add<ui::BackdropSnapshot>({.background = theme::SpaceTop});
    // Round the top pop-up's face, which hides what lies under it.
    scene::Node& frame = ui::AddChild(root, "ShadeFrame", RectTransform::Stretch());
    kit::ShadeAround(frame, {.name = "ShadeHole", .hole = RectTransform::Stretch(), .color = theme::PopUpShade})
        .Add<PopUpFaceHole>({.ui = &ui, .canvas = scene::Ref(*root.Get<ui::Canvas>())});
}

}  // namespace

void RegisterOverlayScenes(scene::SceneManager& scenes, ui::UiSystem& ui, OverlayAssets assets) {
    scenes.Register(std::string(PopUpBackgroundSceneName),
                    [&ui](scene::Scene& scene) { BuildPopUpBackground(scene, ui); });
    scenes.Register(std::string(OverlayTextSceneName),
                    [&ui, assets](scene::Scene& scene) { BuildOverlayText(scene, ui, assets); });
    scenes.Register(std::string(TooltipOverlaySceneName),
                    [&ui, assets = std::move(assets)](scene::Scene& scene) { BuildTooltipOverlay(scene, ui, assets); });
}

}  // namespace px::presentation
