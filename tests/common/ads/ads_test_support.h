#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/ads/rewarded_ad.h"
#include "core/rx/subject.h"
#include "core/tasks/completion_source.h"

namespace px::ads::testing {

// A placement that answers `result` within the call, or, while `pending` is set, when the test completes it.
class ScriptedRewardedAd final : public IRewardedAd {
public:
    const std::string& Name() const override { return name_; }
    using IRewardedAd::Show;
    tasks::Task<ShowResult> Show(AdParameters parameters) override {
        ++shows;
        if (pending) return pending->GetTask();
        if (result == ShowResult::Success) onSuccess_.OnNext(parameters);
        return tasks::Task<ShowResult>::FromResult(result);
    }
    rx::Observable<AdParameters> OnSuccess() const override { return onSuccess_.AsObservable(); }
    void Dispose() override {}

    // Makes the next shows wait for Finish.
    void Hold() { pending.emplace(); }
    void Finish(ShowResult answer) {
        auto source = std::move(*pending);
        pending.reset();
        source.TrySetResult(answer);
    }

    ShowResult result = ShowResult::Success;
    std::optional<tasks::CompletionSource<ShowResult>> pending;
    int shows = 0;

private:
    std::string name_ = "Scripted";
    rx::Subject<AdParameters> onSuccess_;
};

}  // namespace px::ads::testing
