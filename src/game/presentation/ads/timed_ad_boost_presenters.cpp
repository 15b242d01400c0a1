/*
 * Connects the boost collection controller to its views. The pop-up's presenter gives each row a
 * boost and redraws the shared texts and the watch button from one merged stream of changes; two
 * smaller presenters drive the dot and the final boost's countdown on the game screen. Redraws
 * read the controller's properties afresh, so a signal carries no data. The way back is a click
 * that calls WatchAd, whose outcome returns through the same properties.
 */
#include "game/presentation/ads/timed_ad_boost_presenters.h"

#include <utility>

#include "core/rx/frame_streams.h"
#include "engine/app/engine.h"

namespace px::presentation::ads {

namespace {

using timed_ad_boosts::ITimedAdBoostCollectionController;

// An end at 12:30 seen from 12:05 gives 25 minutes. The result is negative once the end has
// passed; the views are hidden by the boost's flag, not by this value.
TimeSpan Until(DateTimeOffset until, DateTimeOffset now) {
    return TimeSpan(until.UtcTicks() - now.UtcTicks());
}

template <typename T>
rx::Observable<rx::Unit> ChangesOf(const rx::ReadOnlyProperty<T>& property) {
    // A property sends its current value on subscription. Skip(1) drops it, so only later changes
    // signal.
    return property.AsObservable().Skip(1).Select([](const T&) { return rx::Unit{}; });
}

// One signal when subscribed, then one for each change of any boost's flag (and, with `withNext`, of the next
// boost and the row's flag), at most one a frame, at the update after it.
rx::Observable<rx::Unit> SampledChanges(const ITimedAdBoostCollectionController& boosts, bool withNext) {
    std::vector<rx::Observable<rx::Unit>> sources;
    // The starting signal. Since the other sources skip their first value, a view would stay
    // undrawn without it until something changed.
    sources.emplace_back([](const rx::Observer<rx::Unit>& observer) {
        observer.OnNext({});
        return rx::Subscription();
    });
    if (withNext) {
        sources.push_back(ChangesOf(boosts.AreAllBoostsActive()));
        sources.push_back(ChangesOf(boosts.NextBoostToActivate()));
    }
    sources.push_back(ChangesOf(boosts.FinalAdBoost()->IsActive()));
    for (const auto& [index, boost] : boosts.AdBoosts()) sources.push_back(ChangesOf(boost->IsActive()));
    // Merges the sources into one shared observer; the returned subscription clears them all.
    // Sampling then folds a burst: when the last boost starts, its flag, the next boost and the
    // all-active flag may change in one frame, and a single redraw sees all three settled.
    return rx::Observable<rx::Unit>([sources = std::move(sources)](rx::Observer<rx::Unit> observer) {
               auto down = std::make_shared<rx::Observer<rx::Unit>>(std::move(observer));
               auto upstream = std::make_shared<rx::SubscriptionBag>();
               for (const rx::Observable<rx::Unit>& source : sources) {
                   *upstream += source.Subscribe([down](const rx::Unit& unit) { down->OnNext(unit); });
               }
               return rx::Subscription([upstream] { upstream->Clear(); });
           })
        .Pipe(rx::SampleEveryFrame());
}

std::shared_ptr<const time_provider::ITimeProvider> OrEngineClock(
    std::shared_ptr<const time_provider::ITimeProvider> given, const scene::Component& component) {
    if (given) return given;
    return std::make_shared<time_provider::TimeProvider>(component.GetEngine().GetClock());
}

}  // namespace

// May be called again for another boost, so it drops the old subscriptions first. The fields have
// to be set before Redraw, which reads all three.
void BoostPresenter::SetUp(std::shared_ptr<timed_ad_boosts::ITimedAdBoostController> boost,
                           std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                           const rx::ReadOnlyProperty<DateTimeOffset>& activeUntil) {
    subscriptions_.Clear();
    boost_ = std::move(boost);
    timeProvider_ = std::move(timeProvider);
    activeUntil_ = activeUntil.Value();
    if (settings_.displayNameText) settings_.displayNameText->Set(boost_->Config().displayName);
    Redraw();
    // The end can move while the boost stays active, which the flag alone would not report. Redraw
    // has just drawn the current value, hence the Skip(1).
    subscriptions_ += activeUntil.AsObservable().Skip(1).Subscribe([this](const DateTimeOffset& until) {
        activeUntil_ = until;
        Redraw();
    });
    subscriptions_ += boost_->IsActive().AsObservable().Skip(1).Subscribe([this](bool) { Redraw(); });
}

// One activation can bring two runs, for the end time and for the flag. The order does not matter,
// as the later run reads both again.
void BoostPresenter::Redraw() {
    const bool active = boost_->IsActive().Value();
    if (settings_.timeLeftText) {
        settings_.timeLeftText->SetTimespan(Until(activeUntil_, timeProvider_->GetNowUtc()));
        settings_.timeLeftText->GetNode().SetActive(active);
    }
    scene::SetActive(settings_.activeObjects, active);
    scene::SetActive(settings_.inactiveObjects, !active);
}

// The base takes the model out of `settings` before the rest moves into settings_. From there on
// only settings_ is read, so it has to be initialized before finalBoostPresenter_.
TimedAdBoostCollectionPopUpPresenter::TimedAdBoostCollectionPopUpPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      finalBoostPresenter_(settings_.finalBoostPresenter) {
    // All rows are made here, before any SetUp. Their subscriptions capture `this`, so a row must
    // not be moved afterwards.
    for (const BoostPresenter::Settings& row : settings_.boostPresenters) boostPresenters_.emplace_back(row);
}

void TimedAdBoostCollectionPopUpPresenter::OnModelChanged(const BoostCollection& boosts) {
    const auto time = OrEngineClock(settings_.timeProvider, *this);
    size_t row = 0;
    for (const auto& [index, boost] : boosts->AdBoosts()) {
        // Rows are filled in the collection's order. With four boosts and three rows the fourth
        // gets no row, though the texts and the button still take it into account.
        if (row >= boostPresenters_.size()) break;
        boostPresenters_[row++].SetUp(boost, time, boosts->GetActiveUntil(index));
    }
    finalBoostPresenter_.SetUp(boosts->FinalAdBoost(), time, boosts->GetFinalBoostActiveUntil());
    if (settings_.watchAdButton) {
        ModelSubscriptions() += settings_.watchAdButton->OnClick().Subscribe([boosts](const rx::Unit&) {
            // With everything running there is nothing left to start, so the click is dropped.
            // Redraw turns off the button's palette in the same case.
            if (boosts->AreAllBoostsActive().Value() && boosts->FinalAdBoost()->IsActive().Value()) return;
            boosts->WatchAd().Forget();
        });
    }
    ModelSubscriptions() +=
        SampledChanges(*boosts, true).Subscribe([this, boosts](const rx::Unit&) { Redraw(*boosts); });
}

void TimedAdBoostCollectionPopUpPresenter::OnModelChangedToNull() {
    // The rows hold subscriptions of their own, apart from ModelSubscriptions(), so they are
    // cleared one by one.
    for (BoostPresenter& row : boostPresenters_) row.Clear();
    finalBoostPresenter_.Clear();
}

void TimedAdBoostCollectionPopUpPresenter::Redraw(const ITimedAdBoostCollectionController& boosts) {
    const bool all = boosts.AreAllBoostsActive().Value();
    const bool final = boosts.FinalAdBoost()->IsActive().Value();
    const auto& next = boosts.NextBoostToActivate().Value();
    // Once all boosts run, or there is no next one, the final boost is on offer. The null test
    // also guards the dereference of `next`.
    const timed_ad_boosts::TimedAdBoostConfig& shown = all || !next ? boosts.Config().finalBoostConfig : next->Config();
    if (settings_.titleText) settings_.titleText->Set(boosts.Config().titleText);
    if (settings_.descriptionText) {
        settings_.descriptionText->Set(all ? boosts.Config().allBoostsActiveDescription : shown.description);
    }
    if (settings_.watchAdButtonText) settings_.watchAdButtonText->Set(shown.noAdsButtonText);
    settings_.watchAdButtonColorPaletteSwitcher.SetActive(!(all && final));
    scene::SetActive(settings_.finalBoostActiveObjects, final);
    scene::SetActive(settings_.finalBoostInactiveObjects, !final);
}

void TimedAdBoostNotificationDotPresenter::OnModelChanged(const BoostCollection& boosts) {
    // No Skip here: the current value arrives on subscription and sets the dot straight away.
    ModelSubscriptions() += boosts->AreAllBoostsActive().Subscribe([this](bool all) {
        if (settings_.notificationDot) settings_.notificationDot->SetActive(!all);
    });
}

void TimedAdBoostActiveBoostTextPresenter::OnModelChanged(const BoostCollection& boosts) {
    // The clock has to be set before subscribing, because Redraw uses it without a check.
    if (!settings_.timeProvider) settings_.timeProvider = OrEngineClock(nullptr, *this);
    ModelSubscriptions() +=
        SampledChanges(*boosts, false).Subscribe([this, boosts](const rx::Unit&) { Redraw(*boosts); });
}

void TimedAdBoostActiveBoostTextPresenter::Redraw(const ITimedAdBoostCollectionController& boosts) {
    const bool final = boosts.FinalAdBoost()->IsActive().Value();
    scene::SetActive(settings_.activeObjects, final);
    scene::SetActive(settings_.inactiveObjects, !final);
    for (const scene::Ref<ui::Graphic>& graphic : settings_.graphicsToColor) {
        if (graphic) graphic->SetColor(final ? settings_.anyActiveColor : settings_.noneActiveColor);
    }
    // Set only while the final boost runs; in between, the view counts down by itself.
    if (final && settings_.activeTimeSpanView) {
        settings_.activeTimeSpanView->SetTimespan(
            Until(boosts.GetFinalBoostActiveUntil().Value(), settings_.timeProvider->GetNowUtc()));
    }
}

}  // namespace px::presentation::ads
