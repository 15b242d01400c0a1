#pragma once

#include <memory>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/time/date_time.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/idle_income/idle_income_save_data.h"

namespace px::idle_income {

// Samples the "Total" damage per second on the frame loop and writes it, with the time of the sample, into the
// idle-income record. No frame runs in the background, so the record's time is the last moment the game ran.
class IdleDpsTracker final : public dependency_injection::IDisposable {
public:
    static constexpr float DefaultSampleIntervalSeconds = 5;

    // Throws std::invalid_argument "saveData" or "timeProvider" for an absent one.
    IdleDpsTracker(std::shared_ptr<IdleIncomeSaveData> saveData, float sampleIntervalSeconds,
                   std::shared_ptr<const time_provider::ITimeProvider> timeProvider);
    ~IdleDpsTracker() override;

    // CurrentDps and LastTrackedTime take the record's values.
    void RestoreFromSave();
    // Starts sampling, the first sample one interval from now (unscaled frame time). Throws std::invalid_argument
    // "provider" for an absent one. Needs the runtime's scheduler.
    void Initialize(std::shared_ptr<const damage_statistics::IDamageStatProvider> provider);
    void Dispose() override;

    // While held, samples are skipped and the record keeps the time at which the offer it pays was made.
    void SetSamplingHeld(bool held) { samplingHeld_ = held; }
    bool IsSamplingHeld() const { return samplingHeld_; }
    // Marks the absence up to `now` as paid: the record's time becomes now, its damage per second stays.
    void Stamp(DateTimeOffset now);

    const rx::ReadOnlyProperty<BigDouble>& CurrentDps() const { return currentDps_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& LastTrackedTime() const { return lastTrackedTime_; }
    const BigDouble& StoredDps() const { return saveData_->lastStoredDps; }
    DateTimeOffset StoredTimestamp() const { return saveData_->lastTrackedTimestamp; }

private:
    void Sample();

    std::shared_ptr<IdleIncomeSaveData> saveData_;
    float sampleIntervalSeconds_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    std::shared_ptr<const damage_statistics::IDamageStatProvider> provider_;
    rx::Property<BigDouble> currentDps_{BigDouble::Zero()};
    rx::Property<DateTimeOffset> lastTrackedTime_;
    bool samplingHeld_ = false;
    rx::Subscription sampling_;
};

}  // namespace px::idle_income
