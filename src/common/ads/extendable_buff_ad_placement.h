#pragma once

#include <memory>

#include "common/ads/rewarded_ad.h"
#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"

namespace px::ads {

struct ExtendableBuffAdPlacementConfig {
    float addedTimePerAdInSeconds = 0;
    float maxActiveTimeInSeconds = 0;

    bool operator==(const ExtendableBuffAdPlacementConfig&) const = default;
};

// A buff that each watched ad extends, up to a maximum; it acts while time is left.
class IExtendableBuffAdPlacement {
public:
    virtual ~IExtendableBuffAdPlacement() = default;
    virtual const rx::ReadOnlyProperty<bool>& IsActive() const = 0;
    // True while another ad's whole added time still fits under the maximum.
    virtual const rx::ReadOnlyProperty<bool>& CanWatchAd() const = 0;
    virtual TimeSpan ActiveTimeLeft() const = 0;
    virtual TimeSpan MaxActiveTime() const = 0;
    // True after a successful ad. Does not test CanWatchAd: the caller does.
    virtual tasks::Task<bool> WatchAd() = 0;
};

// The time counts down on scaled frame time of the installed task scheduler, in the buff's own scope.
class ExtendableBuffAdPlacement : public virtual IExtendableBuffAdPlacement {
public:
    ExtendableBuffAdPlacement(std::shared_ptr<IRewardedAd> rewardedAd, ExtendableBuffAdPlacementConfig config);

    const rx::ReadOnlyProperty<bool>& IsActive() const override { return isActive_; }
    const rx::ReadOnlyProperty<bool>& CanWatchAd() const override { return canWatchAd_; }
    TimeSpan ActiveTimeLeft() const override { return activeTimeLeft_; }
    TimeSpan MaxActiveTime() const override;
    tasks::Task<bool> WatchAd() override { return scope_.Start(&ExtendableBuffAdPlacement::WatchAndExtend, this); }

protected:
    // The buff starts acting.
    virtual void OnActive() = 0;
    // The buff stops.
    virtual void OnInactive() = 0;

private:
    tasks::Task<bool> WatchAndExtend();
    tasks::Task<> CountDown();
    void UpdateCanWatchAd();

    std::shared_ptr<IRewardedAd> rewardedAd_;
    ExtendableBuffAdPlacementConfig config_;
    TimeSpan activeTimeLeft_;
    rx::Property<bool> isActive_{false};
    rx::Property<bool> canWatchAd_{true};
    // Last, so that the countdown ends before the fields it uses.
    tasks::Scope scope_;
};

struct IncomeBuffAdPlacementConfig : ExtendableBuffAdPlacementConfig {
    float incomeMultiplier = 1;

    bool operator==(const IncomeBuffAdPlacementConfig&) const = default;
};

using IncomeBuffAdPlacementConfigReactiveAsset = reactive_assets::ReactiveAsset<IncomeBuffAdPlacementConfig>;

class IIncomeBuffAdPlacement : public virtual IExtendableBuffAdPlacement {};

// While active, multiplies an income pipeline by the configured factor, after its additions.
class IncomeBuffAdPlacement final : public ExtendableBuffAdPlacement, public IIncomeBuffAdPlacement {
public:
    // The pipeline's post-additive multiply priority.
    static constexpr int MultiplierPriority = 300;

    IncomeBuffAdPlacement(
        std::shared_ptr<IRewardedAd> rewardedAd, IncomeBuffAdPlacementConfig config,
        std::shared_ptr<processing_pipelines::IProcessingPipeline<BigDouble>> incomeProcessingPipeline);

protected:
    void OnActive() override;
    void OnInactive() override { incomeMultiplierProcessor_.Dispose(); }

private:
    IncomeBuffAdPlacementConfig config_;
    std::shared_ptr<processing_pipelines::IProcessingPipeline<BigDouble>> incomeProcessingPipeline_;
    processing_pipelines::ModifierHandle incomeMultiplierProcessor_;
};

}  // namespace px::ads
