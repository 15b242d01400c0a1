#pragma once

#include <memory>
#include <string_view>

#include "common/rate_app/native_rate_app_dialog.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "engine/preferences/preferences.h"

namespace px::rate_app {

// The invitation to rate the game: whether it may show, its pop-up, and the player's answer, which the preferences
// keep. Whoever offers it asks CanShowPopUp, then calls ShowPopUp.
class IRateAppPopUpController {
public:
    virtual ~IRateAppPopUpController() = default;
    // True when the player rated, false when they refused for good; "later" is not told.
    virtual rx::Observable<bool> OnRatePopUpClosed() const = 0;
    // Later: the prompt may show again once the cool-down has passed.
    virtual void ClosePopUp() = 0;
    virtual void DontShowPopUpAgain() = 0;
    // Runs the platform's rating dialog; once it has finished, the prompt counts as rated if its pop-up is still open.
    virtual void TriggerRateApp() = 0;
    // Does not ask CanShowPopUp.
    virtual void ShowPopUp() = 0;
    virtual bool CanShowPopUp() const = 0;
    virtual bool IsPopUpLoaded() const = 0;
};

using RateAppPopUpControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IRateAppPopUpController>>;

enum class CloseReason : uint8_t { Later = 0, Rated = 1, DontShowAgain = 2 };

class RateAppPopUpController final : public IRateAppPopUpController {
public:
    static constexpr std::string_view AppRatedPlayerPrefsKey = "APP_RATED";
    static constexpr std::string_view AppRatingSkippedPlayerPrefsKey = "APP_RATING_SKIPPED";
    static constexpr std::string_view AppRatingDontShowAgainPlayerPrefsKey = "APP_RATING_DONT_SHOW_AGAIN";

    RateAppPopUpController(std::shared_ptr<INativeRateAppPopUpDialogProvider> dialog,
                           std::shared_ptr<scene_management::ISceneLoader> popUpLoader,
                           std::shared_ptr<const time_provider::ITimeProvider> time,
                           std::shared_ptr<Preferences> preferences, TimeSpan skipCooldown);

    rx::Observable<bool> OnRatePopUpClosed() const override { return closed_.AsObservable(); }
    void ClosePopUp() override { Close(CloseReason::Later); }
    void DontShowPopUpAgain() override { Close(CloseReason::DontShowAgain); }
    void TriggerRateApp() override;
    void ShowPopUp() override;
    // Not rated, not refused for good, and the last "later" at least the cool-down ago. The skip time is stored as a
    // UTC instant in ISO 8601; one that cannot be read counts as never skipped.
    bool CanShowPopUp() const override;
    bool IsPopUpLoaded() const override { return isPopUpLoaded_; }

    // Throws std::out_of_range for a value outside CloseReason, changing nothing.
    void Close(CloseReason reason);

private:
    tasks::Task<> RunRating();
    void WriteSkipTime();

    std::shared_ptr<INativeRateAppPopUpDialogProvider> dialog_;
    std::shared_ptr<scene_management::ISceneLoader> popUpLoader_;
    std::shared_ptr<const time_provider::ITimeProvider> time_;
    std::shared_ptr<Preferences> preferences_;
    TimeSpan skipCooldown_;
    bool isPopUpLoaded_ = false;
    rx::Subject<bool> closed_;
    // Last, so that a rating still running ends before what it uses.
    tasks::Scope scope_;
};

}  // namespace px::rate_app
