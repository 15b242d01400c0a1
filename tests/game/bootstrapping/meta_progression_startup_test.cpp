/*
 * Starts a headless game on an in-memory file system, changes equipment or heroes, then starts a
 * second game on the same files and checks that the result holds. The fixture owns the files and
 * the damage baseline, so both outlive a single game, while controllers have to be fetched again
 * after a restart. The restart tests call StartUp first and SetBase once, after which RodDamage
 * reads as a plain factor such as 1.05. The last test instead compares a large batch of crafting
 * draws with the shipped rarity weights.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/crafting_rarities/random_equipment_crafting_item_handler.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/saving/record_codec.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content_records.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/heroes/building_modifier_hero_collection_controller.h"
#include "game/domain/heroes/building_modifier_hero_gacha_controller.h"

namespace px::game {
namespace {

using processing_pipelines::Mode;
using processing_pipelines::ProcessingPipelineStat;

// The small game with one equipment item and one hero, both on the kinetic striker's rod damage.
testing::Assets MetaContent() {
    testing::Assets assets;
    for (auto& asset : testing::SmallContent()) {
        using namespace reactive_assets;
        // Replacements for these four config types are added below, so the small content's own
        // ones are left out here.
        if (dynamic_cast<ReactiveAsset<equipment::EquipmentConfigCollection>*>(asset.get()) ||
            dynamic_cast<ReactiveAsset<equipment::EquipmentSetConfigCollection>*>(asset.get()) ||
            dynamic_cast<ReactiveAsset<heroes::BuildingModifierHeroCollectionConfig>*>(asset.get()) ||
            dynamic_cast<ReactiveAsset<heroes::BuildingModifierHeroGachaConfig>*>(asset.get())) {
            continue;
        }
        assets.push_back(std::move(asset));
    }

    equipment::EquipmentConfig gauntlet{.id = "gauntlet", .displayName = "Gauntlet", .setId = "strike"};
    // Index 0 is the item before its first level and stays empty, so the loop puts 0.05 at level 1
    // and 0.08 at level 2. Each level costs one crafting item.
    gauntlet.levels.resize(1);
    for (double value : {0.05, 0.08}) {
        gauntlet.levels.push_back(
            {.levelUpCost =
                 inventory::SerializableInventoryItemCollection({}, {{"equipment-crafting-item-0", 1}}, {}, {}),
             .modifiers = {{"KineticStrikerDamage", "Rod Damage", BigDouble(value), Mode::AddToMultiplier}}});
    }
    assets.push_back(testing::Asset(equipment::EquipmentConfigCollection{{gauntlet}}));
    assets.push_back(
        testing::Asset(equipment::EquipmentSetConfigCollection{.sets = {{.id = "strike", .displayName = "Strike"}}}));

    heroes::BuildingModifierHeroConfig vesna{
        .id = "vesna", .displayName = "Vesna", .buildingToAssignId = "KineticStrikerBuilding", .rarityId = "manager"};
    // Index 0 is again the empty entry, and level 1 adds 0.04 to the multiplier.
    vesna.levels = {{},
                    {.levelUpCost = {},
                     .modifiers = {{"KineticStrikerDamage", "Rod Damage", BigDouble(0.04), Mode::AddToMultiplier}}}};
    vesna.starLevels = {{}, {.maxLevel = 1, .shardsRequired = 1}};
    assets.push_back(testing::Asset(vesna, "vesna"));
    heroes::BuildingModifierHeroCollectionConfig sets;
    // The set bonus asks for a hero level of at least 1, so it arrives together with the hero's
    // first level and adds 0.1.
    sets.heroSetConfigs = {
        {.buildingId = "KineticStrikerBuilding",
         .setLevelConfigs = {
             {.minHeroLevel = 1, .modifiers = {{"KineticStrikerDamage", BigDouble(0.1), Mode::AddToMultiplier}}}}}};
    assets.push_back(testing::Asset(sets));
    // "manager" is the one rarity in the table and the one vesna carries, so a roll lands on her
    // rarity.
    assets.push_back(
        testing::Asset(heroes::BuildingModifierHeroGachaConfig{.singleRollCost = 5, .gachaChances = {{"manager", 1}}}));
    return assets;
}

class MetaProgressionStartUpTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    MetaProgressionStartUpTest() { EXPECT_TRUE(memory->CreateFolders("/data").Ok()); }
    void TearDown() override {
        // The game goes first, so that errors logged while it shuts down are counted as well.
        game.reset();
        EXPECT_EQ(logger->errors, std::vector<std::string>());
    }

    void StartUp(crafting_rarities::EquipmentCraftingItemRarities rarities = {{.id = "Essential"}}) {
        // Without this line make_unique would build the new game while the old one was still alive
        // on the same engine and files.
        game.reset();
        game = std::make_unique<HeadlessGame>(HeadlessGame::Settings{
            .engine = engine, .files = memory, .content = MetaContent(), .craftingRarities = std::move(rarities)});
        game->Start();
        RunFor(0.1);
        ASSERT_TRUE(game->IsBootstrapped());
    }
    void RunFor(double seconds) {
        // The fraction of a frame is dropped: 0.1 seconds gives 6 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }
    template <typename T>
    auto Get(std::string_view key = {}) const {
        return game->Get<T>(BindingKey(std::string(key)));
    }
    // The multiplier the striker's rod damage has gained since the first start-up.
    double RodDamage() const {
        // Sends 100 through the pipeline and divides by the baseline. If the untouched stat leaves
        // 100 as it is, base_ becomes 100 and a modifier of 0.05 gives 105 / 100 = 1.05.
        return Get<ProcessingPipelineStat<BigDouble>>("KineticStrikerDamage")->Process(BigDouble(100)).ToDouble() /
               base_;
    }
    // Call it once per test, while base_ is still 1: a second call would store a ratio in place of
    // the raw value. The baseline is kept across StartUp, so the factor stays comparable after a
    // restart.
    void SetBase() { base_ = RodDamage(); }
    // Decodes the file itself, so it shows what has been written, not what the running game holds
    // in memory.
    game_save::GameSaveData Saved() {
        return saving::Decode<game_save::GameSaveData>(memory->Read("/data/data.save").bytes);
    }

    std::shared_ptr<files::MemoryFileSystem> memory = std::make_shared<files::MemoryFileSystem>();
    std::unique_ptr<HeadlessGame> game;
    double base_ = 1;
};

TEST_F(MetaProgressionStartUpTest, EquipmentKeepsItsLevelsStatAcrossARestart) {
    StartUp();
    SetBase();
    const auto item = Get<equipment::IEquipmentController>("gauntlet");
    const auto levels = Get<equipment::IEquipmentItemLevelController>();
    // Two items pay for exactly the two level-ups below.
    Get<inventory::IInventoryItemCollection>()->Add<int32_t>("equipment-crafting-item-0", 2);
    ASSERT_TRUE(levels->TryLevelUp(*item));
    EXPECT_DOUBLE_EQ(RodDamage(), 1.05);
    ASSERT_TRUE(levels->TryLevelUp(*item));
    // Level 2 takes the place of level 1's modifier; were they summed, this would read 1.13.
    EXPECT_DOUBLE_EQ(RodDamage(), 1.08);
    // A level is written at the end of its frame.
    Step();
    EXPECT_EQ(Saved().equipmentCollectionSaveData->equipmentLevels.at("gauntlet"), 2);

    StartUp();
    // The controller held in item belongs to the first game, so the new game's own one is fetched
    // here.
    EXPECT_EQ(Get<equipment::IEquipmentController>("gauntlet")->Level().Value(), 2);
    EXPECT_DOUBLE_EQ(RodDamage(), 1.08);
}

TEST_F(MetaProgressionStartUpTest, ADrawnHeroAndItsSetBonusHoldAcrossARestart) {
    StartUp();
    SetBase();
    const auto gacha = Get<heroes::IBuildingModifierHeroGachaController>();
    const auto hero = Get<heroes::IBuildingModifierHero>("vesna");
    EXPECT_EQ(Get<inventory::IInventoryItemCollection>()->GetItem("hero-shard-vesna").has_value(), true);
    ASSERT_TRUE(gacha->TryRoll());
    EXPECT_TRUE(hero->IsUnlocked().Value());
    EXPECT_NE(Get<heroes::IBuildingModifierHeroCollectionController>()
                  ->GetSetBonusForBuilding("KineticStrikerBuilding")
                  .Value(),
              nullptr);
    // Hero level 1 gives 0.04 and the set bonus 0.1, both added to one multiplier: 1 + 0.04 + 0.1.
    EXPECT_DOUBLE_EQ(RodDamage(), 1.14);
    // Leaves 120 frames for the draw to reach the save file before the next start replaces the
    // game.
    RunFor(2);

    StartUp();
    EXPECT_TRUE(Get<heroes::IBuildingModifierHero>("vesna")->IsUnlocked().Value());
    EXPECT_DOUBLE_EQ(RodDamage(), 1.14);
    EXPECT_EQ(Saved().buildingModifierHeroCollectionSaveData->heroesById.at("vesna"),
              (heroes::BuildingModifierHeroSaveData{.isUnlocked = true, .level = 1, .starLevel = 1}));
}

// The shipped rarities, seeded by start-up, give each rarity its weight's share of the draws.
TEST_F(MetaProgressionStartUpTest, SeededCraftingDrawsMatchTheShippedWeights) {
    const auto folder = FindContentFolder();
    ASSERT_TRUE(folder.has_value());
    const crafting_rarities::EquipmentCraftingItemRarities rarities =
        ReadGameContentRecords(*folder).equipment.craftingRarities;
    // Just the rarities are the shipped ones; the other content is still MetaContent.
    StartUp(rarities);
    constexpr int Draws = 20000;
    // A single stack of 20000 placeholders asks for 20000 draws in one Resolve.
    const std::vector<inventory::InventoryItem> placeholder{
        inventory::StackableInventoryItem<int32_t>("random-crafting-item", Draws)};
    const auto drawn = Get<crafting_rarities::IRandomEquipmentCraftingItemHandler>()->Resolve(placeholder);
    int totalWeight = 0;
    for (const auto& rarity : rarities) totalWeight += rarity.baseWeight;
    for (const auto& rarity : rarities) {
        int count = 0;
        for (const inventory::InventoryItem& item : drawn) {
            if (std::ranges::find(rarity.craftingItemsOfRarityIds, item.Id()) !=
                rarity.craftingItemsOfRarityIds.end()) {
                // The draws come back as stacks, so amounts are summed rather than entries
                // counted, over the item ids listed for this rarity.
                count += item.AsStack<int32_t>()->Amount();
            }
        }
        // For a share of one half, the standard deviation over 20000 draws is about 0.0035, so
        // 0.015 leaves room for more than four of them. The casts keep the divisions from
        // truncating to 0.
        EXPECT_NEAR(static_cast<double>(count) / Draws, static_cast<double>(rarity.baseWeight) / totalWeight, 0.015)
            << rarity.id;
    }
}

}  // namespace
}  // namespace px::game
