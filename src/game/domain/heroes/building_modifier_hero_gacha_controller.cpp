/*
 * Runs the paid hero draw. TryRoll pays and draws at once, while TryQueueRoll only pays and raises
 * a flag that TriggerQueuedRoll later consumes; both end in Roll, which picks a hero by weight and
 * grants one shard. Which heroes can win is decided when Roll runs, not when the price is paid.
 */
#include "game/domain/heroes/building_modifier_hero_gacha_controller.h"

#include <stdexcept>
#include <utility>

#include "core/runtime.h"
#include "game/domain/ids/item_ids.h"

namespace px::heroes {

namespace {

constexpr std::string_view NoCandidateMessage = "No heroes are available in gacha. Cannot queue roll.";

}  // namespace

// With weights 3 and 1, r = 3.5 leaves 0.5 after the first and -0.5 after the second, so index 1
// wins; r = 3 reaches 0 at once and index 0 wins.
std::optional<size_t> PickGachaCandidate(std::span<const float> weights, float r) {
    if (weights.empty()) return std::nullopt;
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0) return i;
    }
    return weights.size() - 1;
}

// Members are initialised in declaration order, so weights_ and canAffordRoll_ can read config_
// and inventory_; the parameters themselves have been moved from by then.
BuildingModifierHeroGachaController::BuildingModifierHeroGachaController(
    std::shared_ptr<const BuildingModifierHeroGachaConfig> config,
    std::shared_ptr<inventory::IInventoryItemCollection> inventory, std::shared_ptr<const HeroesById> heroes,
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter, Random* random)
    : config_(std::move(config)),
      weights_(config_->GachaWeightsByRarityId()),
      inventory_(std::move(inventory)),
      heroes_(std::move(heroes)),
      crashReporter_(std::move(crashReporter)),
      random_(random),
      canAffordRoll_(inventory_->GetStackableItemAmount<int32_t>(ids::ItemIds::Currencies::HardCurrency)
                         .Select([cost = config_->singleRollCost](int32_t amount) { return amount >= cost; })) {}

bool BuildingModifierHeroGachaController::TryRoll() {
    // Checked before the payment, so a refusal costs nothing.
    if (ReportWhenNoCandidate()) return false;
    if (!inventory_->TryRemove<int32_t>(ids::ItemIds::Currencies::HardCurrency, config_->singleRollCost)) return false;
    Roll(1);
    return true;
}

bool BuildingModifierHeroGachaController::TryQueueRoll() {
    if (ReportWhenNoCandidate()) return false;
    if (isRollQueued_.Value()) return true;
    if (!inventory_->TryRemove<int32_t>(ids::ItemIds::Currencies::HardCurrency, config_->singleRollCost,
                                        HeroGachaSinkName)) {
        return false;
    }
    isRollQueued_.Set(true);
    return true;
}

void BuildingModifierHeroGachaController::TriggerQueuedRoll() {
    if (!isRollQueued_.Value()) throw std::logic_error("No roll is queued.");
    // Lowered before the draw, so one payment allows one call; another call throws until a new
    // roll is queued.
    isRollQueued_.Set(false);
    Roll(1);
}

std::vector<HeroPtr> BuildingModifierHeroGachaController::Candidates() const {
    std::vector<HeroPtr> candidates;
    for (const auto& [id, hero] : *heroes_) {
        if (hero->IsAvailableInGacha().Value()) candidates.push_back(hero);
    }
    return candidates;
}

bool BuildingModifierHeroGachaController::ReportWhenNoCandidate() const {
    if (!Candidates().empty()) return false;
    if (crashReporter_) {
        crashReporter_->LogException(std::make_exception_ptr(std::logic_error(std::string(NoCandidateMessage))));
    }
    return true;
}

void BuildingModifierHeroGachaController::Roll(int count) {
    // The rewards describe the latest draw only, so spans taken from RollRewards earlier must not
    // be used past this point.
    rollRewards_.clear();
    Random& random = random_ != nullptr ? *random_ : CurrentRandom();
    for (int draw = 0; draw < count; ++draw) {
        // Collected anew for each draw, because a shard granted by the one before may change who
        // is available.
        const std::vector<HeroPtr> candidates = Candidates();
        if (candidates.empty()) continue;
        std::vector<float> weights;
        float total = 0;
        for (const HeroPtr& hero : candidates) {
            const auto weight = weights_.find(hero->Config().rarityId);
            if (weight == weights_.end()) {
                throw std::out_of_range("No draw weight for the hero rarity " + hero->Config().rarityId);
            }
            // Stays parallel to candidates, so the winning index fits both lists.
            weights.push_back(weight->second);
            total += weight->second;
        }
        // Paid for already: rounding must not leave the draw without a winner.
        const size_t winner = *PickGachaCandidate(weights, random.Range(0.0f, total));
        inventory::StackableInventoryItem<int32_t> shard(
            ids::ItemIds::Heroes::GetShardId(candidates[winner]->Config().id), 1);
        // Must come before the move below, which gives shard up.
        inventory_->Add(inventory::InventoryItem(shard));
        rollRewards_.push_back(std::move(shard));
    }
}

}  // namespace px::heroes
