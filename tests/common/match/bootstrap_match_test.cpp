/*
 * Runs the match start-up step on a scene container whose parent holds the player's inventory,
 * overlay text and item names. The step gives the scene an inventory of its own under a key, and a
 * removal it cannot cover fails with an overlay message while the player's stock stays as it was.
 */
#include "common/match/bootstrap_match.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::match {
namespace {

TEST(BootstrapMatch, ASceneOwnShardsRefuseAShortageAndLeaveThePlayersAlone) {
    px::testing::EngineFixture fixture;
    auto project = dependency_injection::BootstrappingContainer::Create();
    auto overlay = std::make_shared<overlay_text::OverlayTextController>();
    project->Bind<overlay_text::IOverlayTextController>(overlay);
    inventory::InventoryItemPresentationConfig::Builder builder;
    project->Bind<inventory::IInventoryItemPresentationProvider>(
        std::make_shared<inventory::InventoryItemPresentationProvider>(
            std::vector{builder.SetTypeId("shards").SetPlural("Shards").Build()}));
    auto players = std::make_shared<inventory::InventoryItemCollection>();
    players->Add("shards", BigDouble(50));
    project->Bind<inventory::IInventoryItemCollection>(players);

    auto scene = dependency_injection::BootstrappingContainer::Create();
    // The overlay, presentations and player inventory are bound in the project container, so the
    // link must exist before the step runs.
    scene->SetParentContainer(project);
    BootstrapMatchInternal step;
    tasks::Task<> run = step.Run(scene, {});
    fixture.Step();
    // Stops the test if the step has not finished in one engine step, since the lookup below
    // relies on its binding.
    ASSERT_EQ(run.Status(), tasks::TaskStatus::Succeeded);

    std::vector<std::string> texts;
    rx::Subscription shown = overlay->Text().Subscribe([&texts](const auto& signal) { texts.push_back(signal.text); });
    const auto match = scene->Get<inventory::IInventoryItemCollection>(bootstrap::BindingKey("match-inventory"));
    // The player has 50 shards, enough for 5, so the refusal shows that this inventory does not
    // draw on theirs.
    EXPECT_FALSE(match->TryRemove<BigDouble>("shards", BigDouble(5)));
    // The text uses the plural name from the presentation bound above, not the item id.
    EXPECT_EQ(texts, std::vector<std::string>{"Not enough Shards"});
    EXPECT_EQ(players->GetStackableItem<BigDouble>("shards")->Amount(), BigDouble(50));
}

}  // namespace
}  // namespace px::match
