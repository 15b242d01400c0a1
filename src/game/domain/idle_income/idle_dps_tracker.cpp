/*
 * Samples the total damage per second at a fixed interval and writes the value and its time both
 * to observable properties and to the save data. RestoreFromSave fills the properties from the
 * save, and Initialize supplies the damage source and starts the timer.
 */
#include "game/domain/idle_income/idle_dps_tracker.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/log/log.h"
#include "core/rx/frame_streams.h"

namespace px::idle_income {

IdleDpsTracker::IdleDpsTracker(std::shared_ptr<IdleIncomeSaveData> saveData, float sampleIntervalSeconds,
                               std::shared_ptr<const time_provider::ITimeProvider> timeProvider)
    : saveData_(std::move(saveData)),
      sampleIntervalSeconds_(sampleIntervalSeconds),
      timeProvider_(std::move(timeProvider)) {
    // The members are tested because the parameters have been moved from.
    if (!saveData_) throw std::invalid_argument("saveData");
    if (!timeProvider_) throw std::invalid_argument("timeProvider");
}

IdleDpsTracker::~IdleDpsTracker() = default;

// Belongs before the first sample, which overwrites both saved fields.
void IdleDpsTracker::RestoreFromSave() {
    currentDps_.Set(saveData_->lastStoredDps);
    lastTrackedTime_.Set(saveData_->lastTrackedTimestamp);
}

void IdleDpsTracker::Initialize(std::shared_ptr<const damage_statistics::IDamageStatProvider> provider) {
    if (!provider) throw std::invalid_argument("provider");
    // Stored before the timer starts, since Sample dereferences it.
    provider_ = std::move(provider);
    sampling_ = rx::Interval(TimeSpan::FromSeconds(sampleIntervalSeconds_), tasks::DelayClock::Unscaled)
                    .Subscribe([this](int64_t) { Sample(); });
}

void IdleDpsTracker::Dispose() {
    sampling_.Dispose();
}

void IdleDpsTracker::Stamp(DateTimeOffset now) {
    saveData_->lastTrackedTimestamp = now;
    lastTrackedTime_.Set(now);
}

void IdleDpsTracker::Sample() {
    if (samplingHeld_) return;
    try {
        // Read before anything is written, so a failure here leaves the last value and time as
        // they were.
        const BigDouble dps = damage_statistics::GetTotalDamagePerSecond(*provider_).Value();
        currentDps_.Set(dps);
        saveData_->lastStoredDps = dps;
        Stamp(timeProvider_->GetNowUtc());
    } catch (const std::exception& error) {
        log::Warning("[IdleDpsTracker] DPS update failed: {}", error.what());
    }
}

}  // namespace px::idle_income
