/*
 * Turns gated button clicks into Load or Unload calls on the model, with the direction fixed at
 * compile time so that both buttons share one class template.
 */
#pragma once

#include <memory>
#include <utility>

#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "common/scene_management/scene_management_extensions.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace px::scene_management {

// Opens (LoadSceneButton) or closes (UnloadSceneButton) its model's scene on each click the scene's interactable
// gate lets through.
template <bool Opens>
class SceneLoaderButton final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<ISceneLoader>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Button> button;
    };
    explicit SceneLoaderButton(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), button_(std::move(settings.button)) {}

protected:
    void OnModelChanged(const std::shared_ptr<ISceneLoader>& loader) override {
        // The loader pointer is captured by copy: the parameter is a reference, and clicks arrive
        // long after this call has returned.
        ModelSubscriptions() += SubscribeWhereSceneIsInteractable(button_->OnClick(), *this, [loader] {
            // Decided per instantiation: true compiles only the Load call, false only the Unload
            // call.
            if constexpr (Opens) {
                loader->Load();
            } else {
                loader->Unload();
            }
        });
    }

private:
    scene::Ref<ui::Button> button_;
};

using LoadSceneButton = SceneLoaderButton<true>;
using UnloadSceneButton = SceneLoaderButton<false>;

}  // namespace px::scene_management
