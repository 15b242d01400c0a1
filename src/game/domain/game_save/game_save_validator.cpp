/*
 * Decides whether a decoded save record may be played. ValidateGameSave passes one Checker through
 * the sections of the record: texts first, then the members one after another, with null sections
 * skipped. Progress values that fail leave a fault in the Checker, and the first one becomes the
 * answer; sampled or timing values are repaired in the record itself and only logged. Repairs do
 * not depend on the fault, so a record that ends up refused may already have been changed. Field
 * names and descriptions are passed as callables, so most message text is built only for a value
 * that fails.
 */
#include "game/domain/game_save/game_save_validator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "common/saving/record_codec.h"
#include "core/log/log.h"
#include "engine/text/utf8.h"

namespace px::game_save {
namespace {

// Bounds the exponent on both sides: 1e1000000000 is still an amount, while an exponent of
// 1000000001 or -1000000001 is refused.
constexpr int64_t MaxAmountExponent = 1'000'000'000;

// Collects the first untrusted value; later checks are skipped once one is found.
class Checker {
public:
    // Keeps a reference to the limits and a view of the path, so both must outlive the Checker.
    Checker(const SaveLimits& limits, std::string_view path) : limits_(limits), path_(path) {}

    // `field` and `what` make the message, and are only called when the value is not sound.
    void Require(bool sound, const auto& field, const auto& what) {
        // The first fault wins, so the order of the checks decides which field is named when
        // several are bad. Execution goes on after a fault, and code that follows a failed check
        // must still cope with the bad value.
        if (!sound && !fault_) fault_ = fmt::format("{} is {}", field(), what());
    }
    // A count, level, tier or index of the player's progress: never negative.
    void Count(int32_t value, const auto& field) {
        Require(value >= 0, field, [&] { return fmt::format("{}, below zero", value); });
    }
    // An index that reads -1 for "none".
    void IndexOrNone(int32_t value, const auto& field) {
        Require(value >= -1, field, [&] { return fmt::format("{}, below -1", value); });
    }
    void Amount(double mantissa, int64_t exponent, const auto& field) {
        Require(IsSoundAmount(mantissa, exponent), field, [&] { return Describe(mantissa, exponent); });
    }
    void Amount(const std::optional<SaveableBigDouble>& value, const auto& field) {
        // An absent amount is accepted; only a stored one is judged.
        if (value) Amount(value->mantissa, value->exponent, field);
    }
    void Inventory(const inventory::InventorySaveData& data, std::string_view member) {
        for (const auto& [id, amount] : data.intStackableItemAmounts) {
            const auto field = [&] { return fmt::format("{}.IntStackableItemAmounts[{}]", member, id); };
            Count(amount, field);
            const auto ceiling = limits_.intStackCeilings.find(id);
            // An id without a ceiling is held only to the rule of not being negative. With a
            // ceiling of 5, an amount of 5 passes and 6 is refused.
            if (ceiling == limits_.intStackCeilings.end()) continue;
            Require(amount <= ceiling->second, field, [&] {
                return fmt::format("{}, more than the {} the game can ever give", amount, ceiling->second);
            });
        }
        for (const auto& [id, amount] : data.bigNumberStackableItemAmounts) {
            Amount(amount, [&] { return fmt::format("{}.BigNumberStackableItemAmounts[{}]", member, id); });
        }
        // A unique item is held once; the inventory cannot hold it twice.
        std::set<std::string_view> held;
        for (const std::string& id : data.simpleInventoryItemIds) {
            // insert reports false in second when the id is already in the set, so for the ids a,
            // b, a the third one fails. The set holds views into the record's own strings, which
            // stay unchanged during the loop.
            Require(
                held.insert(id).second, [&] { return fmt::format("{}.SimpleInventoryItemIds", member); },
                [&] { return fmt::format("{} held twice", id); });
        }
    }

    // A value that only samples or times something is set back to a sound one, and that is logged.
    template <class T>
    void Reset(T& value, T sound, std::string_view field, std::string_view was, std::string_view soundText) {
        // Logged before the assignment. Callers pass the old value as text already formatted, so
        // it does not change with the field. No fault is set, and the record stays playable.
        log::Warning("Save data at {}: {} was {}; it is reset to {}", path_, field, was, soundText);
        value = std::move(sound);
    }

    // Callable only on an rvalue, because it moves the fault out and leaves the Checker spent.
    std::optional<std::string> Fault() && { return std::move(fault_); }

    // Meant for a value IsSoundAmount has refused; a sound one would fall through to the last line
    // and be called too large. It is static and public so that CheckIdleIncome can word a repair
    // with it.
    static std::string Describe(double mantissa, int64_t exponent) {
        // Tested first, because comparisons with NaN are false and it would otherwise be reported
        // as beyond any amount.
        if (std::isnan(mantissa)) return "not a number";
        if (std::isinf(mantissa)) return mantissa > 0 ? "infinite" : "minus infinite";
        if (mantissa < 0) return fmt::format("{}e{}, below zero", mantissa, exponent);
        return fmt::format("{}e{}, beyond any amount", mantissa, exponent);
    }

private:
    const SaveLimits& limits_;
    std::string_view path_;
    std::optional<std::string> fault_;
};

auto Field(std::string text) {
    // Wraps a fixed name in the callable that Require expects. The text is moved into the closure,
    // which therefore does not depend on the argument staying alive.
    return [text = std::move(text)] { return text; };
}

bool IsUtf8(std::string_view text) {
    static constexpr std::string_view EncodedReplacement = "\xEF\xBF\xBD";
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        // DecodeUtf8 moves position on and answers the replacement character for bytes it cannot
        // decode. A text may also hold that character properly encoded, so the bytes at start are
        // compared with its encoding EF BF BD, and only a mismatch means bad input.
        if (text::DecodeUtf8(text, position) == text::ReplacementCharacter &&
            text.substr(start, EncodedReplacement.size()) != EncodedReplacement) {
            return false;
        }
    }
    return true;
}

// These traits choose the branch of CheckTexts at compile time. Optional and shared_ptr share one
// trait because both are tested as a condition and then dereferenced; vector and map match with
// whatever allocator or ordering they use.
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V, class C, class A>
struct IsDictionary<std::map<K, V, C, A>> : std::true_type {};

// Every text of a value, the keys of its dictionaries included, must be UTF-8: it is written to the cloud as JSON,
// which holds nothing else, and shown or compared as such. `field` names the member that holds it.
template <class T>
void CheckTexts(const T& value, const std::string& field, Checker& check) {
    // A type that matches no branch, such as a number, holds no text and compiles to nothing. A
    // new kind of container in a record would also fall through unchecked until it gets a trait
    // and a branch here.
    if constexpr (std::is_same_v<T, std::string>) {
        check.Require(
            IsUtf8(value), [&field] { return field; }, [] { return std::string("a text that is not UTF-8"); });
    } else if constexpr (IsNullable<T>::value) {
        if (value) CheckTexts(*value, field, check);
    } else if constexpr (IsList<T>::value) {
        // Elements keep the name of the member that holds them, so a bad text inside a list or
        // dictionary is reported without its position or key.
        for (const auto& element : value) CheckTexts(element, field, check);
    } else if constexpr (IsDictionary<T>::value) {
        for (const auto& [key, element] : value) {
            CheckTexts(key, field, check);
            CheckTexts(element, field, check);
        }
    } else if constexpr (saving::RecordType<T>) {
        // Visits the members a record type declares in Members(), so a new member declared there
        // is covered without a change here. The path grows on the way down: from an empty name,
        // member A gives "A", and its member B gives "A.B".
        saving::detail::ForEachIndexed(T::Members(), [&](auto, const auto& info) {
            using Info = std::remove_cvref_t<decltype(info)>;
            // Must be decided at compile time: the body is instantiated for each kind of member
            // info, and a retired one is passed over without its pointer being used.
            if constexpr (!saving::detail::IsRetired<Info>::value) {
                CheckTexts(value.*info.pointer,
                           field.empty() ? std::string(info.name) : field + "." + std::string(info.name), check);
            }
        });
    }
}

void CheckMeta(MetaSaveData& meta, Checker& check) {
    // A record is only ever written by a run that had counted its own session.
    if (meta.sessionCount < 0) {
        check.Reset(meta.sessionCount, 1, "MetaSaveData.SessionCount", std::to_string(meta.sessionCount), "1");
    }
    // The finite test is needed beside the comparison, since NaN < 0 is false and NaN would slip
    // through.
    if (!std::isfinite(meta.totalPlaytimeSeconds) || meta.totalPlaytimeSeconds < 0) {
        check.Reset(meta.totalPlaytimeSeconds, 0.0, "MetaSaveData.TotalPlaytimeSeconds",
                    fmt::format("{}", meta.totalPlaytimeSeconds), "0");
    }
    if (meta.totalAdsWatchedCount < 0) {
        check.Reset(meta.totalAdsWatchedCount, 0, "MetaSaveData.TotalAdsWatchedCount",
                    std::to_string(meta.totalAdsWatchedCount), "0");
    }
}

void CheckIdleIncome(idle_income::IdleIncomeSaveData& idle, Checker& check) {
    // A reference into the record, not a copy: after the reset below it reads zero, so the
    // description has to be made before the value is replaced.
    const BigDouble& dps = idle.lastStoredDps;
    if (!IsSoundAmount(dps.Mantissa(), dps.Exponent())) {
        check.Reset(idle.lastStoredDps, BigDouble::Zero(), "IdleIncomeSaveData.LastStoredDps",
                    Checker::Describe(dps.Mantissa(), dps.Exponent()), "0");
        return;
    }
    // The raw form is read without normalising; a mantissa of 1e300 would compare wrongly and overflow in
    // products. The same value in normal form.
    idle.lastStoredDps = BigDouble(dps.Mantissa(), dps.Exponent());
}

void CheckLevel(const levels::LevelSaveData& level, Checker& check) {
    check.Count(level.level, Field("LevelSaveData.Level"));
    for (const auto& [id, tier] : level.buildingTiers) {
        check.Count(tier, [&] { return fmt::format("LevelSaveData.BuildingTiers[{}]", id); });
    }
    for (const auto& [id, prestige] : level.buildingPrestigeLevels) {
        check.Count(prestige, [&] { return fmt::format("LevelSaveData.BuildingPrestigeLevels[{}]", id); });
    }
    // The target's health is repaired where it is restored: anything but a health within the level's full bar
    // starts the level at its full bar.
}

void CheckNamedCounts(const std::map<std::string, int32_t>& counts, std::string_view member, Checker& check) {
    for (const auto& [id, count] : counts) {
        check.Count(count, [&] { return fmt::format("{}[{}]", member, id); });
    }
}

void CheckExploration(const space_exploration::SpaceExplorationMissionsCollectionSaveData& missions, Checker& check) {
    for (const auto& [position, mission] : missions.missionsByPositionIndex) {
        // The key is the mission's place in the chain, so it is checked like any other index even
        // though it is not a stored value.
        check.Count(position, Field("SpaceExplorationMissionsSaveData.MissionsByPositionIndex key"));
    }
    check.IndexOrNone(missions.activeMissionIndex, Field("SpaceExplorationMissionsSaveData.ActiveMissionIndex"));
    check.Count(missions.claimableHeroXp, Field("SpaceExplorationMissionsSaveData.ClaimableHeroXp"));
    // The claimable rewards are the crafting items the missions give, and nothing else.
    const inventory::InventorySaveData& rewards = missions.otherClaimableRewards;
    check.Inventory(rewards, "SpaceExplorationMissionsSaveData.OtherClaimableRewards");
    for (const auto& [id, amount] : rewards.intStackableItemAmounts) {
        // Runs after the general inventory check, so a negative amount or one over its ceiling is
        // reported before an id of the wrong kind.
        check.Require(crafting_rarities::IsCraftingItem(id),
                      Field("SpaceExplorationMissionsSaveData.OtherClaimableRewards.IntStackableItemAmounts"),
                      [&] { return fmt::format("{}, which no mission gives", id); });
    }
    check.Require(rewards.bigNumberStackableItemAmounts.empty() && rewards.simpleInventoryItemIds.empty(),
                  Field("SpaceExplorationMissionsSaveData.OtherClaimableRewards"),
                  [] { return std::string("holding big-number stacks or unique items, which no mission gives"); });
    // Only the active mission is ever started, and a later one only once the chain reaches it (the chain starts at
    // 1), so no mission after the active one can be under way or done: the chain would start it a second time.
    if (missions.activeMissionIndex != -1) {
        // An active index of 0 is treated as 1. upper_bound then starts strictly after it, so
        // missions 2 and up must be untouched while 0 and 1 may be started or done; with an active
        // index of 3 the scan starts at 4.
        const int32_t active = std::max(missions.activeMissionIndex, 1);
        for (auto later = missions.missionsByPositionIndex.upper_bound(active);
             later != missions.missionsByPositionIndex.end(); ++later) {
            check.Require(
                !later->second.isInProgress && !later->second.isCompleted,
                [&] {
                    return fmt::format("SpaceExplorationMissionsSaveData.MissionsByPositionIndex[{}]", later->first);
                },
                [&] { return fmt::format("started while the active mission is {}", active); });
        }
    }
    CheckNamedCounts(missions.rocketUpgradeLevel, "SpaceExplorationMissionsSaveData.RocketUpgradeLevel", check);
}

void CheckHeroes(const heroes::BuildingModifierHeroCollectionSaveData& heroes, Checker& check) {
    for (const auto& [id, hero] : heroes.heroesById) {
        check.Count(hero.level, [&] { return fmt::format("BuildingModifierHeroCollectionSaveData[{}].Level", id); });
        check.Count(hero.starLevel,
                    [&] { return fmt::format("BuildingModifierHeroCollectionSaveData[{}].StarLevel", id); });
    }
}

void CheckBattlePasses(const battle_pass::BattlePassSaveDataCollection& passes, Checker& check) {
    for (const auto& [id, pass] : passes.items) {
        const auto field = [&](std::string_view member) {
            // The inner lambda takes member by value because it is a parameter of the outer one
            // and is gone by the time the message is built. The id can be held by reference, as it
            // lives as long as the loop step.
            return [&id, member] { return fmt::format("BattlePassSaveDataCollection[{}].{}", id, member); };
        };
        for (const int32_t track : pass.unlockedTracks) check.Count(track, field("UnlockedTracks"));
        for (const battle_pass::ClaimedItem& claimed : pass.claimedItems) {
            check.Count(claimed.trackIndex, field("ClaimedItems.TrackIndex"));
            check.Count(claimed.levelIndex, field("ClaimedItems.LevelIndex"));
        }
        check.Count(pass.progress, field("Progress"));
        check.Count(pass.repeatableRewardClaimedCount, field("RepeatableRewardClaimedCount"));
        for (const auto& [questId, quest] : pass.questSaveData) {
            // An entry may hold no quest; it is skipped, not refused.
            if (!quest) continue;
            const auto questField = [&](std::string_view member) {
                return [&, member] {
                    return fmt::format("BattlePassSaveDataCollection[{}].QuestSaveData[{}].{}", id, questId, member);
                };
            };
            // Compared as a number, because a stored enum can hold a value that matches no
            // enumerator. Values from 0 up to Collected are accepted.
            const auto state = static_cast<int32_t>(quest->state);
            check.Require(state >= 0 && state <= static_cast<int32_t>(quests::QuestState::Collected),
                          questField("State"), [state] { return fmt::format("{}, no quest state", state); });
            check.Amount(quest->progress, questField("Progress"));
        }
    }
}

void CheckLiveOps(const GameSaveData& record, Checker& check) {
    if (record.dailyLoginRewardsSaveData) {
        check.Count(record.dailyLoginRewardsSaveData->currentRewardIndex,
                    Field("DailyLoginRewardsSaveData.CurrentRewardIndex"));
    }
    if (record.liveOpsEventsSaveData) {
        CheckNamedCounts(record.liveOpsEventsSaveData->currentRestartCycleIndexByEventId,
                         "LiveOpsEventsSaveData.CurrentRestartCycleIndexByEventId", check);
    }
    if (record.luckyDrawSaveData) {
        for (const auto& [id, slots] : record.luckyDrawSaveData->claimedSlotsSinceLastEventStartById) {
            const auto field = [&] { return fmt::format("LuckyDrawSaveData[{}]", id); };
            // Made anew for each id, so the same slot may appear under two ids but not twice under
            // one: the slots 3, 5, 3 give "3 claimed twice".
            std::set<int32_t> seen;
            for (const int32_t slot : slots) {
                check.Count(slot, field);
                check.Require(seen.insert(slot).second, field,
                              [slot] { return fmt::format("{} claimed twice", slot); });
            }
        }
    }
    if (record.battlePassSaveDataCollection) CheckBattlePasses(*record.battlePassSaveDataCollection, check);
    if (record.randomShopSaveDataCollection) {
        for (const auto& [id, shop] : record.randomShopSaveDataCollection->events) {
            check.Count(shop.rerollsWithAdCount,
                        [&] { return fmt::format("RandomShopSaveDataCollection[{}].RerollsWithAdCount", id); });
            for (const auto& [offer, item] : shop.itemSaveData) {
                check.Count(item.purchasesLeft, [&] {
                    return fmt::format("RandomShopSaveDataCollection[{}].ItemSaveData[{}].PurchasesLeft", id, offer);
                });
            }
        }
    }
    if (record.luckyWheelSaveData) {
        CheckNamedCounts(record.luckyWheelSaveData->adSpinCountById, "LuckyWheelSaveData.AdSpinCountById", check);
        CheckNamedCounts(record.luckyWheelSaveData->freeSpinCountById, "LuckyWheelSaveData.FreeSpinCountById", check);
    }
}

}  // namespace

bool IsSoundAmount(double mantissa, int64_t exponent) {
    if (!std::isfinite(mantissa) || mantissa < 0) return false;
    // A zero mantissa is zero whatever its exponent, so the exponent is not looked at. A mantissa
    // outside the normal form, such as 1e300, is accepted too, and a caller that calculates with
    // the raw value has to normalise it first, as CheckIdleIncome does.
    return mantissa == 0 || (exponent <= MaxAmountExponent && exponent >= -MaxAmountExponent);
}

std::optional<std::string> ValidateGameSave(GameSaveData& record, const SaveLimits& limits, std::string_view path) {
    Checker check(limits, path);
    // Starts with an empty path, so top-level members are named without a leading dot. Running
    // before the other checks, it makes a bad text the reported fault even when a count is bad as
    // well.
    CheckTexts(record, "", check);
    if (record.metaSaveData) CheckMeta(*record.metaSaveData, check);
    if (record.idleIncomeSaveData) CheckIdleIncome(*record.idleIncomeSaveData, check);
    if (record.timedAdBoostSaveData) {
        // A boost's end time under a position no boost can have times nothing; it is dropped.
        std::erase_if(record.timedAdBoostSaveData->activeUntilByPositionIndex, [&](const auto& entry) {
            // Position 0 and above are kept. Returning true erases the entry, so the warning is
            // written first, while its position can still be read.
            if (entry.first >= 0) return false;
            log::Warning(
                "Save data at {}: TimedAdBoostSaveData.ActiveUntilByPositionIndex had the position {}; "
                "it is dropped",
                path, entry.first);
            return true;
        });
    }
    if (record.shopSaveData) CheckNamedCounts(record.shopSaveData->boughtCountByOfferId, "ShopSaveData", check);
    if (record.inventorySaveData) check.Inventory(*record.inventorySaveData, "InventorySaveData");
    if (record.levelUpgradesSaveData) {
        CheckNamedCounts(record.levelUpgradesSaveData->levelsPerId, "LevelUpgradesSaveData.LevelsPerId", check);
    }
    if (record.levelSaveData) CheckLevel(*record.levelSaveData, check);
    if (record.onboardingSaveData) {
        for (const auto& [id, flow] : *record.onboardingSaveData) {
            check.Count(flow.currentStepIndex,
                        [&] { return fmt::format("OnboardingSaveData[{}].CurrentStepIndex", id); });
        }
    }
    if (record.claimableMissionSaveData) {
        check.Count(record.claimableMissionSaveData->activeMissionIndex,
                    Field("ClaimableMissionSaveData.ActiveMissionIndex"));
    }
    if (record.spaceExplorationMissionsSaveData) CheckExploration(*record.spaceExplorationMissionsSaveData, check);
    if (record.equipmentCollectionSaveData) {
        CheckNamedCounts(record.equipmentCollectionSaveData->equipmentLevels, "EquipmentCollectionSaveData", check);
    }
    if (record.buildingModifierHeroCollectionSaveData)
        CheckHeroes(*record.buildingModifierHeroCollectionSaveData, check);
    CheckLiveOps(record, check);
    // Empty when no check failed, even if values were reset or entries dropped on the way.
    return std::move(check).Fault();
}

}  // namespace px::game_save
