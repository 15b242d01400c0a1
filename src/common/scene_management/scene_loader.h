#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene.h"
#include "core/rx/property.h"

namespace px::scene_management {

// How every screen opens and closes a scene; bound in the container under the scene's name.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    // source: a free tag for analytics, or none.
    virtual void Load(std::optional<std::string> source = std::nullopt) = 0;
    virtual void Unload() = 0;
    virtual const std::shared_ptr<IScene>& Scene() const = 0;
};

// The asset through which scene components reach a loader; its Id is the scene's name.
using SceneLoaderReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<ISceneLoader>>;

// A loader that sets the scene's should-be-loaded flag itself.
class ManualSceneLoader final : public ISceneLoader {
public:
    ManualSceneLoader(std::shared_ptr<IScene> scene, std::shared_ptr<rx::Property<bool>> isLoaded)
        : scene_(std::move(scene)), isLoaded_(std::move(isLoaded)) {}

    // The source is not used.
    void Load(std::optional<std::string> = std::nullopt) override { isLoaded_->Set(true); }
    void Unload() override { isLoaded_->Set(false); }
    const std::shared_ptr<IScene>& Scene() const override { return scene_; }

private:
    std::shared_ptr<IScene> scene_;
    std::shared_ptr<rx::Property<bool>> isLoaded_;
};

}  // namespace px::scene_management
