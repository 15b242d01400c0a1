#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/random/random.h"
#include "core/rx/property.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/heroes/building_modifier_hero_gacha_config.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::heroes {

// The draw's walk: r less each candidate's weight in turn, the first to bring it to 0 or below wins, so ties and
// r = 0 go to the earlier one. When rounding leaves r above 0 after the last, the last wins. Empty for no
// candidates.
std::optional<size_t> PickGachaCandidate(std::span<const float> weights, float r);

// The hero draw: one shard of a hero, picked by rarity weight among the heroes available now, for
// "hard-currency". Either paid and drawn at once, or paid now and revealed later; a queued draw is not saved.
class IBuildingModifierHeroGachaController {
public:
    virtual ~IBuildingModifierHeroGachaController() = default;

    virtual const BuildingModifierHeroGachaConfig& Config() const = 0;
    // The stacks the latest draw granted.
    virtual std::span<const inventory::StackableInventoryItem<int32_t>> RollRewards() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsRollQueued() const = 0;
    // The "hard-currency" amount covers one draw, whether or not a hero is available.
    virtual const rx::ReadOnlyProperty<bool>& CanAffordRoll() const = 0;
    // Pays and draws. False, paying nothing, when no hero is available (reported to the crash reporter) or the
    // price cannot be paid.
    virtual bool TryRoll() = 0;
    // Pays with the sink "hero_gacha" and queues one draw; false on the same refusals as TryRoll. While a draw is
    // queued it pays nothing more and answers true: there is still exactly one draw to reveal.
    virtual bool TryQueueRoll() = 0;
    // Draws the queued draw. Throws std::logic_error "No roll is queued." without one.
    virtual void TriggerQueuedRoll() = 0;
};

class BuildingModifierHeroGachaController final : public IBuildingModifierHeroGachaController {
public:
    static constexpr std::string_view HeroGachaSinkName = "hero_gacha";

    // Null random means the runtime's.
    BuildingModifierHeroGachaController(std::shared_ptr<const BuildingModifierHeroGachaConfig> config,
                                        std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                        std::shared_ptr<const HeroesById> heroes,
                                        std::shared_ptr<crash_reports::ICrashReporter> crashReporter,
                                        Random* random = nullptr);

    const BuildingModifierHeroGachaConfig& Config() const override { return *config_; }
    std::span<const inventory::StackableInventoryItem<int32_t>> RollRewards() const override { return rollRewards_; }
    const rx::ReadOnlyProperty<bool>& IsRollQueued() const override { return isRollQueued_; }
    const rx::ReadOnlyProperty<bool>& CanAffordRoll() const override { return canAffordRoll_; }
    bool TryRoll() override;
    bool TryQueueRoll() override;
    void TriggerQueuedRoll() override;

private:
    std::vector<HeroPtr> Candidates() const;
    bool ReportWhenNoCandidate() const;
    // Throws std::out_of_range for a candidate whose rarity has no weight.
    void Roll(int count);

    std::shared_ptr<const BuildingModifierHeroGachaConfig> config_;
    std::map<std::string, float, std::less<>> weights_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<const HeroesById> heroes_;
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter_;
    Random* random_;
    std::vector<inventory::StackableInventoryItem<int32_t>> rollRewards_;
    rx::Property<bool> isRollQueued_{false};
    rx::DerivedProperty<bool> canAffordRoll_;
};

}  // namespace px::heroes
