#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/dependency_injection/live_sequence.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::shop {

// An offer promoted outside the shop page, as a bubble and through its own pop-up.
class IHighlightableOffer {
public:
    virtual ~IHighlightableOffer() = default;
    // Higher comes first.
    virtual int32_t HighlightPriority() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsOfferBubbleHighlightAvailable() const = 0;
    virtual rx::Observable<rx::Unit> OnOfferPopUpTriggerRequested() const = 0;
    // Completes when the pop-up is closed.
    virtual tasks::Task<> ShowPopUp() = 0;
};

using HighlightableOfferPtr = std::shared_ptr<IHighlightableOffer>;

class IOfferHighlightController {
public:
    virtual ~IOfferHighlightController() = default;
    // The (at most BubbleAmount) offers that want a bubble, by priority, highest first.
    virtual std::vector<HighlightableOfferPtr> HighlightedOfferBubbles() const = 0;
    virtual rx::Observable<rx::Unit> OnHighlightedOfferBubblesChanged() const = 0;
    virtual void SetIsPaused(bool isPaused) = 0;
};

// The bubbles are recomputed on every availability change. Pop-up requests of one frame form a burst: a frame
// later, the (at most PopUpAmount) requested offers among the bubbles are shown one after another, highest
// priority first; requests while pop-ups show are ignored. A failed pop-up ends the run, is logged, and clears
// the showing flag so that later requests are heard again.
class OfferHighlightController final : public IOfferHighlightController,
                                       public initializables::IEarlyInitializable,
                                       public dependency_injection::IDisposable {
public:
    static constexpr size_t BubbleAmount = 3;
    static constexpr size_t PopUpAmount = 2;

    // The offers are read afresh at every use, so offers bound later take part.
    explicit OfferHighlightController(dependency_injection::LiveSequence<HighlightableOfferPtr> allHighlightableOffers);

    std::vector<HighlightableOfferPtr> HighlightedOfferBubbles() const override;
    rx::Observable<rx::Unit> OnHighlightedOfferBubblesChanged() const override { return changed_.AsObservable(); }
    void SetIsPaused(bool isPaused) override { isEnabled_.Set(!isPaused); }
    bool IsShowingPopUps() const { return isShowingPopUps_; }

    void EarlyInitialize() override;
    void Dispose() override;

private:
    void Request(const HighlightableOfferPtr& offer);
    tasks::Task<> CollectBurst();
    tasks::Task<> Show(std::vector<HighlightableOfferPtr> selection);

    dependency_injection::LiveSequence<HighlightableOfferPtr> offers_;
    rx::Property<bool> isEnabled_{true};
    rx::Subject<> changed_;
    std::vector<HighlightableOfferPtr> requests_;
    bool isShowingPopUps_ = false;
    rx::SubscriptionBag subscriptions_;
    tasks::Scope scope_;
};

using OfferHighlightControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IOfferHighlightController>>;

}  // namespace px::shop
