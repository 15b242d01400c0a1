/*
 * Keeps the energy points, refills them over time and runs the infinite-energy window. The
 * constructor restores the saved values or sets up a new player; Initialize then starts the refill
 * task and, if a saved window is still running, the task that waits for its end. Time is stored as
 * instants rather than counted down, so periods that passed while the game was closed are made up
 * for by the refill loop. Both tasks use this object, so Dispose has to cancel them while it is
 * still alive.
 */
#include "game/domain/energy/energy_system.h"

#include <stdexcept>
#include <utility>

#include "core/log/log.h"
#include "core/math/saturating_int.h"
#include "core/tasks/scheduler.h"

namespace px::energy {

namespace {

DateTimeOffset Plus(DateTimeOffset instant, TimeSpan span) {
    return DateTimeOffset(instant.Local() + span, instant.Offset());
}

void RequireNotNegative(int32_t energyAmount) {
    if (energyAmount < 0) throw std::invalid_argument("Energy amount must be positive");
}

}  // namespace

EnergySystem::EnergySystem(EnergyConfig config, std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                           int32_t savedEnergy, DateTimeOffset savedLastEnergyRefillTime,
                           DateTimeOffset savedInfiniteEnergyEndTime)
    : config_(config), timeProvider_(std::move(timeProvider)) {
    // Zero points alone do not make a new player: someone who has spent everything still has a
    // refill time.
    const bool isNew = savedEnergy == 0 && savedLastEnergyRefillTime == DateTimeOffset() &&
                       savedInfiniteEnergyEndTime == DateTimeOffset();
    if (isNew) {
        energy_.Set(config_.newPlayerStartingEnergy);
        lastEnergyRefillTime_.Set(Now());
        infiniteEnergyEndTime_.Set(DateTimeOffset());
    } else {
        energy_.Set(savedEnergy);
        lastEnergyRefillTime_.Set(savedLastEnergyRefillTime);
        infiniteEnergyEndTime_.Set(savedInfiniteEnergyEndTime);
        // The game only ever counts from a refill that has happened. One after now (an edited file, or a clock that
        // went back) would hold the next point back for as long, up to year 9999; it is never more than one period
        // away.
        if (const DateTimeOffset now = Now(); savedLastEnergyRefillTime > now) {
            log::Warning("Energy's last refill time {} is after now ({}); the next point comes one period from now",
                         savedLastEnergyRefillTime.UtcDateTime().ToIso8601(), now.UtcDateTime().ToIso8601());
            lastEnergyRefillTime_.Set(now);
        }
    }
}

TimeSpan EnergySystem::RefillDuration() const {
    // Widened before the multiplication, so the product is computed in 64 bits.
    return TimeSpan(static_cast<int64_t>(config_.energyRechargeTimeSeconds) * TimeSpan::TicksPerSecond);
}

// Zero or negative once a point is due: with a period of 300 seconds and a last refill 700 seconds
// ago it gives -400. Comparing in UTC keeps differing offsets out of the result.
TimeSpan EnergySystem::GetTimeToNextRefill() const {
    return RefillDuration() - (Now().UtcDateTime() - lastEnergyRefillTime_.Value().UtcDateTime());
}

TimeSpan EnergySystem::GetTimeUntilInfiniteEnergyEnds() const {
    return infiniteEnergyEndTime_.Value().UtcDateTime() - Now().UtcDateTime();
}

void EnergySystem::Add(int32_t energyAmount) {
    RequireNotNegative(energyAmount);
    if (energyAmount == 0) return;
    // The maximum is not applied here, so added points may exceed it; the sum saturates instead of
    // overflowing.
    energy_.Set(math::SaturatingAdd(energy_.Value(), energyAmount));
}

void EnergySystem::Remove(int32_t energyAmount) {
    RequireNotNegative(energyAmount);
    // Spending is free during infinite energy, and the refill clock is left alone too.
    if (energyAmount == 0 || hasInfiniteEnergy_.Value()) return;
    const int32_t before = energy_.Value();
    if (before < energyAmount) throw std::invalid_argument("Not enough energy to remove");
    energy_.Set(before - energyAmount);
    // From full the clock stood still; the first point comes back one whole period after the spending.
    if (before >= config_.maxEnergy && energy_.Value() < config_.maxEnergy) lastEnergyRefillTime_.Set(Now());
}

void EnergySystem::AddInfiniteEnergy(int32_t seconds) {
    // Ends the earlier wait, so that one task at most clears the flag.
    infiniteEnergyScope_.Cancel();
    const DateTimeOffset now = Now();
    // A running window is extended and an expired one starts from now: with 40 seconds left,
    // adding 60 gives 100.
    const DateTimeOffset from = infiniteEnergyEndTime_.Value() < now ? now : infiniteEnergyEndTime_.Value();
    infiniteEnergyEndTime_.Set(Plus(from, TimeSpan(static_cast<int64_t>(seconds) * TimeSpan::TicksPerSecond)));
    hasInfiniteEnergy_.Set(true);
    // The end must be set before this starts, because the task finishes as soon as it finds the
    // end not after now.
    infiniteEnergyScope_.Start(&EnergySystem::WaitForInfiniteEnergyEnd, this).Forget();
}

// Leaves the infinite-energy window as it is.
void EnergySystem::Reset() {
    energy_.Set(0);
    lastEnergyRefillTime_.Set(DateTimeOffset());
}

void EnergySystem::Initialize() {
    // Cancelling first keeps a repeated call from running two refill loops, which would both add
    // points.
    refillScope_.Cancel();
    refillScope_.Start(&EnergySystem::RefillLoop, this).Forget();
    if (infiniteEnergyEndTime_.Value() > Now()) {
        infiniteEnergyScope_.Cancel();
        hasInfiniteEnergy_.Set(true);
        infiniteEnergyScope_.Start(&EnergySystem::WaitForInfiniteEnergyEnd, this).Forget();
    }
}

void EnergySystem::Dispose() {
    refillScope_.Cancel();
    infiniteEnergyScope_.Cancel();
}

tasks::Task<> EnergySystem::RefillLoop() {
    // The points are tested as well as the time, so catching up stops at the maximum however long
    // the absence was.
    const auto isDue = [this] {
        return energy_.Value() < config_.maxEnergy && GetTimeToNextRefill() <= TimeSpan::Zero();
    };
    for (;;) {
        co_await tasks::WaitUntil(isDue);
        // Catches up every whole period that has passed, keeping the remainder of the current one.
        while (isDue()) {
            // With 2 of 5 points, a period of 300 seconds and 700 seconds passed, this runs twice:
            // 4 points, the clock 600 seconds on, and the next point due in 200.
            Add(1);
            lastEnergyRefillTime_.Set(Plus(lastEnergyRefillTime_.Value(), RefillDuration()));
        }
    }
}

tasks::Task<> EnergySystem::WaitForInfiniteEnergyEnd() {
    // The end is read anew at each check instead of being fixed when the wait starts.
    co_await tasks::WaitWhile([this] { return infiniteEnergyEndTime_.Value() > Now(); });
    hasInfiniteEnergy_.Set(false);
}

}  // namespace px::energy
