#pragma once

#include <cstdint>
#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/property.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/date_time.h"
#include "core/time/time_span.h"
#include "game/domain/energy/energy_config.h"

namespace px::energy {

// Whole points that the player spends and that refill by themselves, one per recharge period below the maximum,
// counted from the last refill (so also across time the game was closed); and a window of infinite energy during
// which spending costs nothing. Times are UTC.
class IEnergySystem {
public:
    virtual ~IEnergySystem() = default;

    virtual const EnergyConfig& Config() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& Energy() const = 0;
    // The instant from which the next refill is counted.
    virtual const rx::ReadOnlyProperty<DateTimeOffset>& LastEnergyRefillTime() const = 0;
    virtual TimeSpan RefillDuration() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& HasInfiniteEnergy() const = 0;
    virtual const rx::ReadOnlyProperty<DateTimeOffset>& InfiniteEnergyEndTime() const = 0;
    // Negative once a period has passed that the refill has not caught up with yet.
    virtual TimeSpan GetTimeToNextRefill() const = 0;
    virtual TimeSpan GetTimeUntilInfiniteEnergyEnds() const = 0;
    // No upper limit: points may go above the maximum. Throws std::invalid_argument for a negative amount.
    virtual void Add(int32_t energyAmount) = 0;
    // Takes nothing during an infinite-energy window. Throws std::invalid_argument for a negative amount or more
    // than is held, and then changes nothing.
    virtual void Remove(int32_t energyAmount) = 0;
    // Extends a running window, or starts one from now.
    virtual void AddInfiniteEnergy(int32_t seconds) = 0;
    // Zero points and a refill clock at the earliest instant, so the next frame refills to the maximum. The window
    // is kept.
    virtual void Reset() = 0;
};

// How views reach the energy system: the container writes it in when it is bound.
using EnergySystemReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IEnergySystem>>;

class EnergySystem final : public IEnergySystem,
                           public initializables::IInitializable,
                           public dependency_injection::IDisposable {
public:
    // All-zero saved values are a new player, who starts with NewPlayerStartingEnergy and the clock at now.
    EnergySystem(EnergyConfig config, std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                 int32_t savedEnergy, DateTimeOffset savedLastEnergyRefillTime,
                 DateTimeOffset savedInfiniteEnergyEndTime);

    const EnergyConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<int32_t>& Energy() const override { return energy_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& LastEnergyRefillTime() const override { return lastEnergyRefillTime_; }
    TimeSpan RefillDuration() const override;
    const rx::ReadOnlyProperty<bool>& HasInfiniteEnergy() const override { return hasInfiniteEnergy_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& InfiniteEnergyEndTime() const override {
        return infiniteEnergyEndTime_;
    }
    TimeSpan GetTimeToNextRefill() const override;
    TimeSpan GetTimeUntilInfiniteEnergyEnds() const override;
    void Add(int32_t energyAmount) override;
    void Remove(int32_t energyAmount) override;
    void AddInfiniteEnergy(int32_t seconds) override;
    void Reset() override;

    // Starts the refill loop, and the window's wait when a saved window still runs. Needs the runtime's scheduler.
    void Initialize() override;
    // Ends both loops.
    void Dispose() override;

private:
    tasks::Task<> RefillLoop();
    tasks::Task<> WaitForInfiniteEnergyEnd();
    DateTimeOffset Now() const { return timeProvider_->GetNowUtc(); }

    EnergyConfig config_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    rx::Property<int32_t> energy_;
    rx::Property<DateTimeOffset> lastEnergyRefillTime_;
    rx::Property<bool> hasInfiniteEnergy_{false};
    rx::Property<DateTimeOffset> infiniteEnergyEndTime_;
    // Last, so that the loops end before the fields they use.
    tasks::Scope refillScope_;
    tasks::Scope infiniteEnergyScope_;
};

}  // namespace px::energy
