#pragma once

#include <utility>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"

namespace px::views {

// Shows nothing itself: hands every model it receives to its children, in order, so that one model given once
// reaches several views. A null model is not handed on; the children keep the last one.
template <typename T>
class CompositeReactiveAssetReferenceComponent final : public ReactiveAssetReferenceComponent<T> {
public:
    struct Settings {
        typename ReactiveAssetReferenceComponent<T>::ModelSettings model;
        std::vector<scene::Ref<ReactiveAssetReferenceComponent<T>>> components;
    };

    explicit CompositeReactiveAssetReferenceComponent(Settings settings)
        : ReactiveAssetReferenceComponent<T>(std::move(settings.model)), components_(std::move(settings.components)) {}

protected:
    void OnModelChanged(const T& model) override {
        for (const auto& child : components_)
            if (auto* view = child.Get()) view->Model().Set(model);
    }

private:
    std::vector<scene::Ref<ReactiveAssetReferenceComponent<T>>> components_;
};

}  // namespace px::views
