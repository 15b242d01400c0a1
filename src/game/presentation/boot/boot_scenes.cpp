/*
 * Registers the two scenes used while the game starts. The boot scene has no visuals: its one
 * component gets the runner, the name of the loading scene and the name of the first real scene.
 * The loading scene draws the backdrop, title, progress bar and messages, and hands the parts that
 * change to a presenter. Both scenes share one bootstrap runner, so the presenter shows the same
 * run that the boot scene was given.
 */
#include "game/presentation/boot/boot_scenes.h"

#include <utility>

#include "common/ui/animations/scene_active_handler.h"
#include "common/ui/animations/ui_animations.h"
#include "common/ui/bootstrap/bootstrap_initializer.h"
#include "common/ui/bootstrap/bootstrap_presenter.h"
#include "common/utilities/ui_scale_match.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/panel.h"
#include "game/kit/progress_bar.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/presentation/boot/loading_fill_bar.h"

namespace px::presentation {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// Above every screen the game opens while it starts.
constexpr int LoadingScreenSortingOrder = 1000;
constexpr Vec2 BarSize{760, 48};
// Length of the fade when the loading screen is hidden.
constexpr float FadeOutSeconds = 0.3f;

// Returns the panel's outer node, not its body, so that the presenter can treat panel and message
// as one container. Both error panels get the same place on the screen, so they are meant to be
// seen one at a time.
scene::Node& ErrorPanel(scene::Node& parent, std::string name, std::string text) {
    kit::PanelParts panel = kit::Panel(
        parent,
        {.name = std::move(name), .rect = RectTransform::At({0.5f, 0}, {0, 330}, {880, 190}), .slideIn = false});
    kit::Text(panel.body, {.name = "Message", .text = std::move(text)});
    return panel.node;
}

// Creates the visible parts first and the presenter last, since the presenter takes references to
// them.
void BuildLoadingScene(scene::Scene& scene, ui::UiSystem& ui,
                       const std::shared_ptr<bootstrap::BootstrapRunner>& runner) {
    scene::Node& root = scene.CreateRoot("LoadingScreen");
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = LoadingScreenSortingOrder});
    // The first screen canvas: the shared scaler matches the screen's shape from here on.
    root.Add<utilities::UiScaleMatchController>();
    // Sits on the root, so a single fade covers everything on the screen. It has to exist before
    // the handler below, whose hide animation refers to it.
    ui::CanvasGroup& group = root.Add<ui::CanvasGroup>({});
    root.Add<ui_kit::SceneActiveHandler>(
        {.hideAnimation = std::make_unique<ui_kit::FadeOutUIAnimation>(ui_kit::FadeOutUIAnimation::Settings{
             .fadeTarget = scene::Ref(group), .durationInSeconds = FadeOutSeconds})});

    // Decoration is added back to front: the gradient over the full canvas, then the nebula, then
    // the crystal. The last two do not take part in raycasts.
    scene::Node& backdrop = ui::AddChild(root, "Backdrop", RectTransform::Stretch());
    backdrop.Add<ui::Image>({.gradient = ui::Gradient{theme::SpaceTop, theme::SpaceBottom}});
    scene::Node& nebula = ui::AddChild(root, "Nebula", RectTransform::At({0.5f, 0.5f}, {0, 260}, {1400, 1400}));
    nebula.Add<ui::Image>({.sprite = "bg-nebula-violet", .preserveAspect = true, .raycastTarget = false});
    scene::Node& crystal = ui::AddChild(root, "Crystal", RectTransform::At({0.5f, 0.5f}, {0, 200}, {620, 620}));
    crystal.Add<ui::Image>({.sprite = "morvantis", .preserveAspect = true, .raycastTarget = false});

    // Only the first four letters get the selection tint; the rest keep the label's own colour.
    kit::Text(root, {.name = "Title",
                     .text = kit::Tinted("MORV", theme::Selection) + "ANTIS",
                     .type = theme::HeroName,
                     .rect = RectTransform::At({0.5f, 1}, {0, -380}, {960, 140}),
                     .outline = theme::WorldTextOutline});

    kit::ProgressBarParts progress =
        kit::ProgressBar(root, {.name = "LoadingBar", .rect = RectTransform::At({0.5f, 0}, {0, 560}, BarSize)});
    // Adapter between the presenter and the kit's bar: the presenter sees a component taking a
    // float, and this one holds the reference to the bar itself.
    auto& bar = progress.node.Add<LoadingFillBar>({.bar = scene::Ref(progress.bar)});

    ui::Label& loadingText = kit::Text(root, {.name = "LoadingText",
                                              .text = "Loading…",
                                              .color = theme::TextMuted,
                                              .rect = RectTransform::At({0.5f, 0}, {0, 460}, {880, 80})});
    scene::Node& genericError = ErrorPanel(root, "GenericError", "Something went wrong. Trying again…");
    scene::Node& networkError =
        ErrorPanel(root, "NetworkError", "Cannot reach the network. Check your connection; trying again…");

    // The bar is passed as its base type, so the reference is converted explicitly. For the
    // loading text the presenter gets the node rather than the label, as it handles the text as a
    // container, like the two error panels.
    root.Add<ui_kit::BootstrapPresenter>({.fillBar = scene::Ref<views::ReactiveAssetReferenceComponent<float>>(bar),
                                          .genericErrorContainer = scene::Ref(genericError),
                                          .networkErrorContainer = scene::Ref(networkError),
                                          .initialLoadingTextContainer = scene::Ref(loadingText.GetNode()),
                                          .bootstrapper = runner});
}

}  // namespace

// The builders run after this call has returned, so the settings and the runner are captured by
// value. The UI system is captured by reference and must outlive both registrations.
void RegisterBootScenes(scene::SceneManager& scenes, ui::UiSystem& ui, const BootScenesSettings& settings) {
    scenes.Register(std::string(BootSceneName), [settings](scene::Scene& scene) {
        scene.CreateRoot("Bootstrap")
            .Add<ui_kit::BootstrapInitializer>(
                {.bootstrapper = settings.runner,
                 .loadingSceneName = std::string(LoadingSceneName),
                 .initialSceneName = settings.initialSceneName,
                 .unloadLoadingSceneDelayInSeconds = settings.unloadLoadingSceneDelayInSeconds});
    });
    scenes.Register(std::string(LoadingSceneName),
                    [&ui, runner = settings.runner](scene::Scene& scene) { BuildLoadingScene(scene, ui, runner); });
}

}  // namespace px::presentation
