#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/tooltips/tooltip_controller.h"
#include "common/tooltips/tooltip_presenter.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"

namespace px::tooltips {

// Shows each active tooltip on one of a fixed set of views, hidden while unused. With more tooltips than views
// the extra ones are not shown, with a warning.
class TooltipCollectionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<ITooltipController>> {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<TooltipPresenter>> tooltipPresenters;
    };

    explicit TooltipCollectionPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnComponentCreated() override;
    void OnModelChanged(const std::shared_ptr<ITooltipController>& controller) override;
    void OnModelChangedToNull() override;

private:
    void Show(const std::shared_ptr<Tooltip>& tooltip);
    void Hide(const std::shared_ptr<Tooltip>& tooltip);
    void Release(scene::Ref<TooltipPresenter> view);

    Settings settings_;
    std::vector<scene::Ref<TooltipPresenter>> tooltipPresenterPool_;
    std::vector<std::pair<std::shared_ptr<Tooltip>, scene::Ref<TooltipPresenter>>> activePresenters_;
};

}  // namespace px::tooltips
