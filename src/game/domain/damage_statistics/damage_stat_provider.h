#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/ticks/tickable.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/damage_statistics/damage_stat_config.h"

namespace px::damage_statistics {

class IDamageStatProvider {
public:
    virtual ~IDamageStatProvider() = default;
    virtual const DamageStatConfig& Config() const = 0;
    // The damage per second of a configured source or of "Total"; throws std::invalid_argument for another id.
    virtual const rx::ReadOnlyProperty<BigDouble>& GetDamagePerSecond(std::string_view sourceId) const = 0;
};

// The "Total" damage per second: every source but the tap.
inline const rx::ReadOnlyProperty<BigDouble>& GetTotalDamagePerSecond(const IDamageStatProvider& provider) {
    return provider.GetDamagePerSecond("Total");
}

// Rolling damage per second over the last ten seconds of tick time, per configured source and in "Total". Ticks
// after the attacks controller. A hit from a source that is not configured throws std::out_of_range inside the
// hit batch.
class DamageStatProvider final : public IDamageStatProvider,
                                 public ticks::ITickable,
                                 public initializables::IInitializable,
                                 public dependency_injection::IDisposable {
public:
    static constexpr std::string_view TotalSourceId = "Total";
    static constexpr float DamageHistoryDurationSeconds = 10;

    // Throws std::invalid_argument for an id configured twice or named "Total".
    DamageStatProvider(DamageStatConfig config, std::shared_ptr<attacks::IAttacksController> attacks);

    const DamageStatConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<BigDouble>& GetDamagePerSecond(std::string_view sourceId) const override;

    void Initialize() override;
    void Tick(float deltaTimeInSeconds) override;
    void Dispose() override;

private:
    struct Stat {
        BigDouble damageThisFrame;
        rx::Property<BigDouble> damagePerSecond{BigDouble::Zero()};
        BigDouble totalDamage;
        std::deque<std::pair<BigDouble, double>> history;
    };

    void OnHit(attacks::AttackBatch attacks);

    DamageStatConfig config_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    InsertionOrderedMap<std::string, Stat> stats_;
    Stat* total_ = nullptr;
    // Seconds of ticks in double: a float sum of frame times stops moving after a few days of play, and the
    // history would then never drop an entry again.
    double currentTime_ = 0;
    std::string lookupKey_;
    rx::Subscription hits_;
};

}  // namespace px::damage_statistics
