#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/tooltips/scene_anchor.h"
#include "common/tooltips/tooltip.h"
#include "core/rx/reactive_dictionary.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/math/rect.h"

namespace px::tooltips {

using ActiveTooltipMap = rx::ReactiveDictionary<SceneAnchor, std::shared_ptr<Tooltip>>;

class ITooltipController {
public:
    virtual ~ITooltipController() = default;
    // By anchor: at most one tooltip per anchor.
    virtual const ActiveTooltipMap& ActiveTooltips() const = 0;
    // Shows the text by the anchor for showSeconds of frame time (with the engine's time scale). A tooltip on an
    // anchor that already has one replaces it.
    virtual void AddTooltip(SceneAnchor sceneAnchor, Vec2 distanceFromAnchor, float showSeconds, std::string_view text,
                            bool clearAllOtherTooltips, std::span<const std::string> textArguments = {}) = 0;
};

// Keeps the active tooltips and removes each when its anchor is destroyed, when a tooltip asks to clear the
// others, or, for the most recently added one, after its time: a new tooltip or any removal cancels the pending
// timer, so earlier tooltips stay until cleared or their anchor goes.
class TooltipController final : public ITooltipController, public dependency_injection::IDisposable {
public:
    const ActiveTooltipMap& ActiveTooltips() const override { return activeTooltips_; }
    void AddTooltip(SceneAnchor sceneAnchor, Vec2 distanceFromAnchor, float showSeconds, std::string_view text,
                    bool clearAllOtherTooltips, std::span<const std::string> textArguments = {}) override;
    void Dispose() override;

private:
    void RemoveAtOnce(const SceneAnchor& anchor);
    void CancelTimer();
    tasks::Task<> RemoveAfter(SceneAnchor anchor, float seconds, tasks::CancellationToken token);

    ActiveTooltipMap activeTooltips_;
    std::unordered_map<const Tooltip*, rx::SubscriptionBag> tooltipSubscriptions_;
    std::vector<std::shared_ptr<Tooltip>> tooltipPool_;
    std::optional<tasks::CancellationSource> timer_;
    tasks::Scope scope_;
};

using TooltipControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<ITooltipController>>;

}  // namespace px::tooltips
