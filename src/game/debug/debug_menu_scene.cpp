/*
 * Builds the debug menu as one scene: a canvas, a page, and a body of rows with three cells each,
 * which also carries the menu's components. Registration only stores a builder; when it runs, it
 * creates the inputs and labels a component reads before the component itself. Click actions hold
 * their component as a scene::Ref and test it on the click, so a click after the component is gone
 * does nothing. Rows are numbered by hand, and headings must stand on the rows that RowTop counts
 * as short.
 */
#include "game/debug/debug_menu_scene.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "common/scene_injection/scene_bootstrapper.h"
#include "common/ui/buttons/click_action.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/debug/debug_menu.h"
#include "game/kit/button.h"
#include "game/kit/frames.h"
#include "game/kit/text.h"
#include "game/kit/text_field.h"

namespace px::debug {

namespace {

namespace theme = kit::theme;
using ui::RectTransform;

// Above every screen and pop-up, under the loading screen.
constexpr int DebugMenuSortingOrder = 900;
constexpr float CellHeight = 130;
constexpr float Gap = 16;
constexpr float HeadingHeight = 56;

// The four headings each take a short row; the rest are rows of three cells.
float RowTop(int row) {
    // Must match the rows passed to Heading in BuildDebugMenu. Inserting a row means moving the
    // later Cell rows and these entries together, or cells overlap or leave holes.
    static constexpr int HeadingRows[] = {0, 3, 8, 12};
    float top = 0;
    // Sums the rows above, each with its gap: row 3 starts at (56 + 16) + 2 x (130 + 16) = 364,
    // and row 4, under a heading, at 364 + 72 = 436.
    for (int above = 0; above < row; ++above) {
        const bool heading = std::ranges::find(HeadingRows, above) != std::end(HeadingRows);
        top += (heading ? HeadingHeight : CellHeight) + Gap;
    }
    return top;
}

// One of three columns of the body, `row` rows down.
RectTransform::Settings Cell(int row, int column, int span = 1, float height = CellHeight) {
    const float width = 1.0f / 3;
    // Both anchors lie on the body's top edge, so the width follows the body and the height is
    // fixed. The negative width takes the gap off the anchored span, and the top pivot hangs the
    // cell down from its row. Column 0 with span 3 covers the full width.
    return {.anchorMin = {width * static_cast<float>(column), 1},
            .anchorMax = {width * static_cast<float>(column + span), 1},
            .pivot = {0.5f, 1},
            .position = {0, -RowTop(row)},
            .size = {-Gap, height}};
}

// The action outlives this call and the builder, so it must own what it captures or hold a
// scene::Ref, never refer to the builder's locals.
void Action(scene::Node& body, std::string name, std::string label, RectTransform::Settings rect,
            std::function<void()> action) {
    kit::ButtonParts button = kit::Button(body, {.name = std::move(name), .label = std::move(label), .rect = rect});
    ui_kit::WhenClicked(button.node, std::move(action));
}

void Heading(scene::Node& body, std::string text, int row) {
    // The name copies the text before the next member moves it away; braced initializers are
    // evaluated in the order written.
    kit::Text(body, {.name = text + "Heading",
                     .text = std::move(text),
                     .type = theme::Caption,
                     .color = theme::TextMuted,
                     .horizontal = text::HorizontalAlign::Left,
                     .rect = Cell(row, 0, 3, HeadingHeight)});
}

void BuildDebugMenu(scene::Scene& scene, const DebugMenuSceneSettings& settings) {
    scene::Node& root = scene.CreateRoot("DebugMenu");
    root.Add<ui::Canvas>({.system = settings.ui, .sortingOrder = DebugMenuSortingOrder});
    kit::PageParts page = kit::Page(root, {.name = "DebugMenu", .title = "Debug"});
    scene::Node& body = ui::AddChild(page.body, "Menu", RectTransform::Stretch(theme::Margin, 0, theme::Margin, 0));

    Heading(body, "Inventory", 0);
    // With the starting texts 1 and 3, a click gives a big-number currency 1 x 10^3 = 1000, and a
    // whole-number one just 1.
    ui::TextInput& coefficient = kit::TextField(body, {.name = "Coefficient", .text = "1", .rect = Cell(1, 0)});
    ui::TextInput& exponent = kit::TextField(body, {.name = "Exponent", .text = "3", .rect = Cell(1, 1)});
    ui::TextInput& itemId = kit::TextField(body, {.name = "ItemId", .placeholder = "item id", .rect = Cell(1, 2)});
    DebugMenuInventory& inventory = body.Add<DebugMenuInventory>({.coefficientInputField = scene::Ref(coefficient),
                                                                  .exponentInputField = scene::Ref(exponent),
                                                                  .specificItemIdInputField = scene::Ref(itemId)});
    const scene::Ref<DebugMenuInventory> inventoryRef(inventory);
    // Makes a click action for one fixed id. The id is moved into the inner lambda, so each button
    // keeps its own string.
    const auto add = [inventoryRef](std::string id) {
        return [inventoryRef, id = std::move(id)] {
            if (inventoryRef) inventoryRef->AddItem(id);
        };
    };
    Action(body, "AddShards", "Shards", Cell(2, 0), add("shards"));
    Action(body, "AddGems", "Gems", Cell(2, 1), add("hard-currency"));
    Action(body, "AddItem", "Item", Cell(2, 2), [inventoryRef] {
        if (inventoryRef) inventoryRef->AddSpecificItem();
    });

    Heading(body, "Progress", 3);
    // The hooks are left at their defaults, so each one is an empty std::function.
    DebugMenuLevel& level = body.Add<DebugMenuLevel>({.engine = &settings.engine});
    const scene::Ref<DebugMenuLevel> levelRef(level);
    // Turns a DebugMenuLevel method into a click action. It accepts only methods without
    // parameters or result, so an action that needs an argument has to be written as its own
    // lambda.
    const auto on = [levelRef](void (DebugMenuLevel::*action)()) {
        return [levelRef, action] {
            if (levelRef) ((*levelRef).*action)();
        };
    };
    Action(body, "CompleteLevel", "Level +1", Cell(4, 0), on(&DebugMenuLevel::CompleteLevel));
    Action(body, "UnlockAllBuildings", "Build ships", Cell(4, 1), on(&DebugMenuLevel::UnlockAllBuildings));
    Action(body, "MaxTierAllBuildings", "Max tiers", Cell(4, 2), on(&DebugMenuLevel::MaxTierAllBuildings));
    Action(body, "MaxLevelAllLevelUpgrades", "Max upgrades", Cell(5, 0), on(&DebugMenuLevel::MaxLevelAllLevelUpgrades));
    Action(body, "MaxAllHeroes", "Max heroes", Cell(5, 1), on(&DebugMenuLevel::MaxAllHeroes));
    Action(body, "UnlockAllTalents", "All talents", Cell(5, 2), on(&DebugMenuLevel::UnlockAllTalents));
    Action(body, "UnlockAllEquipment", "All gear", Cell(6, 0), on(&DebugMenuLevel::UnlockAllEquipment));
    Action(body, "MaxLevelAllEquipment", "Max gear", Cell(6, 1), on(&DebugMenuLevel::MaxLevelAllEquipment));
    Action(body, "LevelUpRandomEquipment", "Random gear", Cell(6, 2), on(&DebugMenuLevel::LevelUpRandomEquipment));
    Action(body, "CompleteOnboarding", "Skip tutorial", Cell(7, 0), on(&DebugMenuLevel::CompleteOnboarding));

    Heading(body, "Time", 8);
    ui::TextInput& hours = kit::TextField(body, {.name = "Hours", .rect = Cell(9, 0)});
    // The two apply buttons get no click action here: DebugMenuTime receives them along with the
    // inputs they belong to.
    kit::ButtonParts applyHours = kit::Button(body, {.name = "ApplyHours", .label = "Set hours", .rect = Cell(9, 1)});
    ui::TextInput& timeScale = kit::TextField(body, {.name = "TimeScale", .rect = Cell(10, 0)});
    kit::ButtonParts applyTimeScale =
        kit::Button(body, {.name = "ApplyTimeScale", .label = "Set speed", .rect = Cell(10, 1)});
    ui::Label& clock = kit::Text(body, {.name = "Clock", .type = theme::Caption, .rect = Cell(11, 0, 3)});
    body.Add<DebugMenuTime>({.debugHoursInput = scene::Ref(hours),
                             .applyDebugHoursButton = scene::Ref(applyHours.button),
                             .debugTimeScaleInput = scene::Ref(timeScale),
                             .applyDebugTimeScaleButton = scene::Ref(applyTimeScale.button),
                             .timeTextView = scene::Ref(clock),
                             .engine = &settings.engine});

    Heading(body, "System", 12);
    ui::Label& fps = kit::Text(body, {.name = "FrameTime", .type = theme::Caption, .rect = Cell(13, 0)});
    DebugMenuSystem& system = body.Add<DebugMenuSystem>({.fpsText = scene::Ref(fps),
                                                         .engine = &settings.engine,
                                                         .files = settings.files,
                                                         .dataFolder = settings.dataFolder,
                                                         .preferences = settings.preferences});
    const scene::Ref<DebugMenuSystem> systemRef(system);
    // Passing false leaves out the sign-out step of the reset.
    Action(body, "ResetPlayer", "Reset player", Cell(13, 1), [systemRef] {
        if (systemRef) systemRef->ResetPlayer(false);
    });
    Action(body, "Quit", "Quit", Cell(13, 2), [systemRef] {
        if (systemRef) systemRef->Quit();
    });
    ui_kit::WhenClicked(page.back, [systemRef] {
        if (systemRef) systemRef->DisableDebugMenu();
    });

    // Added last, when the components above are already on the body.
    root.Add<scene_injection::SceneBootstrapper>({.projectBootstrapper = settings.runner});
}

}  // namespace

void RegisterDebugMenuScene(DebugMenuSceneSettings settings) {
    scene::SceneManager& scenes = settings.engine.Scenes();
    // The lambda keeps its own copy of the settings, which shares ownership of the runner, files
    // and preferences. The engine and the UI system are plain references in that copy, so both
    // must outlive the registration.
    scenes.Register(std::string(DebugMenuSceneName),
                    [settings](scene::Scene& scene) { BuildDebugMenu(scene, settings); });
}

}  // namespace px::debug
