/*
 * Runs the shared part of a navigation button: a derived class supplies the unlocked state, and
 * this code turns it into a tint and into the answer to a tap. Each new loader settles the state
 * first and then connects the click and the tint.
 */
#include "game/presentation/navigation/navigation_bar_button_presenter.h"

#include <utility>

#include "common/scene_management/scene_management_extensions.h"

namespace px::presentation::navigation {

NavigationBarButtonPresenter::NavigationBarButtonPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void NavigationBarButtonPresenter::OnModelChanged(const std::shared_ptr<scene_management::ISceneLoader>& loader) {
    isUnlocked_.Set(OnModelChangedInternal());
    ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
        settings_.loadButton->OnClick(), *this, [this, loader] { OnLoadClicked(*loader); });
    // Subscribed after the state is set, so the tint starts from this model's state and not the
    // previous one's.
    ModelSubscriptions() += isUnlocked_.Subscribe([this](bool isUnlocked) { OnIsUnlockedChanged(isUnlocked); });
}

void NavigationBarButtonPresenter::OnIsUnlockedChanged(bool isUnlocked) {
    const Color color = isUnlocked ? settings_.unlockedColor : settings_.lockedColor;
    for (const scene::Ref<ui::Graphic>& graphic : settings_.unlockedColorGraphics) {
        if (ui::Graphic* live = graphic.Get()) live->SetColor(color);
    }
}

void NavigationBarButtonPresenter::OnLoadClicked(scene_management::ISceneLoader& loader) {
    // Read at the tap, so an unlock since the subscription counts.
    if (isUnlocked_.Value()) {
        loader.Load();
        return;
    }
    if (!settings_.overlayText) return;
    if (const auto overlayText = settings_.overlayText.Value()) overlayText->Add(settings_.overlayLockedFeedbackText);
}

}  // namespace px::presentation::navigation
