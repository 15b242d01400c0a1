#include <optional>

#include <gtest/gtest.h>

#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/scene_loader.h"
#include "crafting_save.h"
#include "game/bootstrapping/whole_game_test.h"
#include "game/presentation/equipment/equipment_assets.h"

namespace px::presentation::equipment {
namespace {

size_t CountNodes(const scene::Node& node) {
    size_t count = 1;
    for (const scene::Node& child : node.Children()) count += CountNodes(child);
    return count;
}

// The whole game, started from the crafting save.
class EquipmentPageReopenTest : public game::testing::WholeGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame({.save = CraftingSave()}));
        Seconds(2);
    }

    // Every node of the page's scene.
    size_t Nodes() const {
        size_t count = 0;
        for (const scene::Scene* scene : engine->Scenes().LoadedScenes()) {
            if (scene->Name() != EquipmentPageName) continue;
            for (const scene::Node& root : scene->Roots()) count += CountNodes(root);
        }
        return count;
    }

    // Whether the page's root is loaded and shown.
    bool PageShown() const {
        for (const scene::Scene* scene : engine->Scenes().LoadedScenes()) {
            if (scene->Name() != EquipmentPageName) continue;
            for (const scene::Node& root : scene->Roots()) return root.ActiveInHierarchy();
        }
        return false;
    }

    void OpenAndLeave() {
        const auto& container = game->Runner().GetContainer();
        container->Get<scene_management::ISceneLoader>(std::string(EquipmentPageName))->Load();
        Seconds(0.5);
        EXPECT_TRUE(PageShown());
        container->Get<scene_management::IPageSceneController>()->RequestGoBack(std::nullopt);
        Seconds(0.5);
        EXPECT_FALSE(PageShown());
    }
};

// The page is hidden, not unloaded, when the player leaves it: each visit must show the tree it built once.
TEST_F(EquipmentPageReopenTest, OpeningThePageFiftyTimesKeepsItsNodes) {
    OpenAndLeave();
    const size_t once = Nodes();
    ASSERT_GT(once, 0u);
    for (int visit = 0; visit < 50; ++visit) OpenAndLeave();
    EXPECT_EQ(Nodes(), once);
}

}  // namespace
}  // namespace px::presentation::equipment
