#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/flying_icons/flying_icons_consumer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/flying_icons/flying_icons_presenter.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"

namespace px::flying_icons {

// Shares several icon presenters among several keys: bursts of the same sprite go to the presenter that last
// showed it, other sprites take the presenters in turn, the one holding the oldest sprite first.
class MultiFlyingIconsPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IFlyingIconsController>>,
      public IFlyingIconsConsumer {
public:
    struct Settings {
        ModelSettings model;
        std::vector<std::string> keys;
        // Presenters with an empty key, so that only this one drives them.
        std::vector<scene::Ref<FlyingIconsPresenter>> presenters;
    };

    explicit MultiFlyingIconsPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

    using IFlyingIconsConsumer::Show;
    void Show(Vec2 source, int32_t amount, const FlyingIcon& icon) override;

protected:
    void OnModelChanged(const std::shared_ptr<IFlyingIconsController>& controller) override;
    void OnModelChangedToNull() override;

private:
    Settings settings_;
    size_t index_ = 0;
    std::map<const FlyingIconsPresenter*, FlyingIcon> sprites_;
    std::shared_ptr<IFlyingIconsController> lastModel_;
};

}  // namespace px::flying_icons
