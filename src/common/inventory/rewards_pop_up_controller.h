#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/inventory/inventory_item.h"
#include "common/inventory/rewards_pop_up_scene.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::inventory {

// Shows one titled list of items at a time. Any number of callers may ask at any time: a request waits for the
// end of the frame and for an open pop-up to close, then opens the scene; its task completes when that pop-up
// closes. Main thread only.
class IRewardsPopUpController {
public:
    virtual ~IRewardsPopUpController() = default;
    // Of the open pop-up, or of the last one once it has closed.
    virtual const rx::ReadOnlyProperty<std::string>& Title() const = 0;
    virtual std::span<const InventoryItem> Rewards() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsPopUpOpen() const = 0;
    virtual tasks::Task<> Show(std::vector<InventoryItem> rewards, std::string title) = 0;
    virtual void ClosePopUp() = 0;
};

class RewardsPopUpController final : public IRewardsPopUpController {
public:
    RewardsPopUpController(std::shared_ptr<IRewardsPopUpScene> scene,
                           std::shared_ptr<crash_reports::ICrashReporter> crashReporter);

    const rx::ReadOnlyProperty<std::string>& Title() const override { return title_; }
    std::span<const InventoryItem> Rewards() const override { return rewards_; }
    const rx::ReadOnlyProperty<bool>& IsPopUpOpen() const override { return isPopUpOpen_; }

    // In the controller's own scene.
    tasks::Task<> Show(std::vector<InventoryItem> rewards, std::string title) override;
    // In another scene.
    tasks::Task<> Show(std::shared_ptr<IRewardsPopUpScene> scene, std::vector<InventoryItem> rewards,
                       std::string title);
    // Completes the open request, unloads the scene last opened and clears the open flag. With nothing open the
    // crash reporter gets a non-fatal report; before any pop-up was ever opened also a log line.
    void ClosePopUp() override;

private:
    tasks::Task<> RunShow(std::shared_ptr<IRewardsPopUpScene> scene, std::vector<InventoryItem> rewards,
                          std::string title);

    std::shared_ptr<IRewardsPopUpScene> scene_;
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter_;
    std::optional<tasks::CompletionSource<>> completionSource_;
    std::shared_ptr<IRewardsPopUpScene> lastScene_;
    rx::Property<bool> isPopUpOpen_{false};
    rx::Property<std::string> title_;
    std::vector<InventoryItem> rewards_;
    // Last, so that waiting requests end before what they use.
    tasks::Scope scope_;
};

// The slot through which the pop-up's scene and other components reach the controller.
using RewardsPopUpControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IRewardsPopUpController>>;

}  // namespace px::inventory
