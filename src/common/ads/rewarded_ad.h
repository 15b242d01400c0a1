#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "sdk/ads/rewarded_ad_provider.h"

namespace px::ads {

// What a caller hands a show, passed back on OnSuccess; null when it hands nothing.
using AdParameters = std::shared_ptr<const std::map<std::string, std::any, std::less<>>>;

// One rewarded-ad offer of the game. The caller grants its reward only when Show answers Success.
class IRewardedAd : public dependency_injection::IDisposable {
public:
    using ShowResult = ads::ShowResult;

    // The placement name; every show hands it to the provider as the placement.
    virtual const std::string& Name() const = 0;
    tasks::Task<ShowResult> Show() { return Show(nullptr); }
    virtual tasks::Task<ShowResult> Show(AdParameters optionalParameters) = 0;
    // The parameters of every successful show.
    virtual rx::Observable<AdParameters> OnSuccess() const = 0;
};

// A placement over the provider: it keeps no state of its own, whether an ad is loaded is the provider's business.
// Its shows run in its own scope: disposing or destroying it cancels a pending one.
class RewardedAd final : public IRewardedAd, public initializables::IInitializable {
public:
    // Either callback may be empty.
    RewardedAd(std::string adId, std::string name, std::function<void()> onSuccess,
               std::function<void()> onAdNotAvailable, std::shared_ptr<IRewardedAdProvider> provider);

    const std::string& Name() const override { return name_; }
    const std::string& AdId() const { return adId_; }
    using IRewardedAd::Show;
    // Not ready: the not-available callback and Failure, with no load asked. Otherwise the provider's result; on
    // Success the parameters go out on OnSuccess, then the success callback runs; either way the next ad is loaded.
    // A provider's exception faults the task and skips both steps.
    tasks::Task<ShowResult> Show(AdParameters optionalParameters) override;
    rx::Observable<AdParameters> OnSuccess() const override { return onSuccess_.AsObservable(); }

    // Loads the first ad.
    void Initialize() override { ReloadImmediate(); }
    void ReloadImmediate() { Reload(TimeSpan()); }
    // Loads after the delay (scaled frame time), or at once for a delay of zero or less.
    void Reload(TimeSpan delay);
    void Dispose() override;

private:
    tasks::Task<ShowResult> ShowAndReload(AdParameters optionalParameters);
    tasks::Task<> LoadAfter(TimeSpan delay);

    std::string adId_;
    std::string name_;
    std::function<void()> onSuccessCallback_;
    std::function<void()> onAdNotAvailable_;
    std::shared_ptr<IRewardedAdProvider> provider_;
    rx::Subject<AdParameters> onSuccess_;
    rx::SubscriptionBag disposables_;
    // Last, so that pending shows end before the fields they use.
    tasks::Scope scope_;
};

}  // namespace px::ads
