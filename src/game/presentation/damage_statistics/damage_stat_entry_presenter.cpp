/*
 * Follows one damage source of the stat provider and shows it as an icon, a bar and a number.
 * OnModelChanged looks the source up, takes pointers to three live properties and subscribes
 * UpdateView to their changes, sampled by frame. UpdateView eases the bar towards its target and
 * starts WriteTextThenWait whenever no earlier run is still waiting. The pointers are valid only
 * while provider_ is held, so Release drops them together.
 */
#include "game/presentation/damage_statistics/damage_stat_entry_presenter.h"

#include <algorithm>
#include <stdexcept>

#include "core/rx/combine.h"
#include "core/rx/frame_streams.h"
#include "core/tasks/scheduler.h"
#include "engine/animation/smooth_damp.h"
#include "engine/app/frame_time.h"
#include "engine/scene/node.h"
#include "game/domain/ids/attacker_ids.h"

namespace px::presentation::damage_statistics {

namespace {

const BigDouble& One() {
    static const BigDouble one = BigDouble::One();
    return one;
}

// part / whole as a float when whole is above 1, else 0.
float ShareOf(const BigDouble& part, const BigDouble& whole) {
    // The test also keeps a zero total away from the division. A part of 30 in a whole of 120
    // gives 0.25; a whole of exactly 1 gives 0.
    if (!(One() < whole)) return 0;
    return static_cast<float>((part / whole).ToDouble());
}

}  // namespace

DamageStatEntryPresenter::DamageStatEntryPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void DamageStatEntryPresenter::OnModelChanged(const std::string& sourceId) {
    if (sourceId.empty()) return;
    StopRoutines();
    // A stopped routine never reaches the line that clears the flag, so it is cleared here;
    // otherwise the number would not be written again.
    textRoutineRunning_ = false;
    Release();
    // Without a provider the row stays released, and UpdateView returns on the null pointer.
    if (!settings_.statProvider || !settings_.statProvider.HasValue()) return;
    std::shared_ptr<px::damage_statistics::IDamageStatProvider> provider = settings_.statProvider.Value();
    if (!provider) return;

    const auto& entries = provider->Config().damageStats;
    const auto entry = std::ranges::find(entries, sourceId, &px::damage_statistics::DamageStatEntry::id);
    if (entry == entries.end()) throw std::logic_error("No damage stat config found for id " + sourceId);
    if (settings_.statIcon) settings_.statIcon->SetSprite(entry->icon);

    damagePerSecond_ = &provider->GetDamagePerSecond(sourceId);
    totalDamagePerSecond_ = &px::damage_statistics::GetTotalDamagePerSecond(*provider);
    tapDamagePerSecond_ = &provider->GetDamagePerSecond(ids::AttackerIds::TapDamage);
    // Moved last, because the lookups above still use the local pointer.
    provider_ = std::move(provider);

    // The properties deliver their values on subscription, which is the first, immediate sample.
    const auto changed = [](const BigDouble&) { return rx::Unit{}; };
    ModelSubscriptions() += rx::Merge(damagePerSecond_->AsObservable().Select(changed),
                                      totalDamagePerSecond_->AsObservable().Select(changed))
                                .Pipe(rx::SampleEveryFrame())
                                .Subscribe([this](rx::Unit) { UpdateView(); });
    // Ends the use of the property pointers along with this model's subscriptions.
    ModelSubscriptions() += rx::Subscription([this] { Release(); });
    // Coming after the subscription, this replaces any eased first step with the exact share and a
    // velocity of zero.
    UpdateViewImmediate();
}

void DamageStatEntryPresenter::OnComponentDisabled() {
    // The base ends the routines with the node; the flag must not outlive them.
    textRoutineRunning_ = false;
}

void DamageStatEntryPresenter::Release() {
    damagePerSecond_ = nullptr;
    totalDamagePerSecond_ = nullptr;
    tapDamagePerSecond_ = nullptr;
    provider_ = nullptr;
}

void DamageStatEntryPresenter::SetBar(float value) {
    if (!settings_.damageStatSlider) return;
    // std::clamp needs minSliderValue to be no more than 1. With the default of 0.01, a share of
    // 0.002 is drawn as 0.01.
    settings_.damageStatSlider->SetValue(std::clamp(value, settings_.minSliderValue, 1.0f));
}

// Expects the property pointers to be set. Clearing the velocity keeps the previous source's
// motion out of this one.
void DamageStatEntryPresenter::UpdateViewImmediate() {
    sliderVelocity_ = 0;
    SetBar(ShareOf(damagePerSecond_->Value(), totalDamagePerSecond_->Value()));
    if (settings_.damageText) settings_.damageText->Set(damagePerSecond_->Value());
}

void DamageStatEntryPresenter::UpdateView() {
    if (!damagePerSecond_) return;
    const BigDouble all = totalDamagePerSecond_->Value() + tapDamagePerSecond_->Value();
    const float target = ShareOf(damagePerSecond_->Value(), all);
    if (settings_.damageStatSlider) {
        // Easing starts from the value on screen, and sliderVelocity_ carries the speed from one
        // call to the next.
        const float current = settings_.damageStatSlider->Value();
        SetBar(animation::SmoothDamp(current, target, sliderVelocity_, settings_.sliderSmoothTime, Time().delta));
    }
    if (!textRoutineRunning_) {
        // Set before the start, so that a routine that finishes at once can still clear it.
        textRoutineRunning_ = true;
        StartRoutine(&DamageStatEntryPresenter::WriteTextThenWait, this).Forget();
    }
}

// Writes first and waits afterwards, so a change after a quiet spell shows at once, while changes
// during the wait are picked up by the next UpdateView after it.
tasks::Task<> DamageStatEntryPresenter::WriteTextThenWait() {
    if (damagePerSecond_ && settings_.damageText) settings_.damageText->Set(damagePerSecond_->Value());
    co_await tasks::Delay(settings_.textUpdateWaitSeconds);
    textRoutineRunning_ = false;
}

}  // namespace px::presentation::damage_statistics
