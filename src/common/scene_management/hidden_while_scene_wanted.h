#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/scene_management/scene_loader.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::scene_management {

// Hides its objects while its model's scene is wanted, and shows them again when it is not (or when this component
// goes). For what a scene shows in the same place, such as the controls of a screen under a pop-up that lets the
// world show through. Keep it off the objects it hides.
class HiddenWhileSceneWanted final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<ISceneLoader>> {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<scene::Node>> objects;
    };
    explicit HiddenWhileSceneWanted(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), objects_(std::move(settings.objects)) {}

protected:
    void OnModelChanged(const std::shared_ptr<ISceneLoader>& loader) override {
        if (!loader->Scene()) return;
        ModelSubscriptions() += loader->Scene()->ShouldBeLoaded().Subscribe([this](bool wanted) { Show(!wanted); });
    }
    void OnModelChangedToNull() override { Show(true); }

private:
    void Show(bool shown) { scene::SetActive(objects_, shown); }

    std::vector<scene::Ref<scene::Node>> objects_;
};

}  // namespace px::scene_management
