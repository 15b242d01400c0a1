/*
 * Checks what each kind of talent does once it is active, and which configurations the factory
 * refuses. A helper puts one configuration into a factory, gives it the world's container, and
 * creates and initialises the talent. Services the talent depends on, here the fakes for
 * extractors and levels, must therefore be bound before that helper runs. Effects are read from
 * the pipelines or the inventory, first while the talent is active and then after Dispose, when
 * they must be gone or stop growing.
 */
#include "game/domain/talents/talent_kinds.h"

#include <gtest/gtest.h>

#include "game/domain/extractors/extractor_collection_controller.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/talents/talent_factory.h"
#include "talent_test_support.h"

namespace px::talents {
namespace {

using talent_testing::Mode;
using talent_testing::TalentWorld;

// The list is public so that a test can change it under a running talent. Only its count matters
// here, which is why null entries are enough.
class FakeExtractors final : public extractors::IExtractorCollectionController {
public:
    const rx::ReactiveList<std::shared_ptr<extractors::IExtractorController>>& AllAttackers() const override {
        return attackers;
    }
    rx::ReactiveList<std::shared_ptr<extractors::IExtractorController>> attackers;
};

// CompleteLevel just raises the level number. The current level configuration stays at its default
// and the two event streams are default-constructed, so a talent tested with this fake has to work
// from the level number and the list of configurations.
class FakeLevels final : public levels::ILevelController {
public:
    std::span<const levels::LevelConfig> LevelConfigs() const override { return configs; }
    rx::Observable<rx::Unit> OnLevelStarted() const override { return {}; }
    rx::Observable<rx::Unit> OnLevelCompleted() const override { return {}; }
    const rx::ReadOnlyProperty<int>& CurrentLevel() const override { return level; }
    const rx::ReadOnlyProperty<levels::LevelConfig>& CurrentLevelConfig() const override { return config; }
    void CompleteLevel() override { level.Set(level.Value() + 1); }

    std::vector<levels::LevelConfig> configs;
    rx::Property<int> level{1};
    rx::Property<levels::LevelConfig> config;
};

// The reward also holds 1000 shards, so a sum that failed to pick out singularity would be far too
// large.
levels::LevelConfig Rewarding(int32_t singularity) {
    levels::LevelConfig level;
    level.completionRewards = inventory::SerializableInventoryItemCollection(
        {},
        {inventory::StackableInventoryItem<int32_t>("singularity", singularity),
         inventory::StackableInventoryItem<int32_t>("shards", 1000)},
        {}, {});
    return level;
}

// The multiplier id is the part that varies: it selects which live count the value of 2.5 is
// multiplied by.
std::shared_ptr<TalentConfig> Effectivity(std::string multiplierId, Mode mode = Mode::Add) {
    auto config = std::make_shared<LevelUpgradeEffectivityTalentConfig>();
    config->id = "Effective";
    config->pipelineId = "Damage";
    config->valueMultiplierId = std::move(multiplierId);
    config->value = BigDouble(2.5);
    config->mode = mode;
    return config;
}

std::shared_ptr<TalentConfig> Bonus(int32_t hireIncrement) {
    auto config = std::make_shared<BonusSpaceUnitTalentConfig>();
    config->id = "Bonus";
    config->spaceUnitId = "operators";
    config->spaceUnitHiredCountId = "operators-hired-count";
    config->hireIncrement = hireIncrement;
    config->bonusSpaceUnits = 1;
    return config;
}

// The talent of one configuration, made by the factory over the world's container.
std::shared_ptr<TalentController> Make(TalentWorld& world, std::shared_ptr<TalentConfig> config, bool unlocked) {
    auto configs = std::make_shared<TalentConfigsById>();
    configs->emplace(config->id, config);
    // The second argument plays the part of the save: it says whether the talent is unlocked from
    // the outset.
    TalentFactory factory(configs, {{config->id, unlocked}});
    factory.SetContainer(world.container);
    auto talent = factory.Create(config->id);
    talent->Initialize();
    return talent;
}

// The input is 1 and not 0 so that a multiplying modifier shows up. A result of 1 means no
// modifier is active.
BigDouble Damage(TalentWorld& world) {
    return world.damage->Process(BigDouble(1));
}

TEST(TalentKindsTest, APipelineTalentAppliesItsModifiersInOrderUntilDisposed) {
    TalentWorld world;
    auto talent = Make(world,
                       talent_testing::Pipeline("P", {{"Damage", BigDouble(3), Mode::Add},
                                                      {"Damage", BigDouble(2), Mode::Multiply},
                                                      {"Speed", BigDouble(1), Mode::AddPostMultiply}}),
                       true);
    // (1 + 3) * 2 = 8. In the opposite order the result would be 1 * 2 + 3 = 5, so this also
    // checks the order.
    EXPECT_EQ(Damage(world), BigDouble(8));
    EXPECT_EQ(world.speed->Process(BigDouble(0)), BigDouble(1));
    talent->Dispose();
    EXPECT_EQ(Damage(world), BigDouble(1));
    EXPECT_EQ(world.speed->Process(BigDouble(0)), BigDouble(0));

    // A modifier for a pipeline that does not exist fails while the talent is being made, not
    // later when a value is processed.
    auto unknownStat = talent_testing::Pipeline("Q", {{"Nowhere", BigDouble(1), Mode::Add}});
    EXPECT_THROW(Make(world, unknownStat, true), std::out_of_range);
}

TEST(TalentKindsTest, AnEffectivityTalentFollowsTheExtractorCountAndLeavesTheStatAsItWas) {
    TalentWorld world;
    auto extractors = std::make_shared<FakeExtractors>();
    extractors->attackers.Add(nullptr);
    extractors->attackers.Add(nullptr);
    world.container->Bind<extractors::IExtractorCollectionController>(extractors);

    auto talent = Make(world, Effectivity("Extractors"), false);
    EXPECT_EQ(Damage(world), BigDouble(1)) << "locked";
    talent->OnUnlocked();
    // Two extractors give 1 + 2.5 * 2 = 6. A third makes it 8.5, and removing two leaves 1 + 2.5 =
    // 3.5, so the old amount is replaced on each change and not added to.
    EXPECT_EQ(Damage(world), BigDouble(6));
    extractors->attackers.Add(nullptr);
    EXPECT_EQ(Damage(world), BigDouble(8.5));
    extractors->attackers.RemoveAt(0);
    extractors->attackers.RemoveAt(0);
    EXPECT_EQ(Damage(world), BigDouble(3.5));

    talent->Dispose();
    EXPECT_EQ(Damage(world), BigDouble(1));
    // A change after disposal must not bring the modifier back.
    extractors->attackers.Add(nullptr);
    EXPECT_EQ(Damage(world), BigDouble(1)) << "no longer follows";
}

TEST(TalentKindsTest, TheSingularityMultiplierCountsTheLevelsCompleted) {
    TalentWorld world;
    auto levels = std::make_shared<FakeLevels>();
    // The first row has no reward. At level 2 the rows at indices 0 and 1 count, giving 1 + 2.5 *
    // 4 = 11. At level 3 the row with 6 joins them: 1 + 2.5 * 10 = 26.
    levels->configs = {levels::LevelConfig{}, Rewarding(4), Rewarding(6)};
    world.container->Bind<levels::ILevelController>(levels);

    auto talent = Make(world, Effectivity("SingularityTotal"), true);
    EXPECT_EQ(Damage(world), BigDouble(1)) << "nothing earned at level 1";
    levels->CompleteLevel();
    EXPECT_EQ(Damage(world), BigDouble(11));
    levels->CompleteLevel();
    EXPECT_EQ(Damage(world), BigDouble(26));
    // Level 9 lies beyond the three rows, so the sum stops at the end of the list with 4 + 6 = 10.
    EXPECT_EQ(SingularityEarnedBefore(levels->configs, 9), 10) << "rows past the last count nothing";
}

TEST(TalentKindsTest, ABonusUnitTalentGrantsForEveryFullIncrementOfHiresWhileEnabled) {
    TalentWorld world;
    // The reference is taken once and follows later grants, so the checks below read the current
    // amount.
    auto& units = world.inventory->GetStackableItemAmount<int32_t>("operators");
    auto hire = [&](int32_t count) { world.inventory->Add<int32_t>("operators-hired-count", count); };
    hire(5);
    auto locked = Make(world, Bonus(3), false);
    hire(3);
    EXPECT_EQ(units.Value(), 0) << "a locked talent never grants";

    locked->OnUnlocked();  // counting starts at 8 hires
    hire(1);
    hire(1);
    EXPECT_EQ(units.Value(), 0);
    // This is the 11th hire, three after the count began at 8, and so the first full increment.
    hire(1);
    EXPECT_EQ(units.Value(), 1);
    // Hires go from 11 to 17 in one step. That covers the increments ending at 14 and 17, so two
    // more units are granted.
    hire(6);
    EXPECT_EQ(units.Value(), 3) << "a jump of two increments grants twice";
    EXPECT_EQ(world.inventory->GetStackableItemAmount<int32_t>("operators-hired-count").Value(), 17)
        << "grants go to the unit, not to its hire counter";

    locked->Dispose();
    hire(3);
    EXPECT_EQ(units.Value(), 3);

    // An increment of 0 cannot divide the hires into steps, so the talent has to stay idle and not
    // fail.
    auto zero = Make(world, Bonus(0), true);
    hire(5);
    EXPECT_EQ(units.Value(), 3) << "an increment below 1 grants nothing";
}

TEST(TalentFactoryTest, RefusesWhatItCannotMake) {
    // A valid configuration of a type the factory has no talent for. Clone is overridden because
    // the local type could not be instantiated without it.
    struct UnknownKind final : TalentConfig {
        std::shared_ptr<TalentConfig> Clone() const override { return std::make_shared<UnknownKind>(*this); }
    };
    TalentWorld world;
    auto configs = std::make_shared<TalentConfigsById>();
    auto unknown = std::make_shared<UnknownKind>();
    unknown->id = "Odd";
    configs->emplace("Odd", unknown);
    configs->emplace("Effective", Effectivity("Planets"));
    TalentFactory factory(configs, {});
    factory.SetContainer(world.container);

    // The three cases fail at different points: no configuration under the id, a configuration of
    // an unsupported kind, and a supported kind whose multiplier is unknown. The last message
    // names the multiplier id, Planets, and not the talent id.
    const std::pair<std::string, std::string> cases[] = {
        {"Missing", "No config found for id: Missing"},
        {"Odd", "No implementation found for id: Odd"},
        {"Effective", "No implementation found for id: Planets"},
    };
    for (const auto& [id, message] : cases) {
        try {
            (void)factory.Create(id);
            ADD_FAILURE() << id;
        } catch (const std::out_of_range& error) {
            // One side is a std::string, so this compares the text and not the pointers.
            EXPECT_EQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace px::talents
