#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/overlay_text/overlay_text_controller.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/scene_management/scene_loader.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "engine/render/color.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace px::presentation::navigation {

// A button of the navigation bar: its model is the loader of its page. While unlocked a tap opens the page; while
// locked it shows the locked text as an overlay message and opens nothing. The unlocked state is derived afresh on
// every model, so it is never stale after the bar has been away.
class NavigationBarButtonPresenter
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<scene_management::ISceneLoader>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Button> loadButton;
        // Tinted with the state's colour; may be empty.
        std::vector<scene::Ref<ui::Graphic>> unlockedColorGraphics;
        std::string overlayLockedFeedbackText;
        Color unlockedColor = Color::White();
        Color lockedColor = Color::White();
        reactive_assets::AssetOf<std::shared_ptr<overlay_text::IOverlayTextController>> overlayText;
    };

    const rx::ReadOnlyProperty<bool>& IsUnlocked() const { return isUnlocked_; }

protected:
    explicit NavigationBarButtonPresenter(Settings settings);

    // Subscribes what feeds the unlocked state into ModelSubscriptions() and returns its current value.
    virtual bool OnModelChangedInternal() = 0;
    void SetIsUnlocked(bool isUnlocked) { isUnlocked_.Set(isUnlocked); }

private:
    void OnModelChanged(const std::shared_ptr<scene_management::ISceneLoader>& loader) final;
    void OnIsUnlockedChanged(bool isUnlocked);
    void OnLoadClicked(scene_management::ISceneLoader& loader);

    Settings settings_;
    rx::Property<bool> isUnlocked_{false};
};

}  // namespace px::presentation::navigation
