/*
 * Starts a whole game without views on an in-memory file system, advances it frame by frame and
 * checks what start-up has bound, ticked, awarded and saved. A test calls StartUp, which builds
 * and starts a HeadlessGame and runs its first frames, then acts through services taken from the
 * container with Get and lets RunFor pass the time. The file system belongs to the fixture and not
 * to the game, so a second StartUp in the same test is a second session over the first one's save.
 * Exact numbers rest on the small content, where one tap takes 5 health and earns 5 shards.
 */
#include "game/bootstrapping/bootstrap_project.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "common/saving/binary_path_serializer.h"
#include "common/saving/record_codec.h"
#include "common/scene_management/scene_loader.h"
#include "common/session_management/session_provider.h"
#include "common/ticks/composite_tickable.h"
#include "common/ticks/tick_provider.h"
#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/drones/attacker_drone_collection_controller.h"
#include "game/domain/extractors/extractor_collection_controller.h"
#include "game/domain/game_save/game_save_data_controller.h"
#include "game/domain/idle_income/idle_income_controller.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/sanctuary_building.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::game {
namespace {

using ids::BuildingIds;
using processing_pipelines::IProcessingPipelineStat;
using processing_pipelines::IProcessingPipelineStatProperty;
using processing_pipelines::ProcessingPipelineStat;
using processing_pipelines::ProcessingPipelineStatProperty;

// Each test gets its own fixture and so its own empty file system; state passes between games only
// inside one test.
class BootstrapProjectTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    // The save goes to /data, so the folder has to be there before a game starts. EXPECT is used
    // because ASSERT contains a return statement, which a constructor cannot have.
    BootstrapProjectTest() { EXPECT_TRUE(memory.CreateFolders("/data").Ok()); }
    // Nothing the game does may log an error.
    void TearDown() override {
        // The game is destroyed before the errors are compared, so that an error logged while it
        // shuts down fails the test as well.
        game.reset();
        EXPECT_EQ(logger->errors, std::vector<std::string>());
    }

    // Replaces any running game with a new one over the same files. It does not assert that the
    // game is bootstrapped, because some tests need the start to fail; a test that relies on a
    // running game checks that itself.
    void StartUp(testing::Assets content = testing::SmallContent(), const std::function<void()>& beforeStart = {}) {
        // The old game has to be gone before the new one is built, otherwise two games would share
        // the engine and the save file for a while.
        game.reset();
        game = std::make_unique<HeadlessGame>(HeadlessGame::Settings{.engine = engine,
                                                                     .files = files,
                                                                     .content = std::move(content),
                                                                     .craftingRarities = {{.id = "Essential"}}});
        // The hook runs when the game exists but has not started, which is the moment to arm a
        // file fault. The default is an empty function, which tests false and is skipped.
        if (beforeStart) beforeStart();
        game->Start();
        // 0.1 seconds are 6 frames, and a start that succeeds at its first attempt is expected to
        // be complete within them.
        RunFor(0.1);
    }
    void RunFor(double seconds) {
        // Counts 60 frames to a second and drops the fraction: 1.5 seconds are 90 frames, and
        // anything under a sixtieth of a second runs none.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }

    template <typename T>
    auto Get(std::string_view key = {}) const {
        // Looks the service up in the current game at every call. A pointer kept across StartUp
        // still belongs to the earlier game, so tests fetch their services again after a second
        // start.
        return game->Get<T>(BindingKey(std::string(key)));
    }
    std::shared_ptr<inventory::IInventoryItemCollection> Inventory() const {
        return Get<inventory::IInventoryItemCollection>();
    }
    // The amount type has to suit the item: hard currency is counted in int32_t, shards in
    // BigDouble.
    int32_t HardCurrency() const { return Inventory()->GetStackableItemAmount<int32_t>("hard-currency").Value(); }
    double Shards() const { return Inventory()->GetStackableItemAmount<BigDouble>("shards").Value().ToDouble(); }
    double Health() const { return Get<target::IMorvantisController>()->CurrentHealth().Value().ToDouble(); }
    game_save::GameSaveData Saved() {
        // Reads from the memory file system directly, so an armed fault neither breaks this read
        // nor is used up by it.
        return saving::Decode<game_save::GameSaveData>(memory.Read("/data/data.save").bytes);
    }
    int CountWrites() {
        auto count = std::make_shared<int>(0);
        // Counts the saves of the game running at the time of the call, so it comes after StartUp.
        // The callback holds the counter by shared pointer and stays valid even when a later call
        // replaces writes_.
        saved_ = Get<game_save::GameSaveDataController>()->OnSaved().Subscribe([count](const rx::Unit&) { ++*count; });
        writes_ = count;
        return 0;
    }
    int Writes() const { return *writes_; }

    files::MemoryFileSystem memory;
    // Wraps memory and is therefore declared after it. The game only sees this wrapper, which lets
    // a test fail its file operations while the stored bytes stay readable through memory.
    std::shared_ptr<files::FaultyFileSystem> faulty = std::make_shared<files::FaultyFileSystem>(memory);
    std::shared_ptr<files::FileSystem> files = faulty;
    std::unique_ptr<HeadlessGame> game;
    rx::Subscription saved_;
    // Starts with a counter of its own, so Writes can be called before CountWrites and returns 0.
    std::shared_ptr<int> writes_ = std::make_shared<int>(0);
};

TEST_F(BootstrapProjectTest, StartUpInstallsThePlayersCultureForTheAmountsShownAndOnlyForThem) {
    text::Culture comma;
    comma.decimalSeparator = ",";
    comma.groupSeparator = ".";
    // Built by hand because StartUp has no parameter for the culture, and because the check below
    // must run between construction and Start.
    game = std::make_unique<HeadlessGame>(HeadlessGame::Settings{.engine = engine,
                                                                 .files = files,
                                                                 .content = testing::SmallContent(),
                                                                 .craftingRarities = {{.id = "Essential"}},
                                                                 .culture = comma});
    // Three significant digits are kept: 1234 is 1.234 thousand and shows as 1.23k.
    EXPECT_EQ(BigDouble(1234).ToString(), "1.23k") << "nothing is installed before start-up";
    game->Start();
    RunFor(0.1);
    ASSERT_TRUE(game->IsBootstrapped());
    EXPECT_EQ(BigDouble(1234).ToString(), "1,23k");
    EXPECT_EQ(text::Culture::Current().percentPlacement, text::Culture::PercentPlacement::After);
    // The presenter takes the same culture: 45678 is 45.678 thousand, rounded to three digits and
    // written with the comma as 45,7k.
    EXPECT_EQ(
        Get<inventory::IInventoryItemPresentationProvider>()->Present("shards", "{amount} {name}", BigDouble(45678)),
        "45,7k shards");
    // An explicit culture wins over the installed one, so text that must not depend on the player
    // can still be written with a point.
    EXPECT_EQ(BigDouble(1234).ToString(text::Culture::Invariant()), "1.23k");
    // What is read back stays invariant: a sheet's numbers parse with "." whatever the player's culture.
    EXPECT_EQ(BigDouble::Parse("2.5"), BigDouble(2.5));
}

TEST_F(BootstrapProjectTest, TheSaveFileSerializerIsOneObjectUnderBothOfItsContracts) {
    StartUp();
    ASSERT_TRUE(game->IsBootstrapped());
    const auto serializer = Get<saving::BinaryPathSerializer>();
    // The pointers are compared as the interface type, since a base class inside an object may
    // have another address than the object itself. Two separate serializers would give different
    // pointers here.
    EXPECT_EQ(static_cast<saving::ISerializerToPath*>(serializer.get()), Get<saving::ISerializerToPath>().get());
    EXPECT_EQ(static_cast<saving::IDeserializerFromPath*>(serializer.get()),
              Get<saving::IDeserializerFromPath>().get());
}

TEST_F(BootstrapProjectTest, EveryStatIsBoundOnceUnderEachOfItsKeys) {
    StartUp();
    ASSERT_TRUE(game->IsBootstrapped());
    const std::string_view id = "DamageIncome";
    const auto stat = Get<ProcessingPipelineStat<BigDouble>>(id);
    EXPECT_EQ(static_cast<IProcessingPipelineStat*>(stat.get()), Get<IProcessingPipelineStat>(id).get());
    EXPECT_EQ(static_cast<processing_pipelines::IReadOnlyProcessingPipeline<BigDouble>*>(stat.get()),
              Get<processing_pipelines::IReadOnlyProcessingPipeline<BigDouble>>(id).get());
    const auto property = Get<ProcessingPipelineStatProperty<BigDouble>>(id);
    EXPECT_EQ(static_cast<IProcessingPipelineStatProperty*>(property.get()),
              Get<IProcessingPipelineStatProperty>(id).get());
    // The lookup by id must hold the very object that the container binds, otherwise a processor
    // added through one would not be seen through the other.
    EXPECT_EQ(Get<StatPropertiesById>()->At(std::string(id)).get(), property.get());

    // Award-item upgrades have no effectivity stat; the others have one.
    EXPECT_TRUE(game->Container().HasValue<ProcessingPipelineStat<BigDouble>>(
        BindingKey("KineticStrikerDamageUp-effectivity")));
    EXPECT_FALSE(
        game->Container().HasValue<ProcessingPipelineStat<BigDouble>>(BindingKey("MothershipGift-effectivity")));

    // The game speed reads 1 untouched, and scales every tick once it changes.
    const auto gameSpeed = Get<ProcessingPipelineStatProperty<float>>("GameSpeed");
    EXPECT_FLOAT_EQ(gameSpeed->Value(), 1.0f);
    // Multiply returns a handle for the processor it adds. Disposing of it takes the factor away
    // again, which is why the multiplier goes from 2 back to 1.
    auto doubled = gameSpeed->Pipeline().Multiply(2.0f);
    EXPECT_FLOAT_EQ(Get<ticks::ITickProvider>()->TimeMultiplier().Value(), 2.0f);
    doubled.Dispose();
    EXPECT_FLOAT_EQ(Get<ticks::ITickProvider>()->TimeMultiplier().Value(), 1.0f);

    // The global income reaches each income pipeline last, and its changes are announced there.
    auto global = Get<processing_pipelines::IProcessingPipeline<BigDouble>>("GlobalIncome");
    auto income = Get<processing_pipelines::IProcessingPipeline<BigDouble>>("Income-LemonadeStand");
    int announced = 0;
    // The handler counts announcements on the income pipeline only, so the change made to the
    // global pipeline below has to be passed on to be counted.
    rx::Subscription watching = income->OnUpdated().Subscribe([&](const rx::Unit&) { ++announced; });
    auto tripled = global->AddProcessor([](BigDouble& value) { value = value * BigDouble(3); });
    auto plusOne = income->AddProcessor([](BigDouble& value) { value = value + BigDouble(1); });
    // Two processors were added, one to each pipeline, and each addition must be announced at
    // least once. More announcements are allowed.
    EXPECT_GE(announced, 2);
    // The order shows in the result: the pipeline's own processor makes 1 + 1 = 2 and the global
    // one then makes 2 * 3 = 6. With the global one first it would be 1 * 3 + 1 = 4.
    EXPECT_DOUBLE_EQ(income->Process(BigDouble(1)).ToDouble(), 6);
    tripled.Dispose();
    plusOne.Dispose();
}

TEST_F(BootstrapProjectTest, EachUpgradeFollowsThePrestigeLevelOfTheShipThatOwnsIt) {
    StartUp();
    // Pays for both unlocks below; a ship that cannot be paid for would stay locked and its
    // upgrades would read 0.
    Inventory()->Add<BigDouble>("shards", BigDouble(100));
    for (std::string_view ship : {BuildingIds::KineticStrikerBuilding, BuildingIds::SanctuaryBuilding}) {
        ASSERT_TRUE(Get<ships::IBuilding>(ship)->TryUnlock());
    }
    // Goes through the concrete LevelUpgrade to read the prestige level that was wired to the
    // upgrade at start-up.
    const auto prestigeOf = [&](std::string_view upgrade) {
        return std::dynamic_pointer_cast<level_upgrades::LevelUpgrade>(Get<level_upgrades::ILevelUpgrade>(upgrade))
            ->ShipPrestigeLevel()
            .Value();
    };
    EXPECT_EQ(prestigeOf("KineticStrikerDamageUp"), 1);
    EXPECT_EQ(prestigeOf("SanctuaryBoostExtractors"), 1);
    // The ship owning this upgrade was not unlocked, so its level stays at 0 while those of the
    // two unlocked ships read 1.
    EXPECT_EQ(prestigeOf("MothershipGift"), 0);
    const auto sanctuary =
        std::dynamic_pointer_cast<ships::ISanctuaryBuilding>(Get<ships::IBuilding>(BuildingIds::SanctuaryBuilding));
    ASSERT_EQ(sanctuary->SanctuaryUpgrades().size(), 1u);
    EXPECT_EQ(sanctuary->SanctuaryUpgrades()[0]->Config().id, "SanctuaryBoostExtractors");
}

TEST_F(BootstrapProjectTest, AnUpgradeNoShipOwnsFailsTheAttempt) {
    testing::Assets content = testing::SmallContent();
    level_upgrades::ProcessingPipelineLevelUpgradeConfig stray;
    // No ship of the small content lists this id, and that is the only thing meant to stop the
    // start.
    stray.id = "Stray";
    stray.levelUpCosts = {{}};
    stray.levels = {{}};
    content.push_back(testing::Asset(std::move(stray), "Stray"));
    StartUp(std::move(content));
    EXPECT_FALSE(game->IsBootstrapped());
    // A count of 1 means that the first attempt failed and that no second one has failed within
    // the 6 frames of StartUp.
    EXPECT_EQ(game->Runner().RetryCount().Value(), 1);
}

TEST_F(BootstrapProjectTest, TicksTheBattleInItsFixedOrder) {
    StartUp();
    ASSERT_TRUE(game->IsBootstrapped());
    std::vector<const ticks::ITickable*> expected;
    // Casts across to the ITickable part of the service, the same address that the composite
    // holds. A service that cannot be ticked gives null.
    const auto tickable = [](const auto& service) { return dynamic_cast<const ticks::ITickable*>(service.get()); };
    expected.push_back(tickable(Get<attacks::IAttacksController>()));
    expected.push_back(tickable(Get<damage_statistics::IDamageStatProvider>()));
    expected.push_back(tickable(Get<target::IMorvantisController>()));
    // The ships tick in this order, after the target and before the extractors and drones.
    // Swapping two of them here or in the game fails the test.
    for (std::string_view ship :
         {BuildingIds::RocketHubBuilding, BuildingIds::KineticStrikerBuilding, BuildingIds::AsteroidDrillBuilding,
          BuildingIds::SolarMirrorBuilding, BuildingIds::AntiMatterReactorBuilding, BuildingIds::LaserBuilding}) {
        expected.push_back(tickable(Get<ships::IBuilding>(ship)));
    }
    expected.push_back(tickable(Get<extractors::IExtractorCollectionController>()));
    expected.push_back(tickable(Get<drones::IAttackerDroneCollectionController>()));
    // Stops at a service that is not tickable, because a null in the list could only show up later
    // as a confusing difference in order.
    ASSERT_EQ(std::ranges::count(expected, nullptr), 0);

    std::vector<const ticks::ITickable*> battle;
    for (const auto& member : Get<ticks::CompositeTickable>()->Members()) {
        // Keeps the composite's own order and passes over members that are not part of the battle,
        // so other tickables may stand anywhere between them. A missing or doubled member still
        // makes the lists differ.
        if (std::ranges::find(expected, member.get()) != expected.end()) battle.push_back(member.get());
    }
    EXPECT_EQ(battle, expected);
}

TEST_F(BootstrapProjectTest, OnlyTheFirstSessionGetsTheStartingItemsAndTheSavedHealthSurvives) {
    StartUp();
    ASSERT_TRUE(game->IsBootstrapped());
    EXPECT_EQ(HardCurrency(), 5);
    for (int i = 0; i < 4; ++i) game->Tap();
    RunFor(2);
    // Four taps at 5 damage take the health from 100 to 80.
    EXPECT_DOUBLE_EQ(Health(), 80);
    EXPECT_EQ(Get<session_management::ISessionProvider>()->SessionCount().Value(), 1);

    StartUp();
    ASSERT_TRUE(game->IsBootstrapped());
    // A second award of the starting items would have raised this from 5 to 10.
    EXPECT_EQ(HardCurrency(), 5);
    // The health comes back from the save; a level started afresh would be at 100.
    EXPECT_DOUBLE_EQ(Health(), 80);
    EXPECT_EQ(Get<levels::ILevelController>()->CurrentLevel().Value(), 1);
    EXPECT_EQ(Get<session_management::ISessionProvider>()->SessionCount().Value(), 2);
}

TEST_F(BootstrapProjectTest, ARetrySeesNothingOfTheFailedAttempt) {
    // The save file cannot be read: the attempt fails after the stats were bound.
    StartUp(testing::SmallContent(), [&] { faulty->FailOperation(1, true); });
    EXPECT_FALSE(game->IsBootstrapped());
    EXPECT_EQ(game->Runner().RetryCount().Value(), 1);
    EXPECT_FALSE(game->Container().HasValue<ProcessingPipelineStat<float>>(BindingKey("GameSpeed")));

    faulty->StopFailing();
    // The next attempt does not follow at once. Six seconds leave room for the wait and for the
    // start itself.
    RunFor(6);
    ASSERT_TRUE(game->IsBootstrapped());
    // Still a single award, so the failed attempt left no starting items behind for the retry to
    // add to.
    EXPECT_EQ(HardCurrency(), 5);
    EXPECT_FLOAT_EQ(Get<ProcessingPipelineStatProperty<float>>("GameSpeed")->Value(), 1.0f);
}

TEST_F(BootstrapProjectTest, TheTalentPageStopsDamageButNotTheShards) {
    StartUp();
    const auto talentPage = Get<scene_management::ISceneLoader>("s_TalentPage");
    talentPage->Load();
    // The scene needs some frames to load, and the tap only tests the page once it is open.
    RunFor(0.5);
    game->Tap();
    RunFor(1);
    EXPECT_DOUBLE_EQ(Health(), 100);
    // The tap still earns its 5 shards although the health above has not moved from 100.
    EXPECT_DOUBLE_EQ(Shards(), 5);

    talentPage->Unload();
    RunFor(0.5);
    game->Tap();
    RunFor(1);
    // Only the second tap did damage, 100 - 5 = 95. The first one is not made up for when the page
    // closes.
    EXPECT_DOUBLE_EQ(Health(), 95);
}

// Without any view, the whole battle plays: taps finish the first level, then every attacker earns shards.
TEST_F(BootstrapProjectTest, TheBattlePlaysWithoutViews) {
    StartUp();
    ASSERT_TRUE(game->IsBootstrapped());
    for (int i = 0; i < 20; ++i) {
        game->Tap();
        // Gives each tap a frame of its own instead of sending all twenty into one.
        Step();
    }
    RunFor(1);
    const auto levels = Get<levels::ILevelController>();
    EXPECT_EQ(levels->CurrentLevel().Value(), 2);
    // Twenty taps at 5 damage use up exactly the 100 health of the first level, and at 5 shards
    // each they earn 100.
    EXPECT_DOUBLE_EQ(Shards(), 100);

    // Together with the 100 from the taps this pays for every unlock in the loop below.
    Inventory()->Add<BigDouble>("shards", BigDouble(1000));
    for (std::string_view ship : BuildingIds::All) EXPECT_TRUE(Get<ships::IBuilding>(ship)->TryUnlock()) << ship;
    Inventory()->Add<int32_t>("orbiting-attackers", 2);
    Inventory()->Add<int32_t>("attacker-drones", 1);
    RunFor(30);

    const auto damage = Get<damage_statistics::IDamageStatProvider>();
    // No taps follow the unlocks, so damage per second above 0 shows that each of these sources
    // attacks by itself.
    for (std::string_view source :
         {ids::AttackerIds::OrbitingAttacker, ids::AttackerIds::Weakspot, BuildingIds::RocketHubBuilding,
          BuildingIds::KineticStrikerBuilding, BuildingIds::AsteroidDrillBuilding, BuildingIds::SolarMirrorBuilding,
          BuildingIds::AntiMatterReactorBuilding, BuildingIds::LaserBuilding}) {
        EXPECT_GT(damage->GetDamagePerSecond(source).Value().ToDouble(), 0) << source;
    }
    EXPECT_GE(levels->CurrentLevel().Value(), 3);
    // The unlocks were paid out of 1100 shards, so the total can only be above 1000 if the
    // attackers earn enough.
    EXPECT_GT(Shards(), 1000);
}

TEST_F(BootstrapProjectTest, ASavedGameLoadsAndSavesTheSameRecordApartFromItsStamps) {
    StartUp();
    for (int i = 0; i < 3; ++i) game->Tap();
    Inventory()->Add<BigDouble>("shards", BigDouble(500));
    // A ship that does not attack, so that the second run changes nothing; prestiged, since a saved prestige level
    // must come back without counting as a prestige that resets the upgrades.
    const auto research = Get<ships::IBuilding>(BuildingIds::ResearchBuilding);
    ASSERT_TRUE(research->TryUnlock());
    // So large an amount that no tier or upgrade below fails for want of shards.
    Inventory()->Add<BigDouble>("shards", BigDouble(1e30));
    while (research->Tier().Value() < research->Config().MaxTier()) ASSERT_TRUE(research->TryTierUp());
    // The prestige is tried only with the tier and all upgrades at their maximum.
    for (const auto& upgrade : research->Upgrades()) {
        while (upgrade->CurrentLevel().Value() < upgrade->Config().MaxLevel()) upgrade->LevelUp();
    }
    RunFor(0.1);
    ASSERT_EQ(research->TryPrestige(), ships::PrestigeResult::Success);
    // The prestige has put the upgrades back to 0. Raising each to 1 leaves a level that would be
    // lost if loading the save counted as another prestige.
    for (const auto& upgrade : research->Upgrades()) upgrade->LevelUp();
    RunFor(2);
    // The game is closed before the file is read, so the record is the last one the first run
    // leaves.
    game.reset();
    game_save::GameSaveData first = Saved();

    StartUp();
    RunFor(2);
    game_save::GameSaveData second = Saved();
    EXPECT_EQ(second.metaSaveData->sdkUserId, first.metaSaveData->sdkUserId);
    EXPECT_EQ(second.metaSaveData->firstSessionTimestamp, first.metaSaveData->firstSessionTimestamp);
    // A strictly later stamp shows that the second run wrote the file itself; without it the
    // comparison would only match the first record with itself.
    EXPECT_GT(second.metaSaveData->lastSaveTimestamp, first.metaSaveData->lastSaveTimestamp);
    EXPECT_GE(second.metaSaveData->totalPlaytimeSeconds, first.metaSaveData->totalPlaytimeSeconds);
    // The stamps and the play time differ between runs by design. They are checked above and then
    // removed, so the rest can be compared as a whole.
    first.metaSaveData = nullptr;
    second.metaSaveData = nullptr;
    EXPECT_EQ(second.levelSaveData->buildingTiers.at("Researchship"), 1);
    EXPECT_EQ(second.levelSaveData->buildingPrestigeLevels.at("Researchship"), 2) << "built at 1, prestiged once";
    // The building is still the one held from the first game. Only its configuration is used here,
    // for the ids of its upgrades.
    for (const auto& upgrade : research->Config().levelUpgradeIds) {
        EXPECT_EQ(second.levelUpgradesSaveData->levelsPerId.at(upgrade), 1) << upgrade << " kept its level";
    }
    // Comparing the encoded bytes covers every remaining field, including those added to the
    // record later.
    EXPECT_EQ(saving::Encode(second), saving::Encode(first));
}

TEST_F(BootstrapProjectTest, TimeAwayAfterAFightIsOfferedAsShards) {
    StartUp();
    Inventory()->Add<BigDouble>("shards", BigDouble(10));
    ASSERT_TRUE(Get<ships::IBuilding>(BuildingIds::LaserBuilding)->TryUnlock());
    // The fight has to run for a while before the game closes, since the idle reward is based on
    // it.
    RunFor(12);
    game.reset();

    // Time passes while no game exists, so the second start sees the ten minutes only as a gap
    // since the last save.
    clock->Advance(TimeSpan::FromMinutes(10));
    StartUp();
    RunFor(1);
    const auto idleIncome = Get<idle_income::IIdleIncomeController>();
    ASSERT_TRUE(idleIncome->IsPopUpLoaded().Value());
    ASSERT_EQ(idleIncome->LastIdleRewards().size(), 1u);
    EXPECT_EQ(idleIncome->LastIdleRewards()[0].Id(), "shards");
}

TEST_F(BootstrapProjectTest, ChangesThatMatterAreWrittenAtTheEndOfTheirFrame) {
    StartUp();
    // Lets the writes of the start-up pass before the counting begins.
    RunFor(1.5);
    CountWrites();
    const auto changes = std::vector<std::pair<std::string, std::function<void()>>>{
        {"hard-currency", [&] { Inventory()->Add<int32_t>("hard-currency", 1); }},
        {"a ship's tier",
         [&] {
             // Adding the shards and unlocking the ship happen in one frame and must give one
             // write, not two.
             Inventory()->Add<BigDouble>("shards", BigDouble(10));
             ASSERT_TRUE(Get<ships::IBuilding>(BuildingIds::LaserBuilding)->TryUnlock());
         }},
    };
    for (const auto& [name, change] : changes) {
        // Separates the cases, so that a write left from the change before is not counted for this
        // one. Other waiting times could move a periodic write into a checked frame and raise the
        // count.
        RunFor(0.2);
        const int before = Writes();
        // An ASSERT failing inside the change leaves only the lambda; the test goes on and the
        // count below then fails as well.
        change();
        Step();
        EXPECT_EQ(Writes(), before + 1) << name;
    }
    // Shards reach the file with the next periodic write only.
    RunFor(0.2);
    const int before = Writes();
    Inventory()->Add<BigDouble>("shards", BigDouble(1));
    Step();
    EXPECT_EQ(Writes(), before);
}

// Going to the background and quitting happen between frames: the save is written inside the event.
TEST_F(BootstrapProjectTest, GoingAwayWritesTheSaveAtOnce) {
    StartUp();
    RunFor(0.5);
    CountWrites();
    Inventory()->Add<BigDouble>("shards", BigDouble(7));
    ASSERT_TRUE(engine.Step(std::vector<input::InputEvent>{input::Pause{.paused = true}}));
    // The count is taken right after the one step that carried the pause.
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(ToBigNumber(Saved().inventorySaveData->bigNumberStackableItemAmounts.at("shards")).ToDouble(), 7);

    ASSERT_TRUE(engine.Step(std::vector<input::InputEvent>{input::Pause{.paused = false}}));
    Inventory()->Add<BigDouble>("shards", BigDouble(1));
    engine.Quit();
    // The count is the total since CountWrites: one write for the pause, one for quitting and none
    // for the return to the foreground.
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(ToBigNumber(Saved().inventorySaveData->bigNumberStackableItemAmounts.at("shards")).ToDouble(), 8);
}

}  // namespace
}  // namespace px::game

namespace px::game {
namespace {

// The shipped content meets every installer: the game starts, takes taps and saves, without an error logged.
TEST_F(BootstrapProjectTest, TheShippedContentStartsAndPlays) {
    const auto folder = FindContentFolder();
    // The folder is looked up at run time and may not be found; the check has to come before the
    // optional is read.
    ASSERT_TRUE(folder.has_value());
    StartUp(LoadGameContent(*folder).assets);
    // A retry would hide a start that fails once and then succeeds, so the count must still be 0.
    EXPECT_EQ(game->Runner().RetryCount().Value(), 0);
    ASSERT_TRUE(game->IsBootstrapped());
    for (int i = 0; i < 10; ++i) {
        game->Tap();
        Step();
    }
    RunFor(3);
    // Only the sign is checked, because the amounts in the shipped content may be tuned without
    // breaking this test.
    EXPECT_GT(Shards(), 0);
    EXPECT_TRUE(memory.Exists("/data/data.save"));
}

}  // namespace
}  // namespace px::game
