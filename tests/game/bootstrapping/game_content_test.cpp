/*
 * Loads the game's content through LoadGameContent, from the shipped folder in some tests and from
 * a temporary copy with one spoiled sheet in the others. The tests on the shipped folder read it
 * in place, pick assets out by type and id, and check values and sums in them. The tests on the
 * copy change or remove one sheet in the folder that SetUp made, load it, and expect a
 * ContentError that names the file and the problem. Edits go to the copy alone, so the shipped
 * sheets stay as they are.
 */
#include "game/bootstrapping/game_content.h"

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/ads/rewarded_ad_reactive_asset.h"
#include "common/cloud/server_config.h"
#include "common/reactive_assets/reactive_asset.h"
#include "game/bootstrapping/content_folder.h"

namespace px::game {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped sheets that a test may break.
class GameContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto content = FindContentFolder();
        ASSERT_TRUE(content.has_value());
        shipped_ = *content;
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Clearing it first drops whatever an earlier run left under the same id.
        folder_ = fs::temp_directory_path() / ("px-game-content-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The parent folder has to exist by now, since the copy creates just the last part of its
        // target path. Without the recursive option it takes the files directly in sheets and no
        // subfolders.
        fs::copy(shipped_ / "sheets", folder_ / "sheets");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Replaces the first `what` of the sheet with `with`.
    void Edit(std::string_view file, std::string_view what, std::string_view with) {
        std::ifstream in(folder_ / file);
        std::ostringstream text;
        text << in.rdbuf();
        std::string sheet = std::move(text).str();
        const size_t at = sheet.find(what);
        // Text that is not found fails the test and leaves the sheet as it was. The assertion
        // returns from Edit alone, so the caller still goes on to its load.
        ASSERT_NE(at, std::string::npos) << what;
        sheet.replace(at, what.size(), with);
        // The whole sheet is in memory by now, so opening the file may empty it. The stream is a
        // temporary that closes at the end of this statement, so a load right after Edit reads the
        // complete new text.
        std::ofstream(folder_ / file) << sheet;
    }

    fs::path shipped_;
    fs::path folder_;
};

// The first asset whose type and id both match, or null. The id alone does not decide, because
// assets of different types may share one. The pointer refers into content.assets, so the content
// must outlive it.
template <typename T>
const reactive_assets::ReactiveAsset<T>* FindAsset(const GameContent& content, std::string_view id) {
    for (const auto& asset : content.assets) {
        const auto* typed = dynamic_cast<const reactive_assets::ReactiveAsset<T>*>(asset.get());
        if (typed != nullptr && typed->Id() == id) return typed;
    }
    return nullptr;
}

TEST_F(GameContentTest, EveryRecordIsAnAssetOfItsOwnTypeWithAStoredDefault) {
    const GameContent content = LoadGameContent(shipped_);

    const auto* levels = FindAsset<levels::LevelConfigCollection>(content, "");
    ASSERT_NE(levels, nullptr);
    EXPECT_GE(levels->Value().MaxLevel(), 30);
    EXPECT_NE(FindAsset<damage_statistics::DamageStatConfig>(content, ""), nullptr);
    EXPECT_NE(FindAsset<anomalies::WeakspotConfig>(content, ""), nullptr);
    EXPECT_NE(FindAsset<prestige::PrestigeConfig>(content, ""), nullptr);
    EXPECT_NE(FindAsset<inventory::StartingInventoryConfig>(content, ""), nullptr);
    EXPECT_NE(FindAsset<idle_income::IdleIncomeConfig>(content, ""), nullptr);
    EXPECT_NE(FindAsset<extractors::ExtractorConfig>(content, "OrbitingAttacker"), nullptr);
    EXPECT_NE(FindAsset<drones::AttackerDroneConfig>(content, "AttackerDrone"), nullptr);
    const auto* shards = FindAsset<inventory::InventoryItemPresentationConfig>(content, "shards");
    ASSERT_NE(shards, nullptr);
    EXPECT_EQ(shards->Value().plural, "Shards");

    const auto* mothership = FindAsset<ships::MissionControlConfig>(content, "Mothership");
    ASSERT_NE(mothership, nullptr);
    EXPECT_EQ(mothership->Value().id, "Mothership");
    EXPECT_NE(FindAsset<ships::ResearchBuildingConfig>(content, "Researchship"), nullptr);
    EXPECT_NE(FindAsset<ships::SanctuaryBuildingConfig>(content, "SanctuaryBuilding"), nullptr);
    for (std::string_view id : {"SolarMirrorBuilding", "LaserBuilding", "AntiMatterReactorBuilding"}) {
        const auto* ship = FindAsset<ships::AttackBuildingConfig>(content, id);
        ASSERT_NE(ship, nullptr) << id;
        EXPECT_GT(ship->Value().attacksPerAttackDuration, 0) << id;
    }
    EXPECT_NE(FindAsset<level_upgrades::AwardItemLevelUpgradeConfig>(content, "MothershipExtractors"), nullptr);
    const auto* damage =
        FindAsset<level_upgrades::ProcessingPipelineLevelUpgradeConfig>(content, "MothershipExtractorDamage");
    ASSERT_NE(damage, nullptr);
    // The two lists belong together by position, so a level without a cost, or a cost without a
    // level, fails here.
    EXPECT_EQ(damage->Value().levels.size(), damage->Value().levelUpCosts.size());

    const auto* server = FindAsset<cloud_services::ServerConfig>(content, "");
    ASSERT_NE(server, nullptr);
    EXPECT_FALSE(server->Value().UseFirestoreEmulatorInEditor() || server->Value().UseFunctionsEmulatorInEditor() ||
                 server->Value().UseJsonOpponentsInArena())
        << "there is no editor to switch to the emulators in";

    // A placement's value is the placement start-up builds from it.
    for (const auto& asset : content.assets) {
        if (dynamic_cast<const ads::RewardedAdReactiveAsset*>(asset.get()) != nullptr) continue;
        EXPECT_TRUE(asset->HasDefaultValue()) << asset->Id();
    }
}

// The late game is made and measured with a hundred extractors and a hundred drones: the runs of the ship that
// hires them, one per prestige level, must add up to that many.
TEST_F(GameContentTest, TheRunsOfAShipHireAHundredOfItsSwarm) {
    const GameContent content = LoadGameContent(shipped_);
    const auto* prestige = FindAsset<prestige::PrestigeConfig>(content, "");
    ASSERT_NE(prestige, nullptr);
    for (const auto& [upgradeId, shipId, unit] :
         {std::tuple{"MothershipExtractors", "Mothership", "orbiting-attackers"},
          std::tuple{"DroneHubDrones", "DroneHubBuilding", "attacker-drones"}}) {
        SCOPED_TRACE(upgradeId);
        const auto* upgrade = FindAsset<level_upgrades::AwardItemLevelUpgradeConfig>(content, upgradeId);
        const auto* ship = prestige->Value().FindBuilding(shipId);
        ASSERT_NE(upgrade, nullptr);
        ASSERT_NE(ship, nullptr);
        // Adds up what all levels of the upgrade award of this one unit, leaving other items out.
        // The sum is then multiplied by the ship's highest prestige level: 20 a run with 5 levels
        // gives 100 and passes, with 4 levels it gives 80 and fails.
        int32_t perRun = 0;
        for (const auto& level : upgrade->Value().levels) {
            for (const auto& item : level.itemsToAward.IntItems())
                if (item.Id() == unit) perRun += item.Amount();
        }
        EXPECT_GE(perRun * ship->MaxPrestigeLevel(), 100) << perRun << " a run";
    }
}

TEST_F(GameContentTest, ContentThatCannotBeUsedNamesTheFileAndTheRow) {
    struct Case {
        std::string_view file, what, with;
        int row;
        std::string_view problem;
    };
    // A leading line break ties the search to the start of a row: "\n3,130," cannot match inside a
    // row that begins with 13,130. Row 0 is expected where the complaint is about an id that no
    // row has any more, not about one row's text. The colour case drops one of six digits.
    for (const Case& broken : {
             Case{"sheets/levels.csv", "\n3,130,", "\n3,lots,", 4, "morvantishealth"},
             Case{"sheets/level_upgrades.csv", "MothershipExtractors,AwardItem,", "MothershipExtractors,Gift,", 2,
                  "\"Gift\" is neither"},
             Case{"sheets/ships.csv", "\nLaserBuilding,", "\nLaserShip,", 0, "\"LaserBuilding\""},
             Case{"sheets/item_presentations.csv", "#7FE7FF", "#7FE7F", 2, "no colour"},
         }) {
        // Restores all sheets before each case. Otherwise the damage of the case before would
        // still be there and could be the one reported.
        SetUp();
        Edit(broken.file, broken.what, broken.with);
        try {
            // Content that loads without an exception is itself the failure. An exception of
            // another type is not caught below and ends the test.
            LoadGameContent(folder_);
            ADD_FAILURE() << broken.with;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), broken.file) << broken.with;
            EXPECT_EQ(error.Row(), broken.row) << broken.with;
            EXPECT_NE(std::string(error.what()).find(broken.problem), std::string::npos) << error.what();
        }
    }
}

TEST_F(GameContentTest, AMissingSheetIsNamed) {
    fs::remove(folder_ / "sheets/prestige.csv");
    try {
        LoadGameContent(folder_);
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "sheets/prestige.csv");
        // The full message is compared here, not a part of it: the file comes first and no row
        // follows, as there is no row to name.
        EXPECT_EQ(std::string(error.what()), "sheets/prestige.csv: the file is missing or cannot be read");
        EXPECT_EQ(ReportContentError(error), 1);
    }
}

}  // namespace
}  // namespace px::game
