/*
 * Runs the headless game over an in-memory file system, unlocks talents through their controller
 * and follows the effect into a damage stat, the written save and a second start. StartUp()
 * replaces the game but keeps the file system and the assets, so the next run loads what the last
 * one saved. The assets are inspected at the end because both runs shared them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/saving/record_codec.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/shard_interest/shard_interest_rate_controller.h"
#include "game/domain/talents/talent_collection_controller.h"

namespace px::game {
namespace {

class InstallTalentsTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    InstallTalentsTest() { EXPECT_TRUE(memory->CreateFolders("/data").Ok()); }
    // The game goes first, so errors logged while it shuts down are caught by the check as well.
    void TearDown() override {
        game.reset();
        EXPECT_EQ(logger->errors, std::vector<std::string>());
    }

    // Starts the game again over the same save folder and the same configuration assets.
    void StartUp() {
        // Without this reset the new game would be constructed while the old one was still alive,
        // both over the same save folder.
        game.reset();
        game = std::make_unique<HeadlessGame>(HeadlessGame::Settings{
            .engine = engine, .files = memory, .content = content, .craftingRarities = {{.id = "Essential"}}});
        game->Start();
        RunFor(0.1);
        ASSERT_TRUE(game->IsBootstrapped());
    }
    // Counts 60 frames to the second and drops any fraction: 0.1 gives 6 steps, and less than a
    // sixtieth gives none.
    void RunFor(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }
    std::shared_ptr<talents::ITalentCollectionController> Talents() const {
        return game->Get<talents::ITalentCollectionController>();
    }
    // Sends zero through the stat, so the result is what its processors contribute by themselves.
    double StrikerDamage() const {
        return game->Get<processing_pipelines::ProcessingPipelineStat<BigDouble>>(BindingKey("KineticStrikerDamage"))
            ->Process(BigDouble(0))
            .ToDouble();
    }
    game_save::GameSaveData Saved() const {
        return saving::Decode<game_save::GameSaveData>(memory->Read("/data/data.save").bytes);
    }

    std::shared_ptr<files::MemoryFileSystem> memory = std::make_shared<files::MemoryFileSystem>();
    testing::Assets content = testing::SmallContent();
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(InstallTalentsTest, AnUnlockedTalentChangesTheBattleOnceAndAgainAfterARestart) {
    StartUp();
    const double base = StrikerDamage();
    EXPECT_TRUE(game->Container().HasValue<shard_interest::ShardInterestRateController>());
    game->Get<inventory::IInventoryItemCollection>()->Add<int32_t>("singularity", 1);
    ASSERT_TRUE(Talents()->TryUnlock(Talents()->AllTalents().At("Sharpen")));
    EXPECT_EQ(StrikerDamage(), base + 5);
    RunFor(0.1);
    // Locked talents are stored as false and not left out, which is why the whole map is compared.
    EXPECT_EQ(Saved().talentSaveData->unlockedTalents,
              (std::map<std::string, bool>{
                  {"Hone", false}, {"InterestRates1", false}, {"InterestRates2", false}, {"Sharpen", true}}))
        << "the unlock is written at once";

    StartUp();
    // Applying the saved unlock twice while loading would give base + 10 here.
    EXPECT_EQ(StrikerDamage(), base + 5) << "applied once";
    EXPECT_EQ(Talents()->UnlockedTalents().Count(), 1u);
    const auto& hone = Talents()->AllTalents().At("Hone");
    EXPECT_EQ(hone->Config().talentsWithinClusterRequiredIds, (std::vector<std::string>{"Sharpen"}));
    EXPECT_TRUE(Talents()->GetCanUnlock(*hone).Value());
    RunFor(2);
    ASSERT_TRUE(Talents()->TryUnlock(hone));
    // Hone adds 1 to the 5 of Sharpen.
    EXPECT_EQ(StrikerDamage(), base + 6);
    Step();
    EXPECT_TRUE(Saved().talentSaveData->unlockedTalents.at("Hone")) << "a new unlock is written by the frame's end";

    for (const auto& asset : content) {
        // Assets of other types give a null pointer and are passed over. Hone's running
        // configuration lists Sharpen as required, yet the default in the asset has to stay empty,
        // so the ids must not be written into the shared default.
        if (const auto* stored =
                dynamic_cast<reactive_assets::ReactiveAsset<talents::ProcessingPipelineTalentConfig>*>(asset.get())) {
            EXPECT_TRUE(stored->DefaultValue().talentsWithinClusterRequiredIds.empty()) << "the stored default is kept";
        }
    }
}

}  // namespace
}  // namespace px::game
