#pragma once

#include <memory>

#include "common/overlay_text/overlay_text_controller.h"
#include "common/views/reactive_asset_reference_component.h"

namespace px::overlay_text {

// A view of the overlay texts: while enabled it hears every text added to its controller.
class OverlayTextPresenter : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IOverlayTextController>> {
protected:
    using ReactiveAssetReferenceComponent::ReactiveAssetReferenceComponent;

    virtual void OnTextAdded(const OverlayTextSignal& signal) = 0;

    void OnModelChanged(const std::shared_ptr<IOverlayTextController>& controller) final {
        ModelSubscriptions() +=
            controller->Text().Subscribe([this](const OverlayTextSignal& signal) { OnTextAdded(signal); });
    }
};

}  // namespace px::overlay_text
