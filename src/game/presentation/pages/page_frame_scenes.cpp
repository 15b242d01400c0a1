/*
 * Registers one scene for each row of a table and builds them all with the same function. Each
 * scene is a root canvas holding a kit page, whose back control is wired to the page controller
 * asset shared by all of them. Another page takes a row here and a larger array length.
 */
#include "game/presentation/pages/page_frame_scenes.h"

#include <array>
#include <string>

#include "common/scene_management/page_back_button.h"
#include "common/scene_management/scene_root.h"
#include "common/ui/animations/scene_active_handler.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/kit/frames.h"

namespace px::presentation::pages {

namespace {

// Over the game screen, under pop-ups.
constexpr int PageSortingOrder = 40;

struct PageFrame {
    std::string_view scene;
    std::string_view title;
    bool neverFullyUnload;
};

constexpr std::array<PageFrame, 4> PageFrames{{
    {"s_ShopPage", "Shop", false},
    {"s_TalentPage", "Talents", true},
    {"s_SpaceExplorationPage", "Explore", true},
    {"s_EquipmentPage", "Equipment", true},
}};

void BuildPageFrame(scene::Scene& scene, ui::UiSystem& ui, const PageFrame& frame, const PageFrameAssets& assets) {
    scene::Node& root = scene.CreateRoot(std::string(frame.scene));
    root.Add<scene_management::SceneRoot>();
    // Of the rows above, only the shop goes without this handler.
    if (frame.neverFullyUnload) root.Add<ui_kit::SceneActiveHandler>({});
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = PageSortingOrder});
    kit::PageParts page = kit::Page(root, {.name = std::string(frame.title), .title = std::string(frame.title)});
    page.back.Add<scene_management::PageBackButton>(
        {.button = scene::Ref(page.back.Get<ui::Button>()), .pageSceneController = assets.pageSceneController});
}

}  // namespace

void RegisterPageFrameScenes(scene::SceneManager& scenes, ui::UiSystem& ui, PageFrameAssets assets) {
    for (const PageFrame& frame : PageFrames) {
        // The row is captured by reference, which holds because the table has static storage. The
        // assets are copied into each builder, but the copies share one controller asset, so
        // binding it once serves every page.
        scenes.Register(std::string(frame.scene),
                        [&ui, &frame, assets](scene::Scene& scene) { BuildPageFrame(scene, ui, frame, assets); });
    }
}

}  // namespace px::presentation::pages
