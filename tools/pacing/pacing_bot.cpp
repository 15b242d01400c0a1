/*
 * Plays a headless game in rounds and answers questions about how far it has come. The constructor
 * looks up the game's features; inventory, ships and stats are required, while any other pointer
 * may stay null. Act claims rewards first, then handles prestige and the meta currencies, and
 * spends shards last. Shard buys are listed by ShardBuys, ranked by price against the damage that
 * UpgradeGain or a fixed share predicts, and taken one by one in SpendShards. The remaining
 * queries read the live game state for progress and damage figures.
 */
#include "pacing_bot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "game/domain/ids/item_ids.h"
#include "game/domain/level_upgrades/damage_estimate.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/presentation/navigation/navigation_bar_buttons.h"

namespace px::pacing {

namespace {

using ids::ItemIds;

// What an upgrade or an unlock is worth when its gain in damage cannot be estimated (a ship that deals no damage,
// a stat of income or time, a ship not built yet), as a share of the total damage a second.
constexpr double UnknownGainShare = 0.03;
// The shares stand in for a gain in damage. At a total of 1000 a second an unlock counts as 300
// and a tier as 100, so an unlock for 600 shards has a payback of 2.
constexpr double ShipUnlockGainShare = 0.3;
constexpr double TierUpGainShare = 0.1;
// While saving for the best buy, a buy this much cheaper is taken on the way.
constexpr double PocketMoneyShare = 0.05;
constexpr int MaxBuysPerRound = 200;

// The damage sources of each attacking ship whose source is not named after the ship: the Mothership's extractors,
// and the drone hub's drones with the anomalies they open.
const std::map<std::string, std::vector<std::string>, std::less<>> SourcesOfShip = {
    {"Mothership", {"OrbitingAttacker"}},
    {"DroneHubBuilding", {"AttackerDrone", "Weakspot"}},
};

// The value is a variant of number types. The generic lambda is compiled for each alternative, so
// a new one must be convertible to BigDouble.
BigDouble ToBig(const processing_pipelines::StatValue& value) {
    return std::visit([](const auto& number) { return BigDouble(number); }, value);
}

// Adds up the shard stacks of a price and ignores everything else. Zero therefore means a price
// without shards, which ShardBuys ranks ahead of those with shards.
BigDouble ShardsOf(std::span<const inventory::InventoryItem> items) {
    BigDouble shards = BigDouble::Zero();
    for (const inventory::InventoryItem& item : items) {
        if (item.Id() != ItemIds::Match::Shards) continue;
        if (const auto* stack = item.AsStack<BigDouble>()) shards += stack->Amount();
    }
    return shards;
}

// Gives a Buy its own items, so that it does not depend on the storage behind the span.
std::vector<inventory::InventoryItem> Copy(std::span<const inventory::InventoryItem> items) {
    return {items.begin(), items.end()};
}

}  // namespace

// One candidate for SpendShards. `take` makes the purchase through the game and returns whether it
// went through. The price and payback hold for the moment of listing, which is why the list is
// built anew after each purchase.
struct PacingBot::Buy {
    std::vector<inventory::InventoryItem> cost;
    BigDouble shards;
    // Shards per damage a second gained; the lowest pays back soonest.
    BigDouble payback;
    std::function<bool()> take;
};

// Turns a failed lookup into a null pointer and a line in missing_, so that the constructor can go
// on without an optional feature.
template <typename T>
std::shared_ptr<T> PacingBot::Find(std::string_view feature, const bootstrap::BindingKey& key) {
    try {
        return game_.Get<T>(key);
    } catch (const std::exception&) {
        missing_.push_back(fmt::format("{}: not installed", feature));
        return nullptr;
    }
}

PacingBot::PacingBot(game::HeadlessGame& game) : game_(game) {
    inventory_ = Find<inventory::IInventoryItemCollection>("inventory");
    ships_ = Find<ships::BuildingsById>("ships");
    stats_ = Find<game::StatPropertiesById>("stats");
    levels_ = Find<levels::ILevelController>("levels");
    upgradeLevels_ = Find<level_upgrades::ILevelUpgradeLevelController>("level upgrades");
    unlockable_ = Find<level_upgrades::ILevelUpgradeUnlockableProvider>("level upgrade unlocks");
    damage_ = Find<damage_statistics::IDamageStatProvider>("damage statistics");
    idleIncome_ = Find<idle_income::IIdleIncomeController>("idle income");
    missions_ = Find<claimable_missions::IClaimableMissionCollectionController>("claimable missions");
    exploration_ = Find<space_exploration::ISpaceExplorationMissionCollectionController>("exploration missions");
    rocketUpgrades_ = Find<space_exploration::RocketUpgradesById>("rocket upgrades");
    talents_ = Find<talents::ITalentCollectionController>("talents");
    heroes_ = Find<heroes::HeroesById>("heroes");
    gacha_ = Find<heroes::IBuildingModifierHeroGachaController>("hero draw");
    equipment_ = Find<equipment::EquipmentById>("equipment");
    equipmentLevels_ = Find<equipment::IEquipmentItemLevelController>("equipment levels");
    // These three are dereferenced without a null check in the other methods, so a bot must not
    // exist without them.
    if (!inventory_ || !ships_ || !stats_) throw std::runtime_error("the game has no inventory, ships or stats");
    if (missions_ && !missions_->ActiveMission().Value() && !missions_->MissionControllersByIndex().empty()) {
        missing_.push_back("claimable missions: the chain has not started (it waits for the tutorial)");
    }
}

PacingBot::Round PacingBot::Act() {
    Round round;
    // Claims come first so that what they pay out can be spent in the same round. Shard buys come
    // last, so prestige has its pick of the inventory before them.
    round.claimed = Claim();
    round.bought = Prestige() + SpendMetaCurrencies();
    bool affordable = false;
    round.bought += SpendShards(affordable);
    // A round that buys nothing because it is saving still counts as having something to do, as
    // long as some shard buy was affordable.
    round.anythingToDo = round.claimed > 0 || round.bought > 0 || affordable;
    return round;
}

int PacingBot::Claim() {
    int claimed = 0;
    if (idleIncome_ && idleIncome_->IsPopUpLoaded().Value()) {
        idleIncome_->ClaimIdleReward();
        ++claimed;
    }
    if (missions_) {
        for (int guard = 0; guard < 100; ++guard) {
            // Read again on each pass, since a claim can make the next mission active. The limit
            // of 100 ends the loop even if claims keep succeeding.
            const auto& mission = missions_->ActiveMission().Value();
            if (!mission || !mission->IsClaimable().Value() || !missions_->TryClaimMission()) break;
            ++claimed;
        }
    }
    if (exploration_) {
        // The player starts exploring on the Explore page, which opens with the first stars.
        if (!exploration_->IsFeatureActive().Value() && Held(ItemIds::Currencies::SoftCurrency)) {
            exploration_->StartExploration();
            ++claimed;
        }
        // Asked again rather than in an else branch, so that an exploration started just above can
        // also get its first mission going in this call.
        if (exploration_->IsFeatureActive().Value()) {
            const auto& active = exploration_->ActiveMission().Value();
            if (active && !active->IsInProgress().Value() && !active->IsCompleted().Value()) {
                active->StartMission();
                ++claimed;
            }
            // A stack may be present with an amount of zero. Claiming on that would count as an
            // action and make an empty round look as if there had been something to do.
            bool waiting = false;
            for (const auto& stack : exploration_->CurrentClaimableRewards()->GetStackableItems<int32_t>()) {
                waiting |= stack.Amount() > 0;
            }
            if (waiting) {
                exploration_->ClaimRewards();
                ++claimed;
            }
            if (exploration_->CurrentClaimableHeroXp().Value() > 0) {
                exploration_->ClaimHeroXp();
                ++claimed;
            }
        }
    }
    return claimed;
}

int PacingBot::Prestige() {
    int prestiged = 0;
    for (const auto& [id, ship] : *ships_) {
        // CanPrestige is computed when the ship's tier or upgrades change, not when shards arrive; TryPrestige
        // checks the tier and the upgrades afresh.
        const auto& cost = ship->PrestigeCost().Value();
        // An empty price means that there is nothing to buy here, not that the prestige is free.
        // Each ship gets at most one attempt per call.
        if (!ship->IsUnlocked().Value() || cost.empty() || !Inventory().CanAfford(cost)) continue;
        if (ship->TryPrestige() == ships::PrestigeResult::Success) {
            // Remembered so that AnyPrestige can answer without looking at the ships again.
            anyPrestige_ = true;
            ++prestiged;
        }
    }
    return prestiged;
}

int PacingBot::SpendMetaCurrencies() {
    int spent = 0;
    if (talents_) {
        // The cheapest talent that can be taken first, one after another.
        for (bool again = true; again;) {
            // Each unlock spends currency and may open further talents, so the search starts
            // afresh after it. A pass that finds nothing, or whose unlock is refused, ends the
            // loop.
            again = false;
            talents::TalentPtr cheapest;
            int32_t price = 0;
            for (const auto& [id, talent] : talents_->AllTalents()) {
                if (talent->IsUnlocked().Value() || !talents_->GetCanUnlock(*talent).Value()) continue;
                const auto cost = talents_->GetUnlockCost(*talent);
                const auto* stack = cost.AsStack<int32_t>();
                // A price that is not an int32_t stack counts as 0 and so ranks first if it can be
                // paid. On a tie the earlier talent stays: of prices 5, 3 and 3 the second is
                // taken.
                const int32_t amount = stack ? stack->Amount() : 0;
                if (!Inventory().CanAfford(cost) || (cheapest && amount >= price)) continue;
                cheapest = talent;
                price = amount;
            }
            if (cheapest && talents_->TryUnlock(cheapest)) {
                ++spent;
                again = true;
            }
        }
    }
    if (gacha_) {
        // The roll itself is part of the condition, so a refused roll stops the loop and is not
        // counted.
        for (int guard = 0; guard < 100 && gacha_->CanAffordRoll().Value() && gacha_->TryRoll(); ++guard) ++spent;
    }
    if (heroes_) {
        for (const auto& [id, hero] : *heroes_) {
            for (int guard = 0; guard < 100; ++guard) {
                // A star level goes before an ordinary one, and both are asked again after each
                // success because one may make the other possible. A refused attempt ends this
                // hero's turn instead of trying the other kind.
                if (hero->CanStarLevelUp().Value()) {
                    if (!hero->TryStarLevelUp()) break;
                } else if (hero->CanLevelUp().Value()) {
                    if (!hero->TryLevelUp()) break;
                } else {
                    break;
                }
                ++spent;
            }
        }
    }
    // The loop for each item has no counter of its own; it ends at the item's maximum level or at
    // the first refusal, so it relies on a successful call raising the level.
    if (equipment_ && equipmentLevels_) {
        for (const auto& [id, item] : *equipment_) {
            while (item->Level().Value() < item->Config().MaxLevel() && equipmentLevels_->TryLevelUp(*item)) ++spent;
        }
    }
    if (rocketUpgrades_) {
        for (const auto& [id, upgrade] : *rocketUpgrades_) {
            for (int guard = 0; guard < 100 && upgrade->CanAffordLevelUp().Value() && upgrade->TryLevelUp(); ++guard) {
                ++spent;
            }
        }
    }
    return spent;
}

// Buys until the best candidate must be saved for, a purchase fails or the cap is reached. The
// flag is only ever set to true here, so the caller has to start it at false.
int PacingBot::SpendShards(bool& anythingAffordable) {
    int bought = 0;
    for (int round = 0; round < MaxBuysPerRound; ++round) {
        std::vector<Buy> buys = ShardBuys();
        if (buys.empty()) break;
        // The best buy is picked before asking whether it can be paid. Otherwise the bot would
        // spend its shards on weaker buys and not save for the best one.
        const auto best = std::min_element(buys.begin(), buys.end(),
                                           [](const Buy& a, const Buy& b) { return a.payback < b.payback; });
        Buy* chosen = nullptr;
        if (Inventory().CanAfford(best->cost)) {
            chosen = &*best;
        } else {
            for (Buy& buy : buys) {
                if (!Inventory().CanAfford(buy.cost)) continue;
                anythingAffordable = true;
                // If the best buy costs 1000 shards, one of 50 or less is taken while saving, and
                // one of 60 is left but still sets the flag. The first match in list order wins,
                // not the one with the best payback.
                if (buy.shards <= best->shards * BigDouble(PocketMoneyShare)) {
                    chosen = &buy;
                    break;
                }
            }
        }
        // After a refusal the state may be unchanged, and a new pass would pick the same buy
        // again, so the loop ends instead.
        if (!chosen || !chosen->take()) break;
        anythingAffordable = true;
        ++bought;
    }
    return bought;
}

std::vector<PacingBot::Buy> PacingBot::ShardBuys() {
    std::vector<Buy> buys;
    // At least 1, so that the fixed shares still give a gain above zero before any damage is
    // dealt: an unlock is then worth 0.3.
    const BigDouble total = std::max(TotalDps(), BigDouble(1));
    auto add = [&](std::vector<inventory::InventoryItem> cost, BigDouble gain, std::function<bool()> take) {
        // Payback is shards divided by gain: 500 shards for 20 more damage a second gives 25 and
        // beats 300 shards for 10, which gives 30. The lower limit of 1e-9 keeps the division away
        // from zero.
        const BigDouble shards = ShardsOf(cost);
        // A price in other items only is paid as soon as it can be.
        const BigDouble payback =
            shards > BigDouble::Zero() ? shards / std::max(gain, BigDouble(1e-9)) : BigDouble::Zero();
        buys.push_back({.cost = std::move(cost), .shards = shards, .payback = payback, .take = std::move(take)});
    };
    for (const auto& [id, ship] : *ships_) {
        // A locked ship offers only its unlock; its tier and upgrades join the list once it is
        // built.
        if (!ship->IsUnlocked().Value()) {
            add(Copy(ship->UnlockCost()), total * BigDouble(ShipUnlockGainShare), [ship] { return ship->TryUnlock(); });
            continue;
        }
        if (!ship->TierUpCost().Value().empty()) {
            add(ship->TierUpCost().Value(), total * BigDouble(TierUpGainShare), [ship] { return ship->TryTierUp(); });
        }
        for (const auto& upgrade : ship->Upgrades()) {
            const int32_t level = upgrade->CurrentLevel().Value();
            const std::string& upgradeId = upgrade->Config().id;
            if (level >= upgrade->Config().MaxLevel()) continue;
            try {
                // Without the provider, or when the lookup throws for this id, the upgrade is left
                // out of the list and the other buys are still offered.
                if (!unlockable_ || !unlockable_->GetIsUnlockable(upgradeId).Value()) continue;
            } catch (const std::exception&) {
                continue;
            }
            BigDouble gain = UpgradeGain(*ship, upgrade);
            // Zero stands both for "no estimate" and for an estimate without improvement. Either
            // way the upgrade gets 3% of the total, 30 at a total of 1000, so that it is still
            // bought at some point.
            if (gain <= BigDouble::Zero()) gain = total * BigDouble(UnknownGainShare);
            // The price is that of the next level, not the current one. The lambda holds its own
            // copy of the id, because it runs after this loop has finished.
            add(Copy(upgrade->GetCostForLevel(level + 1)), gain,
                [this, upgradeId] { return upgradeLevels_->TryLevelUpLevelUpgrade(upgradeId); });
        }
    }
    return buys;
}

// Estimates the ship's damage twice, as it is and with the next level applied, and returns the
// difference. The game is not changed: the second estimate gets a lookup function that replaces
// the item counts or the one stat concerned. Zero tells ShardBuys to use its fixed share.
BigDouble PacingBot::UpgradeGain(const ships::IBuilding& ship, const level_upgrades::LevelUpgradePtr& upgrade) const {
    using level_upgrades::EstimateDps;
    using level_upgrades::EstimatePrecision;
    const ships::BuildingConfig& config = ship.Config();
    if (!level_upgrades::HasDpsEstimate(config)) return BigDouble::Zero();
    const int32_t level = upgrade->CurrentLevel().Value();
    auto count = [this](std::string_view id) { return Count(id); };
    auto stat = [this](std::string_view id) { return StatValue(id); };
    try {
        const BigDouble now = EstimateDps(config, stat, count, EstimatePrecision::Exact);
        if (const auto* award = dynamic_cast<const level_upgrades::AwardItemLevelUpgrade*>(upgrade.get())) {
            // The table is indexed by level, so the next level sits at level + 1. Past its end
            // `at` throws, and the handler below turns that into zero.
            const auto& items = award->AwardConfig().levels.at(static_cast<size_t>(level) + 1).itemsToAward.Items();
            // Answers as if the award had been paid out: with 3 held and 2 awarded it returns 5.
            // Items that are not awarded keep their real count.
            auto more = [&](std::string_view id) {
                int32_t added = 0;
                for (const auto& item : items) {
                    if (const auto* stack = item.AsStack<int32_t>(); stack && item.Id() == id) added += stack->Amount();
                }
                return Count(id) + added;
            };
            return EstimateDps(config, stat, more, EstimatePrecision::Exact) - now;
        }
        const auto* pipeline = dynamic_cast<const level_upgrades::ProcessingPipelineLevelUpgrade*>(upgrade.get());
        if (!pipeline) return BigDouble::Zero();
        const auto& upgradeConfig = pipeline->StatConfig();
        const auto& next = upgradeConfig.levels.at(static_cast<size_t>(level) + 1);
        if (next.modifiers.empty()) return BigDouble::Zero();
        BigDouble multiplier = BigDouble::One();
        // The multiplier of the ship's prestige scales both the old and the new value below. It
        // stays at 1 without a table, for an excluded upgrade or when the prestige lies beyond the
        // table.
        if (const auto* table = upgrade->PrestigeConfig(); table && !upgradeConfig.isExcludedFromPrestige) {
            const auto prestige = static_cast<size_t>(ship.PrestigeLevel().Value());
            if (prestige < table->levelConfigs.size())
                multiplier = table->levelConfigs[prestige].levelUpgradeValueMultiplier;
        }
        // The estimate rests on the first modifier of a level alone.
        const level_upgrades::Modifier& modifier = next.modifiers.front();
        std::vector<processing_pipelines::SimulationChange> changes;
        // The live stat already contains the current level, so its modifier is taken out before
        // the next one goes in. With values 10 and 15 and a multiplier of 2, 20 leaves and 30
        // enters; adding 30 alone would count both levels. At level 0 there is nothing to take
        // out.
        if (level > 0) {
            const auto& current = upgradeConfig.levels.at(static_cast<size_t>(level)).modifiers;
            if (!current.empty()) changes.push_back({current.front().mode, current.front().value * multiplier, true});
        }
        changes.push_back({modifier.mode, modifier.value * multiplier, false});
        const auto* property = stats_->Find(modifier.id);
        if (!property) return BigDouble::Zero();
        const BigDouble simulated = ToBig((*property)->GenericSimulateChanges(changes));
        // Only the upgraded stat is replaced by its simulated value; the others are read live, so
        // the difference comes from this upgrade alone.
        auto with = [&](std::string_view id) { return id == modifier.id ? simulated : StatValue(id); };
        return EstimateDps(config, with, count, EstimatePrecision::Exact) - now;
    } catch (const std::exception&) {
        return BigDouble::Zero();
    }
}

BigDouble PacingBot::StatValue(std::string_view id) const {
    const auto* found = stats_->Find(std::string(id));
    // Throws instead of returning zero, so that UpgradeGain and ShipDps drop the whole estimate
    // and do not calculate with a stat that does not exist.
    if (!found) throw std::out_of_range(fmt::format("no stat {}", id));
    return ToBig((*found)->GenericValue());
}

// Sees int32_t stacks only. Held makes a second lookup for amounts kept as BigDouble.
int32_t PacingBot::Count(std::string_view id) const {
    const auto stack = inventory_->GetStackableItem<int32_t>(id);
    return stack ? stack->Amount() : 0;
}

BigDouble PacingBot::ShipDps(const ships::IBuilding& ship) const {
    if (!ship.IsUnlocked().Value() || !level_upgrades::HasDpsEstimate(ship.Config())) return BigDouble::Zero();
    try {
        return level_upgrades::EstimateDps(
            ship.Config(), [this](std::string_view id) { return StatValue(id); },
            [this](std::string_view id) { return Count(id); }, level_upgrades::EstimatePrecision::Exact);
    } catch (const std::exception&) {
        // A ship whose estimate fails adds nothing, so the sum in TotalDps still covers the
        // others.
        return BigDouble::Zero();
    }
}

BigDouble PacingBot::TotalDps() const {
    if (damage_) {
        const BigDouble measured = damage_statistics::GetTotalDamagePerSecond(*damage_).Value();
        // Measured damage is preferred. While it is zero, or without the statistics, the sum of
        // the estimates gives ShardBuys its scale.
        if (measured > BigDouble::Zero()) return measured;
    }
    BigDouble total = BigDouble::Zero();
    for (const auto& [id, ship] : *ships_) total += ShipDps(*ship);
    return total;
}

int PacingBot::Level() const {
    return levels_ ? levels_->CurrentLevel().Value() : 0;
}

int PacingBot::LastLevel() const {
    // The collection's first entry is the default, not a level.
    return levels_ ? static_cast<int>(levels_->LevelConfigs().size()) - 1 : 0;
}

int PacingBot::UnlockedShips() const {
    return static_cast<int>(std::count_if(ships_->begin(), ships_->end(),
                                          [](const auto& entry) { return entry.second->IsUnlocked().Value(); }));
}

int PacingBot::ShipCount() const {
    return static_cast<int>(ships_->Count());
}

bool PacingBot::IsUnlocked(const std::string& shipId) const {
    const auto* found = ships_->Find(shipId);
    return found && (*found)->IsUnlocked().Value();
}

bool PacingBot::AnyPrestige() const {
    if (anyPrestige_) return true;
    // Also finds a prestige that this bot did not make itself. Level 1 counts as the starting
    // point, so only higher levels qualify.
    return std::any_of(ships_->begin(), ships_->end(),
                       [](const auto& entry) { return entry.second->PrestigeLevel().Value() > 1; });
}

bool PacingBot::AnyTalent() const {
    return talents_ && talents_->UnlockedTalents().Count() > 0;
}

bool PacingBot::AnyHero() const {
    return heroes_ && std::any_of(heroes_->begin(), heroes_->end(),
                                  [](const auto& entry) { return entry.second->IsUnlocked().Value(); });
}

bool PacingBot::Held(std::string_view id) const {
    // The save data is asked as well as the current stock, so that an item spent down to zero can
    // still count as held.
    if (presentation::navigation::WasEverOwned(game_.Root().SaveData().get(), id) || Count(id) > 0) return true;
    const auto big = inventory_->GetStackableItem<BigDouble>(id);
    return big && big->Amount() > BigDouble::Zero();
}

int PacingBot::OpenPages() const {
    auto held = [this](std::string_view id) { return Held(id); };
    // This page counts as open through either a completed exploration mission or a held crafting
    // item. The truth values are added up as 0 or 1 with the first currency counted twice, so the
    // result runs from 0 to 5; hard and soft currency alone give 3.
    bool equipment = false;
    if (exploration_) {
        for (const auto& mission : exploration_->Missions()) equipment |= mission->IsCompleted().Value();
    }
    for (std::string_view id : ItemIds::Equipment::AllCraftingItems) equipment |= held(id);
    // Shop and Heroes open with the first gems, Talents with the first singularity, Explore with the first stars.
    return 2 * held(ItemIds::Currencies::HardCurrency) + held(ItemIds::Match::Singularity) +
           held(ItemIds::Currencies::SoftCurrency) + equipment;
}

std::map<std::string, double> PacingBot::DamageShares() const {
    std::map<std::string, double> shares;
    if (!damage_) return shares;
    const double total = damage_statistics::GetTotalDamagePerSecond(*damage_).Value().ToDouble();
    // Written as a negation so that a NaN total is turned away too. An empty map then means that
    // no shares are known yet.
    if (!(total > 0)) return shares;
    for (const auto& [id, ship] : *ships_) {
        if (!level_upgrades::HasDpsEstimate(ship->Config())) continue;
        const auto sources = SourcesOfShip.find(id);
        try {
            // A ship listed in SourcesOfShip gets the sum of its sources; any other is looked up
            // by its own id. For the drone hub, 30 from drones and 20 from weak spots out of 200
            // make a share of 0.25.
            double dps = 0;
            if (sources == SourcesOfShip.end()) {
                dps = damage_->GetDamagePerSecond(id).Value().ToDouble();
            } else {
                for (const std::string& source : sources->second) {
                    dps += damage_->GetDamagePerSecond(source).Value().ToDouble();
                }
            }
            // Reached only when every source could be read, so a ship that the statistics reject
            // has no entry at all, not a share of zero.
            shares[id] = dps / total;
        } catch (const std::invalid_argument&) {
            // The damage statistics do not follow this ship.
        }
    }
    return shares;
}

std::vector<std::string> PacingBot::ShipSummary() const {
    std::vector<std::string> lines;
    for (const auto& [id, ship] : *ships_) {
        if (!ship->IsUnlocked().Value()) {
            lines.push_back(fmt::format("{}: not built", id));
            continue;
        }
        // The damage shown is the estimate from ShipDps, not the measured figure, and reads as
        // zero where no estimate is possible.
        std::string line = fmt::format("{}: tier {}, prestige {}, {} dmg/s, upgrades", id, ship->Tier().Value(),
                                       ship->PrestigeLevel().Value(), ShipDps(*ship).ToString());
        for (const auto& upgrade : ship->Upgrades()) {
            line += fmt::format(" {} {}/{}", upgrade->Config().id, upgrade->CurrentLevel().Value(),
                                upgrade->Config().MaxLevel());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::pair<int, int> PacingBot::ClaimedMissions() const {
    // The pair is completed missions and all missions: 3 done out of 10 gives {3, 10}. Without the
    // feature both are zero.
    if (!missions_) return {0, 0};
    int claimed = 0;
    for (const auto& [index, mission] : missions_->MissionControllersByIndex())
        claimed += mission->IsCompleted().Value();
    return {claimed, static_cast<int>(missions_->MissionControllersByIndex().size())};
}

std::vector<std::pair<std::string, BigDouble>> PacingBot::StatValues() const {
    std::vector<std::pair<std::string, BigDouble>> values;
    // ToBig brings the different number types of the stats to one type, so that they fit in a
    // single list.
    for (const auto& [id, property] : *stats_) values.emplace_back(id, ToBig(property->GenericValue()));
    return values;
}

}  // namespace px::pacing
