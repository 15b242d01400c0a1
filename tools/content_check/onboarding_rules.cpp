/*
 * Checks that the tutorial can run on the loaded content: its dialogue lines, its first upgrade,
 * the shards it waits for and its pointers. The rules compare the onboarding config with the
 * ships, upgrades, levels and starting items it leans on, report through Violations and can run in
 * any order. ShardsIn and OtherCurrencies read item lists for the shard rules. Of these, one
 * compares the threshold with the costs it must cover, one replays the levels until the threshold
 * is reached, and one bounds the starting amount.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "content_rules.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/onboarding/onboarding_ids.h"
#include "game/domain/onboarding/project_onboarding_flow_factory.h"

namespace px::content_check {

namespace {

using game::ContentFiles;
using game::GameContentRecords;
using onboarding::OnboardingConfig;

// ShardsIn counts the stacks with this id and OtherCurrencies leaves them out, so both must go by
// the same text.
constexpr std::string_view Shards = "shards";

BigDouble ShardsIn(const inventory::SerializableInventoryItemCollection& items) {
    BigDouble total = BigDouble::Zero();
    // Several shard stacks add up, so 10 and 5 give 15; a list without any gives zero.
    for (const auto& stack : items.BigNumberItems()) {
        if (stack.Id() == Shards) total = total + stack.Amount();
    }
    return total;
}

// The currencies of the list other than shards.
std::vector<std::string> OtherCurrencies(const inventory::SerializableInventoryItemCollection& items) {
    std::vector<std::string> others;
    const auto add = [&others](std::string_view id) {
        // Drops repeats and keeps the order of first sight, so a report names each currency once.
        if (id != Shards && std::ranges::find(others, id) == others.end()) others.emplace_back(id);
    };
    for (const auto& stack : items.IntItems()) add(stack.Id());
    for (const auto& stack : items.FloatItems()) add(stack.Id());
    for (const auto& stack : items.BigNumberItems()) add(stack.Id());
    return others;
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    // The separator goes in front of an id once there is text before it: "a" and "b" become "a,
    // b", and an empty list gives an empty text.
    for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text;
}

}  // namespace

void DialoguesHaveNoEmptyLineAndNoRepeats(const Content& content, Violations& violations) {
    const OnboardingConfig& config = content.records.onboarding;
    // The names serve both as keys of the Dialogue column and as words in the reports. The order
    // matters: the last loop of this rule picks entries 0 and 2 by position.
    const std::array<std::pair<std::string_view, const onboarding::OnboardingDialogueConfig*>, 3> dialogues{{
        {"PreTapDialogue", &config.preTapDialogue},
        {"PreBuyWorkerDialogue", &config.preBuyWorkerDialogue},
        {"PostBuyWorkerDialogue", &config.postBuyWorkerDialogue},
    }};
    for (const auto& [name, dialogue] : dialogues) {
        const int first = content.records.RowOf(ContentFiles::OnboardingDialogues, "Dialogue", name);
        const auto& lines = dialogue->texts;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Line i stands i rows below the first: with the dialogue on row 6, index 2 is row 8.
            // When no row was found, all lines stay on 0 and do not count up to rows that belong
            // to something else.
            const int row = first == 0 ? 0 : first + static_cast<int>(i);
            // A line of only spaces, tabs or carriage returns counts as empty. Because this test
            // comes first, two blank lines in a row are reported as empty and not as a repeat.
            if (lines[i].find_first_not_of(" \t\r") == std::string::npos) {
                violations.Add(ContentFiles::OnboardingDialogues, row, fmt::format("{} has an empty line", name));
            } else if (i > 0 && lines[i] == lines[i - 1]) {
                violations.Add(ContentFiles::OnboardingDialogues, row,
                               fmt::format("{} says the same line twice in a row", name));
            }
        }
    }
    // PreBuyWorkerDialogue is not in this list, so it may have no lines. The pairs are copied, but
    // their pointers still lead to the config.
    for (const auto& [name, dialogue] : {dialogues[0], dialogues[2]}) {
        if (dialogue->texts.empty()) {
            violations.Add(ContentFiles::OnboardingDialogues, 0, fmt::format("{} has no line to show", name));
        }
    }
}

void FirstUpgradeHiresAnExtractorFromTier1(const Content& content, Violations& violations) {
    const std::string& id = content.records.onboarding.firstUpgradeId;
    // A dynamic_cast of null gives null, so an unknown id and an upgrade of another kind look the
    // same from here on, and each condition below tests the pointer before using it.
    const auto* upgrade =
        dynamic_cast<const level_upgrades::AwardItemLevelUpgradeConfig*>(content.records.FindLevelUpgrade(id));
    const ships::BuildingConfig* mothership = content.records.FindShip(ids::BuildingIds::MissionControlBuilding);
    const bool onMothership =
        mothership && std::ranges::find(mothership->levelUpgradeIds, id) != mothership->levelUpgradeIds.end();
    const bool fromTier1 = upgrade && std::ranges::find(upgrade->ascensionTiers, 1) != upgrade->ascensionTiers.end();
    // Level 1 is the first one the player buys, and the size is tested before it is read. A stack
    // of zero extractors does not count as a hire.
    const bool hires = upgrade && upgrade->levels.size() > 1 &&
                       std::ranges::any_of(upgrade->levels[1].itemsToAward.IntItems(), [](const auto& stack) {
                           return stack.Id() == ids::ItemIds::Match::Extractors && stack.Amount() > 0;
                       });
    // The conditions share one report that states the whole demand, whichever of them fails.
    if (!upgrade || !onMothership || !fromTier1 || !hires) {
        violations.Add(ContentFiles::Onboarding, 2,
                       fmt::format("FirstUpgradeId \"{}\" must be a Mothership upgrade of tier 1 whose first level "
                                   "hires an extractor",
                                   id));
    }
}

void TutorialShardsCoverTheMothershipAndTheFirstHire(const Content& content, Violations& violations) {
    const OnboardingConfig& config = content.records.onboarding;
    const ships::BuildingConfig* mothership = content.records.FindShip(ids::BuildingIds::MissionControlBuilding);
    const level_upgrades::LevelUpgradeConfig* hire = content.records.FindLevelUpgrade(config.firstUpgradeId);
    // FirstUpgradeHiresAnExtractorFromTier1 reports a missing ship or upgrade, so this rule just
    // ends. It also ends when there is no cost at index 1 to add.
    if (!mothership || !hire || hire->levelUpCosts.size() < 2) return;
    // Index 1 is the cost of the first level to buy, and only its shard part counts. A Mothership
    // at 100 and a hire at 25 need 125: a threshold of 125 passes and 124 is reported.
    const BigDouble needed = mothership->shardUnlockCost.Amount() + ShardsIn(hire->levelUpCosts[1]);
    if (config.shardsRequiredToOpenPopUp < needed) {
        violations.Add(ContentFiles::Onboarding, 2,
                       fmt::format("ShardsRequiredToOpenPopUp {} is less than the Mothership and the first hire "
                                   "cost together ({})",
                                   config.shardsRequiredToOpenPopUp.ToString(), needed.ToString()));
    }
}

// Until the player holds the shards the tutorial waits for, the starting items and the rewards of every level
// broken on the way pay nothing but shards: the tutorial explains no other currency. Breaking a level has earned
// its health in shards by the time its rewards come (damage pays a shard a point before any modifier).
void OnlyShardsArriveBeforeTheTutorialEnds(const Content& content, Violations& violations) {
    const GameContentRecords& records = content.records;
    const auto& starting = records.startingInventory.startingInventory;
    // The starting items are tested whatever the threshold, since the player holds them from the
    // beginning.
    if (const auto others = OtherCurrencies(starting); !others.empty()) {
        violations.Add(ContentFiles::StartingInventory, 2,
                       fmt::format("the starting items hold {} before the tutorial ends", Joined(others)));
    }
    BigDouble held = ShardsIn(starting);
    for (int level = 1; level <= records.levels.MaxLevel(); ++level) {
        const auto& config = records.levels[static_cast<size_t>(level)];
        // Health is added before the threshold test and rewards after it. With a threshold of 100,
        // 10 shards at the start, levels of 50 health and 20 shards as the reward, level 1 brings
        // 60 and its rewards are checked, which makes 80; level 2 brings 130 and ends the loop, so
        // its rewards may hold anything.
        held = held + config.morvantisHealth;
        if (!(held < records.onboarding.shardsRequiredToOpenPopUp)) break;
        const auto& rewards = config.completionRewards;
        if (const auto others = OtherCurrencies(rewards); !others.empty()) {
            violations.Add(ContentFiles::Levels, records.RowOf(ContentFiles::Levels, "Level", std::to_string(level)),
                           fmt::format("level {} pays {} before the tutorial ends", level, Joined(others)));
        }
        held = held + ShardsIn(rewards);
    }
}

// The tutorial hides the counters and the build panel until the first shard is in; shards held from the start would
// bring them back before the player has tapped the crystal once.
void NoShardsBeforeTheFirstTap(const Content& content, Violations& violations) {
    const BigDouble held = ShardsIn(content.records.startingInventory.startingInventory);
    // Holding exactly the awaited amount is reported too, because the wait would already be met.
    if (!(held < onboarding::ProjectOnboardingFlowFactory::FirstShardsAwaited)) {
        violations.Add(ContentFiles::StartingInventory, 2,
                       fmt::format("the starting items hold {} shards: the tutorial's wait for the first shard "
                                   "would pass before the first tap",
                                   held.ToString()));
    }
}

void TutorialPointersNameKnownAnchors(const Content& content, Violations& violations) {
    using onboarding::OnboardingAnchorIds;
    const OnboardingConfig& config = content.records.onboarding;
    // This list is kept by hand: a new anchor must be added here as well, or a pointer that names
    // it is reported.
    constexpr std::array<std::string_view, 4> known{
        OnboardingAnchorIds::Mothership, OnboardingAnchorIds::BuildMothershipButton,
        OnboardingAnchorIds::FirstUpgradeButton, OnboardingAnchorIds::FirstUpgradeBuyButton};
    // Holds the addresses of the config's own members, not copies; the last loop relies on that to
    // recognise one of them.
    const std::array<std::pair<std::string_view, const OnboardingConfig::PointerConfig*>, 4> read{{
        {"MothershipPointer", &config.mothershipPointer},
        {"BuildMothershipButtonPointer", &config.buildMothershipButtonPointer},
        {"LevelUpgradeButtonPointer", &config.levelUpgradeButtonPointer},
        {"HireExtractorPointer", &config.hireExtractorPointer},
    }};
    for (const auto& [name, pointer] : read) {
        if (std::ranges::find(known, pointer->anchor) == known.end()) {
            violations.Add(ContentFiles::OnboardingPointers,
                           content.records.RowOf(ContentFiles::OnboardingPointers, "Pointer", name),
                           fmt::format("{} points at \"{}\", which no scene shows", name, pointer->anchor));
        }
    }
    // Only the build button's arrow may hold the screen: a player short of shards must still reach the target.
    for (const auto& [name, pointer] : read) {
        // Compares addresses, so the exception holds for that one member of the config, whatever
        // its anchor or its name in the sheet. A pointer can be reported by both loops.
        if (pointer->blockOtherInput && pointer != &config.buildMothershipButtonPointer) {
            violations.Add(ContentFiles::OnboardingPointers,
                           content.records.RowOf(ContentFiles::OnboardingPointers, "Pointer", name),
                           fmt::format("{} blocks the screen; only the build button's pointer may", name));
        }
    }
}

}  // namespace px::content_check
