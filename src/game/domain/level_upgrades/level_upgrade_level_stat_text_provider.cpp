/*
 * Keeps a text per upgrade with its present effect and the gain of its next level. A text is built
 * on first request and cached; after that its sources merely set a dirty flag, and one update per
 * frame recomputes the dirty estimates and then the dirty texts, so many changes in a frame cost
 * one rebuild. Stat upgrades show their ship's damage estimate and the difference between two
 * simulated ones, award upgrades the amount held and the next award. The callbacks hold references
 * to the cached records, which therefore live on the heap and must not move.
 */
#include "game/domain/level_upgrades/level_upgrade_level_stat_text_provider.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"
#include "core/text/number_format.h"
#include "game/domain/level_upgrades/damage_estimate.h"

namespace px::level_upgrades {

namespace {

// Brings whichever number type the stat carries to the one type the damage formula works in.
BigDouble ToBigDouble(const processing_pipelines::StatValue& value) {
    return std::visit([](const auto& v) { return BigDouble(v); }, value);
}

// An item of a kind without an amount counts as a single piece.
std::string AmountText(const inventory::InventoryItem& item) {
    return std::visit(
        [](const auto& value) -> std::string {
            using Item = std::decay_t<decltype(value)>;
            if constexpr (std::same_as<Item, inventory::StackableInventoryItem<int32_t>>) {
                return std::to_string(value.Amount());
            } else if constexpr (std::same_as<Item, inventory::StackableInventoryItem<float>>) {
                return text::FormatNumber(value.Amount(), "");
            } else if constexpr (std::same_as<Item, inventory::StackableInventoryItem<BigDouble>>) {
                return value.Amount().ToString();
            } else {
                return "1";
            }
        },
        item.Value());
}

// Every change of the property's value, whether its stat or its base moved.
rx::Subscription OnValueChanged(const processing_pipelines::IProcessingPipelineStatProperty& property,
                                std::function<void()> handler) {
    using processing_pipelines::ProcessingPipelineStatProperty;
    // The first value delivered is the one present at subscription, no change, so it is skipped.
    auto watch = [&]<typename T>(const ProcessingPipelineStatProperty<T>& typed) {
        return typed.AsReadOnly().AsObservable().Skip(1).Subscribe([handler](const T&) { handler(); });
    };
    if (const auto* big = dynamic_cast<const ProcessingPipelineStatProperty<BigDouble>*>(&property)) return watch(*big);
    if (const auto* real = dynamic_cast<const ProcessingPipelineStatProperty<float>*>(&property)) return watch(*real);
    if (const auto* whole = dynamic_cast<const ProcessingPipelineStatProperty<int32_t>*>(&property))
        return watch(*whole);
    return property.GenericPipeline().OnUpdated().Subscribe([handler](rx::Unit) { handler(); });
}

// The text shows the gain from one simulated stat, so a level with no modifier or with several
// cannot be described.
std::logic_error SingleModifierError(const std::string& id, size_t count) {
    return std::logic_error(fmt::format(
        "{} Only single modifiers are supported in description generation! Modifiers count: {}", id, count));
}

// Summing a modifier's revert and its re-application in big numbers may leave a zero gain a rounding step below
// zero; that is no configuration fault.
constexpr double RoundingTolerance = 1e-9;

}  // namespace

// A ship's damage estimate, kept per upgrade id. The triggers set dirty and OnUpdate clears it.
// The triggers are declared last so that they are destroyed first, before the fields their
// callbacks write to.
struct LevelUpgradeLevelStatTextProvider::Estimate {
    std::shared_ptr<ships::IBuilding> owner;
    rx::Property<BigDouble> value;
    bool dirty = false;
    rx::SubscriptionBag triggers;
};

// A cached text with the sources that mark it dirty; the triggers come last here for the same
// reason as in Estimate.
struct LevelUpgradeLevelStatTextProvider::Text {
    LevelUpgradePtr upgrade;
    rx::Property<std::string> value;
    // The level the text describes, as last delivered by its source.
    int32_t level = 0;
    // The item whose held amount is shown; set for award upgrades and left empty for stat
    // upgrades.
    std::string awardItemId;
    bool dirty = false;
    rx::SubscriptionBag triggers;
};

LevelUpgradeLevelStatTextProvider::LevelUpgradeLevelStatTextProvider(
    StatsById stats, UpgradesById upgrades, ships::BuildingsById buildings, StatPropertiesById statProperties,
    std::shared_ptr<ILevelUpgradeLevelController> levelController,
    std::shared_ptr<inventory::IInventoryItemCollection> inventory, prestige::PrestigeConfig prestigeConfig,
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter)
    : stats_(std::move(stats)),
      upgrades_(std::move(upgrades)),
      buildings_(std::move(buildings)),
      statProperties_(std::move(statProperties)),
      levelController_(std::move(levelController)),
      inventory_(std::move(inventory)),
      prestigeConfig_(std::move(prestigeConfig)),
      crashReporter_(std::move(crashReporter)) {}

// The update callback walks both maps, so it is stopped first. Texts go before estimates because
// their triggers subscribe to the estimates' values.
LevelUpgradeLevelStatTextProvider::~LevelUpgradeLevelStatTextProvider() {
    ticking_.Dispose();
    texts_.clear();
    estimates_.clear();
}

const rx::ReadOnlyProperty<std::string>& LevelUpgradeLevelStatTextProvider::GetCurrentValueStatText(
    std::string_view levelUpgradeId, const rx::ReadOnlyProperty<int32_t>* levelOverride) {
    // levelOverride counts on the request that creates the text; later requests get the cached
    // property whatever they pass.
    if (auto found = texts_.find(levelUpgradeId); found != texts_.end()) return found->second->value;
    auto upgrade = upgrades_.find(levelUpgradeId);
    if (upgrade == upgrades_.end() || !upgrade->second) {
        throw std::invalid_argument("levelUpgradeId: Level upgrade not found: " + std::string(levelUpgradeId));
    }
    auto text = std::make_unique<Text>();
    Text& raw = *text;
    raw.upgrade = upgrade->second;
    const rx::ReadOnlyProperty<int32_t>& level = levelOverride ? *levelOverride : raw.upgrade->CurrentLevel();
    // Has to come before the set-up below: the subscription delivers the current level, and
    // SetUpItemText picks its item by text.level.
    raw.triggers += level.Subscribe([&raw](int32_t value) {
        raw.level = value;
        raw.dirty = true;
    });
    if (const auto* stat = dynamic_cast<const ProcessingPipelineLevelUpgrade*>(raw.upgrade.get())) {
        SetUpStatText(raw, *stat);
    } else if (const auto* award = dynamic_cast<const AwardItemLevelUpgrade*>(raw.upgrade.get())) {
        SetUpItemText(raw, *award);
    } else {
        // typeid on a reference to the interface names the object's actual class, which is what
        // the message needs.
        const ILevelUpgrade& kind = *raw.upgrade;
        throw std::logic_error(std::string("Stat text generation not implemented for level upgrade type: ") +
                               typeid(kind).name());
    }
    // Built before it is stored, so when the set-up or the build throws, nothing is cached and the
    // next request starts afresh. Moving the pointer into the map leaves the record at its
    // address, and the references captured by the triggers stay valid.
    Rebuild(raw);
    EnsureTicking();
    return texts_.emplace(std::string(levelUpgradeId), std::move(text)).first->second->value;
}

// The reference stays valid until the provider is destroyed, since estimates are not removed
// before that.
const rx::ReadOnlyProperty<BigDouble>& LevelUpgradeLevelStatTextProvider::GetDamageEstimate(
    std::string_view levelUpgradeId) {
    return EstimateOf(levelUpgradeId).value;
}

LevelUpgradeLevelStatTextProvider::Estimate& LevelUpgradeLevelStatTextProvider::EstimateOf(
    std::string_view levelUpgradeId) {
    if (auto found = estimates_.find(levelUpgradeId); found != estimates_.end()) return *found->second;
    auto estimate = std::make_unique<Estimate>();
    estimate->owner = levelController_->GetBuildingForUpgrade(levelUpgradeId);
    const ships::BuildingConfig& config = estimate->owner->Config();

    // The stats and counts the formula reads are the ones it follows.
    std::vector<std::string> statIds;
    // Seeded with the worker item, so that its count is followed even if the evaluation below does
    // not ask for it.
    std::vector<std::string> countIds{std::string(EstimateWorkerItemId(config))};
    // This first evaluation also records the ids it reads. The subscriptions are made once from
    // that record, so the formula must ask for the same ids whatever their values are.
    estimate->value.Set(EstimateDps(
        config,
        [&](std::string_view id) {
            statIds.emplace_back(id);
            return StatValue(id);
        },
        [&](std::string_view id) {
            countIds.emplace_back(id);
            return CountOf(id);
        }));

    Estimate& raw = *estimate;
    // at() finds each id, because StatValue has already thrown for an unknown one. An id read
    // twice is subscribed twice, which just sets the flag again.
    for (const std::string& id : statIds) {
        raw.triggers += OnValueChanged(*statProperties_.at(id), [&raw] { raw.dirty = true; });
    }
    std::erase(countIds, std::string());
    auto onCount = [&raw, countIds](const inventory::InventoryChange& change) {
        if (std::ranges::find(countIds, change.item.Id()) != countIds.end()) raw.dirty = true;
    };
    raw.triggers += inventory_->ObserveAdd().Subscribe(onCount);
    raw.triggers += inventory_->ObserveRemove().Subscribe(onCount);
    EnsureTicking();
    return *estimates_.emplace(std::string(levelUpgradeId), std::move(estimate)).first->second;
}

// Runs the formula with one stat replaced, while the other stats and the counts keep their live
// values. It uses exact precision, unlike the shown estimate, so its result should be compared
// with another result of this method.
BigDouble LevelUpgradeLevelStatTextProvider::GetSimulatedDpsForLevelUpgrade(std::string_view levelUpgradeId,
                                                                            std::string_view simulatedStatId,
                                                                            const BigDouble& simulatedValue) {
    const ships::BuildingConfig& config = EstimateOf(levelUpgradeId).owner->Config();
    if (!HasDpsEstimate(config)) {
        throw std::logic_error(std::string("Simulated DPS calculation not implemented for building type: ") +
                               typeid(config).name());
    }
    return EstimateDps(
        config, [&](std::string_view id) { return id == simulatedStatId ? simulatedValue : StatValue(id); },
        [this](std::string_view id) { return CountOf(id); }, EstimatePrecision::Exact);
}

// The text depends on the ship's prestige level through the multipliers, on the estimate for its
// first number and on the modified stat for the simulation, so it follows all three. EstimateOf
// creates the estimate here if need be.
void LevelUpgradeLevelStatTextProvider::SetUpStatText(Text& text, const ProcessingPipelineLevelUpgrade& upgrade) {
    const std::string& id = upgrade.Config().id;
    Estimate& estimate = EstimateOf(id);
    auto markDirty = [&text](const auto&) { text.dirty = true; };
    text.triggers += estimate.owner->PrestigeLevel().Subscribe(markDirty);
    text.triggers += estimate.value.Subscribe(markDirty);
    const auto& levels = upgrade.StatConfig().levels;
    // Level 1 stands for all levels when the stats to follow are chosen. A configuration must
    // therefore keep to the same stat from level to level; BuildStatText relies on this too.
    if (levels.size() > 1) {
        for (const Modifier& modifier : levels[1].modifiers) {
            auto stat = stats_.find(modifier.id);
            if (stat == stats_.end()) throw std::out_of_range(id + " names no stat " + modifier.id);
            text.triggers += stat->second->OnUpdated().Subscribe(markDirty);
        }
    }
}

void LevelUpgradeLevelStatTextProvider::SetUpItemText(Text& text, const AwardItemLevelUpgrade& upgrade) {
    const AwardItemLevelUpgradeConfig& config = upgrade.AwardConfig();
    if (config.levels.empty()) throw std::out_of_range("level: " + config.id + " has no levels");
    const int32_t last = static_cast<int32_t>(config.levels.size()) - 1;
    // Level 0 awards nothing, so an upgrade not yet bought takes its item from level 1.
    int32_t level = std::max(text.level, 1);
    // A level past the award list is reported and lowered to the last entry: with four entries,
    // level 5 is read as 3.
    if (level > last) {
        ReportNonFatal(std::make_exception_ptr(std::out_of_range(
            fmt::format("level: {0} level {1} is out of range. Max level is {2}", config.id, level, last))));
        level = last;
    }
    const auto items = config.levels[static_cast<size_t>(level)].itemsToAward.Items();
    if (items.empty()) {
        throw std::out_of_range(fmt::format("level: {0} No award item configured for level {1}", config.id, level));
    }
    // The first item of this one level is fixed as the item to count. Levels are expected to award
    // the same item, as the text sets this item's amount beside the next level's award.
    text.awardItemId = items.front().Id();
    text.triggers += inventory_->ObserveAdd().Subscribe([&text](const inventory::InventoryChange& change) {
        if (change.item.Id() == text.awardItemId) text.dirty = true;
    });
}

// Writes the shown estimate and, below the top level, the gain of the next one. The gain comes
// from simulating the stat with the present modifier taken off and the next put on, then running
// the damage formula on the result.
std::string LevelUpgradeLevelStatTextProvider::BuildStatText(const Text& text,
                                                             const ProcessingPipelineLevelUpgrade& upgrade) {
    const ProcessingPipelineLevelUpgradeConfig& config = upgrade.StatConfig();
    const std::string& id = config.id;
    const int32_t maxLevel = config.MaxLevel();
    // std::clamp below needs an upper bound of at least 1.
    if (maxLevel < 1) throw std::logic_error(id + " has no level to describe");
    const int32_t level = text.level;
    Estimate& estimate = EstimateOf(id);
    const int32_t prestigeLevel = estimate.owner->PrestigeLevel().Value();
    const bool excluded = config.isExcludedFromPrestige;
    auto prestigeMultiplier = [&](int32_t prestige) {
        const prestige::PrestigeLevelUpgradeConfig* table = prestigeConfig_.FindLevelUpgrade(id);
        if (table == nullptr) throw std::logic_error(id + " prestige config is null. ");
        // The table is indexed by prestige level; at() throws when the level lies past its end.
        return table->levelConfigs.at(static_cast<size_t>(prestige)).levelUpgradeValueMultiplier;
    };

    // At level 0 the description borrows level 1, which supplies the stat id and the mode.
    const auto& described = upgrade.GetLevelConfig(std::clamp(level, 1, maxLevel));
    if (described.modifiers.size() != 1) throw SingleModifierError(id, described.modifiers.size());
    const BigDouble current = estimate.value.Value();
    builder_.clear();
    builder_ += current.ToString();
    builder_ += id == TapDamageLevelUpgradeId ? TapDamageSuffix : DpsSuffix;
    // The top level has no next one to simulate, so the text ends after the estimate.
    if (level >= maxLevel) return builder_;

    const Modifier& modifier = described.modifiers.front();
    const BigDouble multiplier = excluded ? BigDouble::One() : prestigeMultiplier(prestigeLevel);
    std::vector<processing_pipelines::SimulationChange> changes;
    // After a prestige the stat still carries the top level's effect at the previous prestige
    // multiplier, and that is what must come off. With a top value of 8, prestige level 3 and a
    // multiplier of 2 at prestige level 2, the revert is 8 × 2 = 16.
    if (level == 0 && prestigeLevel >= 2 && !excluded) {
        const auto& top = upgrade.GetLevelConfig(maxLevel);
        if (top.modifiers.size() != 1) throw SingleModifierError(id, top.modifiers.size());
        changes.push_back(
            {modifier.mode, top.modifiers.front().value * prestigeMultiplier(prestigeLevel - 1), /*revert=*/true});
    } else if (level > 0) {
        // A level holds its whole effect, not an increment, so the present one is reverted before
        // the next is applied. Values 4 and 6 with multiplier 1.5 revert 6 and then apply 9.
        changes.push_back({modifier.mode, modifier.value * multiplier, /*revert=*/true});
    }
    // At level 0 with nothing carried over no modifier is in force, so there is nothing to take off: a revert of
    // 0 would divide by zero for a factor.
    const auto& next = upgrade.GetLevelConfig(level + 1);
    if (next.modifiers.size() != 1) throw SingleModifierError(id, next.modifiers.size());
    changes.push_back({next.modifiers.front().mode, next.modifiers.front().value * multiplier, /*revert=*/false});

    auto property = statProperties_.find(modifier.id);
    if (property == statProperties_.end()) throw std::out_of_range(id + " names no stat property " + modifier.id);
    const BigDouble simulatedStat = ToBigDouble(property->second->GenericSimulateChanges(changes));
    const BigDouble simulated = GetSimulatedDpsForLevelUpgrade(id, modifier.id, simulatedStat);
    // Both sides in big numbers: the shown estimate sums durations in floats, and set against an exact
    // simulation its rounding alone could make a zero gain negative.
    const BigDouble exactCurrent = GetSimulatedDpsForLevelUpgrade(id, modifier.id, StatValue(modifier.id));
    BigDouble gain = simulated - exactCurrent;
    if (gain < BigDouble::Zero()) {
        // The tolerance grows with the estimate: at 1,000,000 a gain down to -0.001 counts as
        // zero. Below 1 it stays at 1e-9, so that a tiny or zero estimate still has some slack.
        if (gain.ToDouble() >= -RoundingTolerance * std::max(1.0, exactCurrent.ToDouble())) {
            gain = BigDouble::Zero();
        } else {
            // A real loss means the levels are configured to weaken the upgrade. The first request
            // passes the exception to its caller; during an update it is logged and the old text
            // stays.
            throw std::logic_error(fmt::format("DPS delta is not positive for {} new Dps : {} current Dps: {}", id,
                                               simulated.ToString(), current.ToString()));
        }
    }
    builder_ += fmt::format(fmt::runtime(BonusValueFormat), gain.ToString());
    return builder_;
}

// Shows the amount held and, below the top level, the first item of the next level's award: with
// 12 held and 5 to come, 12 is followed by 5 in the bonus format.
std::string LevelUpgradeLevelStatTextProvider::BuildItemText(const Text& text, const AwardItemLevelUpgrade& upgrade) {
    const AwardItemLevelUpgradeConfig& config = upgrade.AwardConfig();
    const std::optional<inventory::InventoryItem> held = inventory_->GetItem(text.awardItemId);
    builder_.clear();
    // Nothing held yet reads as none held.
    builder_ += held ? AmountText(*held) : "0";
    // The top level is counted by the prices, while the entry read below comes from the award
    // list.
    if (text.level >= config.MaxLevel()) return builder_;
    const int32_t last = static_cast<int32_t>(config.levels.size()) - 1;
    int32_t next = text.level + 1;
    if (next > last) {
        ReportNonFatal(std::make_exception_ptr(std::out_of_range(
            fmt::format("nextLevel: {0} next level {1} is out of range. Max level is {2}", config.id, next, last))));
        next = last;
    }
    const auto items = config.levels[static_cast<size_t>(next)].itemsToAward.Items();
    if (items.empty()) {
        throw std::out_of_range(fmt::format("level: {0} No award item configured for level {1}", config.id, next));
    }
    builder_ += fmt::format(fmt::runtime(BonusValueFormat), AmountText(items.front()));
    return builder_;
}

// The flag is cleared before the build, so a build that throws is not retried each frame but waits
// for the next change. The reference cast holds because GetCurrentValueStatText admits just these
// two kinds.
void LevelUpgradeLevelStatTextProvider::Rebuild(Text& text) {
    text.dirty = false;
    if (const auto* stat = dynamic_cast<const ProcessingPipelineLevelUpgrade*>(text.upgrade.get())) {
        text.value.Set(BuildStatText(text, *stat));
    } else {
        text.value.Set(BuildItemText(text, dynamic_cast<const AwardItemLevelUpgrade&>(*text.upgrade)));
    }
}

void LevelUpgradeLevelStatTextProvider::OnUpdate() {
    // Estimates first: a changed one marks its texts, which are then rebuilt in the same update.
    for (auto& [id, estimate] : estimates_) {
        if (!estimate->dirty) continue;
        estimate->dirty = false;
        // Each entry has its own try block, so one that fails keeps its old value and the rest are
        // still refreshed.
        try {
            estimate->value.Set(EstimateDps(
                estimate->owner->Config(), [this](std::string_view stat) { return StatValue(stat); },
                [this](std::string_view item) { return CountOf(item); }));
        } catch (...) {
            log::CurrentException("Refreshing the damage estimate behind " + id);
        }
    }
    for (auto& [id, text] : texts_) {
        if (!text->dirty) continue;
        try {
            Rebuild(*text);
        } catch (...) {
            log::CurrentException("Rebuilding the stat text of " + id);
        }
    }
}

// Called for each new text and estimate, but all share one update callback, which starts with the
// first of them. It captures this, hence the disposal in the destructor.
void LevelUpgradeLevelStatTextProvider::EnsureTicking() {
    if (ticking_.IsActive()) return;
    ticking_ = tasks::CurrentScheduler().EveryPoint(tasks::FramePoint::Update, [this] { OnUpdate(); });
}

// Reads the stat property, so its base value is included along with the stat's modifiers.
BigDouble LevelUpgradeLevelStatTextProvider::StatValue(std::string_view statId) const {
    auto found = statProperties_.find(statId);
    if (found == statProperties_.end()) throw std::out_of_range("No stat property " + std::string(statId));
    return ToBigDouble(found->second->GenericValue());
}

// Having no such stack counts as 0, so the formula can run before the first item is owned.
int32_t LevelUpgradeLevelStatTextProvider::CountOf(std::string_view itemId) const {
    const auto stack = inventory_->GetStackableItem<int32_t>(itemId);
    return stack ? stack->Amount() : 0;
}

// The crash reporter may be null, and then the message goes to the log. An exception_ptr gives
// access to its message only by rethrowing; the handler catches std::exception, so callers must
// pass an error derived from it.
void LevelUpgradeLevelStatTextProvider::ReportNonFatal(std::exception_ptr error) const {
    if (crashReporter_) {
        crashReporter_->LogException(std::move(error));
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log::Warning("{}", e.what());
    }
}

}  // namespace px::level_upgrades
