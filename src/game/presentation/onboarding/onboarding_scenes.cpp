#include "game/presentation/onboarding/onboarding_scenes.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/onboarding/onboarding_dialogue_presenter.h"
#include "common/onboarding/onboarding_pointer_presenter.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/animations/ui_animations.h"
#include "common/ui/selectables/custom_button.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/panel.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/onboarding/onboarding_pointer_animation_presenter.h"

namespace px::presentation::onboarding {

namespace {

namespace theme = kit::theme;
using px::onboarding::OnboardingPointerPresenter;
using ui::RectTransform;

// Above the pop-ups (100) and under the tooltips (140); the dialogue over the arrows.
constexpr int PointerSortingOrder = 120;
constexpr int DialogueSortingOrder = 130;
// The flows show one arrow at a time; one spare.
constexpr int PointerViews = 2;
constexpr float PointerViewSize = 140;
constexpr float DialogueHeight = 420;
constexpr float DialogueBottom = 300;
constexpr Color BlockerShade = Color::Hex(0x05061A, 0.45f);
// The dialogue's shade darkens the screen up to the box's top and fades out over this height above it.
constexpr float ShadeFade = 240;
// Past every edge of the widest and tallest canvas.
constexpr float Beyond = 2208;

scene::Node& OverlayRoot(scene::Scene& scene, ui::UiSystem& ui, std::string_view name, int sortingOrder) {
    scene::Node& root = scene.CreateRoot(std::string(name));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = sortingOrder});
    return root;
}

OnboardingPointerPresenter::Pointer PointerView(scene::Node& parent, int index) {
    scene::Node& view = ui::AddChild(parent, fmt::format("TutorialPointer{}", index),
                                     RectTransform::At({0.5f, 0.5f}, {0, 0}, {PointerViewSize, PointerViewSize}));
    scene::Node& arrow =
        ui::AddChild(view, "Arrow", RectTransform::At({0.5f, 0.5f}, {0, 0}, {PointerViewSize, PointerViewSize}));
    // The art points down its own y axis, so the bob of its vertical pivot runs along the arrow; turned a quarter
    // clockwise, it points where the arrow's rectangle points (its negative x axis).
    scene::Node& bob = ui::AddChild(arrow, "Bob", RectTransform::Stretch());
    bob.SetLocalRotation(-1.5707964f);
    scene::Node& art = ui::AddChild(bob, "Art", RectTransform::Stretch());
    art.Add<ui::Image>({.sprite = "tutorial-arrow", .preserveAspect = true, .raycastTarget = false});
    bob.Add<OnboardingPointerAnimationPresenter>({.target = scene::Ref(*ui::RectOf(bob)), .endPivotY = 0.75f});
    return {.viewRect = scene::Ref(*ui::RectOf(view)), .pointerRect = scene::Ref(*ui::RectOf(arrow)), .text = {}};
}

void BuildPointerOverlay(scene::Scene& scene, ui::UiSystem& ui, const OnboardingAssets& assets) {
    scene::Node& root = OverlayRoot(scene, ui, PointerOverlaySceneName, PointerSortingOrder);
    scene::Node& overlay = ui::AddChild(root, "TutorialPointers", RectTransform::Stretch());
    // Unshaded: the four pieces leave a square hole, whose corners would frame the rounded button in a lighter
    // box; the arrow alone shows what to tap.
    std::array<scene::Ref<RectTransform>, 4> blockers;
    for (size_t i = 0; i < blockers.size(); ++i) {
        scene::Node& blocker = ui::AddChild(overlay, fmt::format("TutorialInputBlocker{}", i));
        blocker.Add<ui::Blocker>();
        blockers[i] = scene::Ref(*ui::RectOf(blocker));
    }
    std::vector<OnboardingPointerPresenter::Pointer> views;
    views.reserve(PointerViews);
    for (int i = 0; i < PointerViews; ++i) views.push_back(PointerView(overlay, i));
    overlay.Add<OnboardingPointerPresenter>({.controller = assets.pointers,
                                             .activeCamera = assets.camera,
                                             .anchors = assets.anchors,
                                             .pointers = std::move(views),
                                             .inputBlockers = blockers});
}

// Along the bottom, clear of the navigation bar; `inset` in from each edge.
RectTransform::Settings DialogueBoxRect(float inset) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 0},
            .pivot = {0.5f, 0},
            .position = {0, DialogueBottom + inset},
            .size = {-2 * (theme::Margin + inset), DialogueHeight - 2 * inset}};
}

struct FadedParts {
    ui_kit::ActiveHandler& handler;
    // Where the faded content goes.
    scene::Node& body;
};

// A node that fades in and out as its handler shows and hides it. The fade runs on a child: showing switches the
// faded node off for a frame, which must not stop the handler. The node starts active, so that its handler has
// started before the first line shows; the presenter hides it at once.
FadedParts Faded(scene::Node& parent, std::string name) {
    scene::Node& node = ui::AddChild(parent, std::move(name), RectTransform::Stretch());
    scene::Node& body = ui::AddChild(node, "Fade", RectTransform::Stretch());
    ui::CanvasGroup& fade = body.Add<ui::CanvasGroup>({});
    ui_kit::ActiveHandler& handler =
        node.Add<ui_kit::ActiveHandler>({.showAnimation = std::make_unique<ui_kit::FadeInUIAnimation>(
                                             ui_kit::FadeInUIAnimation::Settings{.fadeTarget = scene::Ref(fade)}),
                                         .hideAnimation = std::make_unique<ui_kit::FadeOutUIAnimation>(
                                             ui_kit::FadeOutUIAnimation::Settings{.fadeTarget = scene::Ref(fade)})});
    return {handler, body};
}

void BuildDialogueOverlay(scene::Scene& scene, ui::UiSystem& ui, const OnboardingAssets& assets) {
    scene::Node& root = OverlayRoot(scene, ui, DialogueOverlaySceneName, DialogueSortingOrder);

    // The shade darkens the bottom of the screen round the line and fades out above it, so that the crystal Fleet
    // Command speaks of stays in full view. It leaves out what the dialogue box's face hides.
    FadedParts background = Faded(root, "DialogueBackground");
    const float inset = kit::OpaqueFaceInset;
    scene::Node& hole =
        kit::ShadeAround(background.body, {.name = "DialogueShade",
                                           .hole = DialogueBoxRect(inset),
                                           .color = BlockerShade,
                                           .catchesTaps = false,
                                           .area = RectTransform::Stretch(-Beyond, -Beyond, -Beyond, -inset)});
    ui::AddChild(hole, "DialogueShadeFade",
                 {.anchorMin = {0, 1},
                  .anchorMax = {1, 1},
                  .pivot = {0.5f, 0},
                  .position = {0, inset},
                  .size = {2 * Beyond, ShadeFade}})
        .Add<ui::Image>({.sprite = "ui-fade", .color = BlockerShade, .raycastTarget = false});
    FadedParts blocker = Faded(root, "DialogueInputBlocker");
    blocker.body.Add<ui::Blocker>();
    FadedParts content = Faded(root, "DialogueContent");
    // The whole screen takes the tap while a line shows.
    scene::Node& skip = ui::AddChild(content.body, "DialogueSkip", RectTransform::Stretch());
    skip.Add<ui::Blocker>();
    ui::Button& skipButton = skip.Add<ui_kit::CustomButton>({});

    kit::PanelParts panel = kit::Panel(
        content.body,
        {.name = "DialogueBox", .rect = DialogueBoxRect(0), .padding = theme::SheetPadding, .slideIn = false});
    panel.face.SetRaycastTarget(false);
    kit::Text(panel.body, {.name = "DialogueSpeaker",
                           .text = "Fleet Command",
                           .type = theme::Caption,
                           .color = theme::Selection,
                           .horizontal = text::HorizontalAlign::Left,
                           .rect = {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 48}}});
    ui::Label& line = kit::Text(panel.body, {.name = "DialogueText",
                                             .horizontal = text::HorizontalAlign::Left,
                                             .rect = {.anchorMin = {0, 0},
                                                      .anchorMax = {1, 1},
                                                      .pivot = {0.5f, 1},
                                                      .position = {0, -64},
                                                      .size = {0, -64 - 48}}});
    kit::Text(panel.body, {.name = "DialogueContinue",
                           .text = "Tap to continue",
                           .type = theme::Caption,
                           .color = theme::TextMuted,
                           .horizontal = text::HorizontalAlign::Right,
                           .rect = {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 44}}});

    root.Add<px::onboarding::OnboardingDialoguePresenter>({.model = {.asset = assets.dialogue},
                                                           .dialogueText = scene::Ref(line),
                                                           .skipButton = scene::Ref(skipButton),
                                                           .inputBlocker = scene::Ref(blocker.handler),
                                                           .content = scene::Ref(content.handler),
                                                           .background = scene::Ref(background.handler)});
}

}  // namespace

void RegisterOnboardingScenes(scene::SceneManager& scenes, ui::UiSystem& ui, OnboardingAssets assets) {
    scenes.Register(std::string(PointerOverlaySceneName),
                    [&ui, assets](scene::Scene& scene) { BuildPointerOverlay(scene, ui, assets); });
    scenes.Register(std::string(DialogueOverlaySceneName), [&ui, assets = std::move(assets)](scene::Scene& scene) {
        BuildDialogueOverlay(scene, ui, assets);
    });
}

}  // namespace px::presentation::onboarding
