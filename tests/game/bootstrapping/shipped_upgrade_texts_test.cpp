#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content.h"
#include "game/bootstrapping/headless_game.h"
#include "game/domain/level_upgrades/level_upgrade_level_stat_text_provider.h"

namespace px::game {
namespace {

// Every upgrade of the shipped content has its live text in the ship detail pop-up: a stat upgrade with more than
// one modifier a level, or a level that would lower its ship's damage, would fail there.
TEST(ShippedUpgradeTextsTest, EveryUpgradeOfADamagingShipHasItsText) {
    px::testing::EngineFixture fixture;
    auto files = std::make_shared<files::MemoryFileSystem>();
    ASSERT_TRUE(files->CreateFolders("/data").Ok());
    const auto folder = FindContentFolder();
    ASSERT_TRUE(folder.has_value());
    HeadlessGame game({.engine = fixture.engine,
                       .files = files,
                       .content = LoadGameContent(*folder).assets,
                       .craftingRarities = {{.id = "Essential"}}});
    game.Start();
    for (int frame = 0; frame < 6 && !game.IsBootstrapped(); ++frame) fixture.Step();
    ASSERT_TRUE(game.IsBootstrapped());

    // Built ships, so that their upgrades' values count (a ship never built reads the prestige row of zeros).
    game.Get<inventory::IInventoryItemCollection>()->Add("shards", BigDouble(1e300));
    for (const auto& [id, ship] : *game.Get<ships::BuildingsById>()) ASSERT_TRUE(ship->TryUnlock()) << id;

    level_upgrades::StatsById stats;
    level_upgrades::StatPropertiesById properties;
    for (const auto& [id, property] : *game.Get<StatPropertiesById>()) {
        properties.emplace(id, property);
        stats.emplace(
            id, std::shared_ptr<processing_pipelines::IProcessingPipelineStat>(property, &property->GenericPipeline()));
    }
    const auto upgrades = game.Get<level_upgrades::UpgradesById>();
    for (const auto& [id, upgrade] : *upgrades) {
        const int top = upgrade->Config().MaxLevel();
        for (int level : {0, 1, top / 2, top - 1, top}) {
            // A provider a level, since a text is made once per upgrade.
            rx::Property<int32_t> at(level);
            level_upgrades::LevelUpgradeLevelStatTextProvider fresh(
                stats, *upgrades, *game.Get<ships::BuildingsById>(), properties,
                game.Get<level_upgrades::ILevelUpgradeLevelController>(),
                game.Get<inventory::IInventoryItemCollection>(), *game.Get<prestige::PrestigeConfig>());
            try {
                EXPECT_FALSE(fresh.GetCurrentValueStatText(id, &at).Value().empty()) << id << " at level " << level;
            } catch (const std::out_of_range&) {
                // A ship that deals no damage has no estimate: the pop-up shows an empty text.
            } catch (const std::exception& error) {
                ADD_FAILURE() << id << " at level " << level << ": " << error.what();
            }
        }
    }
}

}  // namespace
}  // namespace px::game
