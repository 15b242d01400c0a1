/*
 * Gathers everything that can alter one upgrade button into a single stream, and redraws from
 * current values instead of from what the stream carries. Setting a model looks up the sanctuary
 * and the unlock flag, subscribes, and draws once. A click goes to the detail controller, and the
 * button changes its look only when the controller's selection property comes back through that
 * stream. Clearing the model drops the held references, after which redraws and clicks return
 * early.
 */
#include "game/presentation/ship_detail/level_upgrade_button_presenter.h"

#include <algorithm>

#include "common/scene_management/scene_management_extensions.h"
#include "core/rx/combine.h"
#include "core/rx/frame_streams.h"
#include "game/domain/ships/sanctuary_building.h"

namespace px::presentation::ship_detail {

void LevelUpgradeButtonPresenter::OnModelChanged(const level_upgrades::LevelUpgradePtr& upgrade) {
    upgrade_ = upgrade;
    sanctuary_ = FindSanctuary(settings_.assets);
    if (auto* view = settings_.config.Get()) view->Present(&upgrade->Config());
    signal_ = {upgrade->Config().id};
    if (auto* button = settings_.button.Get()) {
        PublishFirstUpgradeAnchor(settings_.assets.firstUpgradeButtonAnchor, settings_.assets.firstUpgradeId,
                                  upgrade->Config().id, &button->GetNode());
        ModelSubscriptions() +=
            scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this] { OnClicked(); });
    }

    // Cleared before the provider is replaced, because the flag belongs to the old provider, which
    // may be destroyed by the next assignment. With no new provider the pointer stays null and the
    // upgrade counts as locked.
    unlocked_ = nullptr;
    // Held while the flag is read, which lives as long as its provider.
    unlockable_ = settings_.assets.unlockableProvider->Value();
    if (const auto& unlockable = unlockable_) {
        unlocked_ = &unlockable->GetIsUnlockable(upgrade->Config().id);
    }
    const auto& controller = settings_.assets.detailController->Value();
    const auto& inventory = settings_.assets.inventory->Value();
    // The level is always a source; any other that is absent is replaced by Never(), so the merge
    // has the same five inputs whatever is bound.
    ModelSubscriptions() +=
        rx::Merge(controller ? AsSignal(controller->SelectedLevelUpgrade()) : Never(),
                  unlocked_ ? AsSignal(*unlocked_) : Never(), inventory ? inventory->OnAnyItemChanged() : Never(),
                  sanctuary_ ? AsSignal(sanctuary_->SelectedLevelUpgrade()) : Never(),
                  AsSignal(upgrade->CurrentLevel()))
            .Pipe(rx::SampleEveryFrame())
            .Subscribe([this](rx::Unit) { Redraw(); });
    // At once as well, so that a slot never shows its previous upgrade's state for a frame.
    Redraw();
}

// Passing an empty id empties the anchor only if it still holds this button, so an anchor already
// taken over by another view is left alone.
void LevelUpgradeButtonPresenter::OnModelChangedToNull() {
    if (auto* button = settings_.button.Get()) {
        PublishFirstUpgradeAnchor(settings_.assets.firstUpgradeButtonAnchor, settings_.assets.firstUpgradeId, {},
                                  &button->GetNode());
    }
    upgrade_ = nullptr;
    sanctuary_ = nullptr;
    unlocked_ = nullptr;
    unlockable_ = nullptr;
    if (auto* view = settings_.config.Get()) view->Present(nullptr);
}

void LevelUpgradeButtonPresenter::Redraw() {
    if (!upgrade_) return;
    const bool unlocked = unlocked_ && unlocked_->Value();
    const int32_t level = upgrade_->CurrentLevel().Value();
    const bool top = level >= upgrade_->Config().MaxLevel();
    bool isSanctuaryUpgrade = false;
    if (sanctuary_) {
        // Kept in a local so that the search and the end() it is compared with use the same
        // container, even if the getter returns by value.
        const auto upgrades = sanctuary_->SanctuaryUpgrades();
        isSanctuaryUpgrade = std::ranges::find(upgrades, upgrade_) != upgrades.end();
    }
    // The first operand also guards the pointer: it can be true only when a sanctuary was found.
    const bool chosen = isSanctuaryUpgrade && sanctuary_->SelectedLevelUpgrade().Value() == upgrade_;
    bool dot = false;
    // The top-level test keeps the price lookup within range: with a maximum of 5, level 4 asks
    // for the price of level 5, while level 5 asks for none.
    if (!isSanctuaryUpgrade && !top && unlocked) {
        const auto& inventory = settings_.assets.inventory->Value();
        dot = inventory && inventory->CanAfford(upgrade_->GetCostForLevel(level + 1));
    }
    const auto& controller = settings_.assets.detailController->Value();
    const bool selected = controller && controller->SelectedLevelUpgrade().Value() == upgrade_;

    if (auto* card = settings_.card.Get()) {
        // Selection outranks the dot on the card, so a selected upgrade that can be bought gets
        // the Selected state while its notification dot stays on.
        card->SetState(selected ? kit::CardState::Selected
                                : (dot ? kit::CardState::Affordable : kit::CardState::Normal));
    }
    if (auto* marker = settings_.sanctuaryMarker.Get()) marker->SetActive(chosen);
    if (auto* node = settings_.notificationDot.Get()) node->SetActive(dot);
    SetActive(settings_.selectedObjects, selected);
    SetActive(settings_.lockedObjects, !unlocked);
    SetActive(settings_.unlockedObjects, unlocked);
}

void LevelUpgradeButtonPresenter::OnClicked() {
    if (!upgrade_) return;
    if (const auto& controller = settings_.assets.detailController->Value()) {
        const auto& selected = controller->SelectedLevelUpgrade().Value();
        const bool isSelected = selected && selected->Config().id == upgrade_->Config().id;
        controller->SelectLevelUpgrade(isSelected ? std::string_view() : std::string_view(upgrade_->Config().id));
    }
    // Comes after the selection call and does not depend on it: the signal is fired even when no
    // controller is bound.
    if (const auto& bus = settings_.assets.signalBus->Value()) bus->Fire(signal_);
}

}  // namespace px::presentation::ship_detail
