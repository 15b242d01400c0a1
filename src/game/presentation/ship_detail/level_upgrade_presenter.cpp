/*
 * Drives the full panel of one upgrade in two stages. Setting a model does the work that holds for
 * as long as that upgrade is shown: it picks the sanctuary or the ordinary layout, wires the
 * buttons and binds the level and stat texts. Redraw then handles what changes during play, namely
 * the locked and top-level objects, the price and the buy button's palette, and is called once
 * directly and afterwards from a stream sampled every frame. A purchase goes to the level
 * controller, and its result returns as a change of level or inventory.
 */
#include "game/presentation/ship_detail/level_upgrade_presenter.h"

#include <algorithm>
#include <stdexcept>

#include "common/scene_management/scene_management_extensions.h"
#include "core/log/log.h"
#include "core/rx/combine.h"
#include "core/rx/frame_streams.h"
#include "game/domain/ships/sanctuary_building.h"

namespace px::presentation::ship_detail {

// Gives null in three cases: no ships are bound, none has the sanctuary's id, or the one found
// does not implement the sanctuary interface. The result shares ownership, so callers may keep it.
std::shared_ptr<px::ships::ISanctuaryBuilding> FindSanctuary(const ShipDetailAssets& assets) {
    const auto& ships = assets.ships->Value();
    if (!ships) return nullptr;
    const std::shared_ptr<px::ships::IBuilding>* found = ships->Find(std::string(SanctuaryShipId));
    return found ? std::dynamic_pointer_cast<px::ships::ISanctuaryBuilding>(*found) : nullptr;
}

namespace {

// Matches by pointer, so the upgrade must be the same object that the sanctuary lists, not merely
// one with an equal id.
bool IsSanctuaryUpgrade(const px::ships::ISanctuaryBuilding* sanctuary,
                        const level_upgrades::LevelUpgradePtr& upgrade) {
    if (!sanctuary) return false;
    const auto upgrades = sanctuary->SanctuaryUpgrades();
    return std::ranges::find(upgrades, upgrade) != upgrades.end();
}

void Show(const scene::Ref<ui_kit::TextView>& view, bool shown) {
    if (ui_kit::TextView* live = view.Get()) live->GetNode().SetActive(shown);
}

}  // namespace

// The base takes only the model out of the settings, and the remaining members are then moved into
// settings_. Each cost entry is moved on into its presenter, so settings_.costs holds moved-from
// values afterwards and costs_ is the list to use.
LevelUpgradePresenter::LevelUpgradePresenter(Settings settings)
    : UpgradePresenterBase(std::move(settings.model)), settings_(std::move(settings)) {
    for (auto& cost : settings_.costs) {
        // A cost view that names its own provider keeps it; the others share the panel's.
        if (!cost.presentationProvider) cost.presentationProvider = settings_.assets.presentationProvider;
        costs_.push_back(std::make_unique<inventory::presentation::InventoryItemAmountPresenter>(std::move(cost)));
    }
}

void LevelUpgradePresenter::OnModelChanged(const level_upgrades::LevelUpgradePtr& upgrade) {
    upgrade_ = upgrade;
    const level_upgrades::LevelUpgradeConfig& config = upgrade->Config();
    if (auto* view = settings_.config.Get()) view->Present(&config);
    if (auto* label = settings_.buttonLabel.Get(); label && !config.upgradeButtonFormat.empty()) {
        label->SetFormatString(config.upgradeButtonFormat, 1);
        label->Set(std::string_view(), 0);
    }

    const auto sanctuary = FindSanctuary(settings_.assets);
    // Decided once per model: the layout below does not change until another model is set.
    const bool isSanctuaryUpgrade = IsSanctuaryUpgrade(sanctuary.get(), upgrade);
    if (auto* button = settings_.selectButton.Get()) button->GetNode().SetActive(isSanctuaryUpgrade);
    if (auto* button = settings_.upgradeButton.Get()) {
        button->GetNode().SetActive(!isSanctuaryUpgrade);
        PublishFirstUpgradeAnchor(settings_.assets.firstUpgradeBuyButtonAnchor, settings_.assets.firstUpgradeId,
                                  config.id, &button->GetNode());
    }
    Show(settings_.nameWithLevel, !isSanctuaryUpgrade);
    Show(settings_.name, isSanctuaryUpgrade);
    Show(settings_.currentValue, !isSanctuaryUpgrade);
    if (isSanctuaryUpgrade) {
        ModelSubscriptions() += sanctuary->SelectedLevelUpgrade().Subscribe(
            [this, upgrade](const level_upgrades::LevelUpgradePtr& selected) {
                // The select button is in colour while nothing or another upgrade is chosen, and
                // loses it once this one is. Ids are compared here, not pointers.
                settings_.selectPalette.SetActive(!selected || selected->Config().id != upgrade->Config().id);
            });
        if (auto* button = settings_.selectButton.Get()) {
            // The handler captures both shared pointers by value, because the sanctuary is only a
            // local here and would otherwise be gone by the time of the click.
            ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
                button->OnClick(), *this, [sanctuary, upgrade] { sanctuary->SelectLevelUpgrade(upgrade); });
        }
    } else {
        if (auto* view = settings_.nameWithLevel.Get()) ModelSubscriptions() += view->Set(upgrade->CurrentLevel(), 1);
        if (auto* view = settings_.currentValue.Get()) {
            if (const auto& provider = settings_.assets.statTextProvider->Value()) {
                try {
                    // Only std::out_of_range is handled; any other exception leaves this method
                    // before the unlock flag and the redraw stream are set up.
                    ModelSubscriptions() += view->Set(provider->GetCurrentValueStatText(config.id), 0);
                } catch (const std::out_of_range&) {
                    // A ship that deals no damage has no estimate to show.
                    view->Set(std::string_view(), 0);
                }
            }
        }
    }
    // Subscribed for sanctuary upgrades too, whose buy button was deactivated above.
    if (auto* button = settings_.upgradeButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this,
                                                                                    [this] { OnUpgradeClicked(); });
    }

    // Must precede the provider's replacement, since the old flag may die with the old provider.
    unlocked_ = nullptr;
    // Held while the flag is read, which lives as long as its provider.
    unlockable_ = settings_.assets.unlockableProvider->Value();
    if (const auto& unlockable = unlockable_) {
        unlocked_ = &unlockable->GetIsUnlockable(config.id);
    }
    const auto& inventory = settings_.assets.inventory->Value();
    ModelSubscriptions() += rx::Merge(AsSignal(upgrade->CurrentLevel()), unlocked_ ? AsSignal(*unlocked_) : Never(),
                                      inventory ? inventory->OnAnyItemChanged() : Never())
                                .Pipe(rx::SampleEveryFrame())
                                .Subscribe([this](rx::Unit) { Redraw(); });
    // The stream delivers only at a frame's sampling, so this call fills the panel for the new
    // upgrade right away.
    Redraw();
}

// The price views, palettes and object lists keep their last state, since Redraw does nothing
// without an upgrade.
void LevelUpgradePresenter::OnModelChangedToNull() {
    if (auto* button = settings_.upgradeButton.Get()) {
        PublishFirstUpgradeAnchor(settings_.assets.firstUpgradeBuyButtonAnchor, settings_.assets.firstUpgradeId, {},
                                  &button->GetNode());
    }
    upgrade_ = nullptr;
    unlocked_ = nullptr;
    unlockable_ = nullptr;
    if (auto* view = settings_.config.Get()) view->Present(nullptr);
}

// Reads level, flag and inventory afresh on each call, so several changes within one frame need
// only one pass. A missing unlock flag counts as locked.
void LevelUpgradePresenter::Redraw() {
    if (!upgrade_) return;
    const int32_t level = upgrade_->CurrentLevel().Value();
    const level_upgrades::LevelUpgradeConfig& config = upgrade_->Config();
    const bool top = level >= config.MaxLevel();
    const bool unlocked = unlocked_ && unlocked_->Value();
    SetActive(settings_.lockedObjects, !unlocked);
    SetActive(settings_.unlockedObjects, unlocked);
    // A locked upgrade shows neither of these two lists, whatever its level.
    SetActive(settings_.topLevelObjects, unlocked && top);
    SetActive(settings_.belowTopLevelObjects, unlocked && !top);

    // Counts the cost views in use. With three views and a price of one item it ends at 1, and the
    // last loop clears views 1 and 2; when locked or at the top level it stays 0 and all are
    // cleared.
    size_t filled = 0;
    if (unlocked && !top) {
        const auto cost = upgrade_->GetCostForLevel(level + 1);
        for (const inventory::InventoryItem& item : cost) {
            // Tested before the write, so a price of three items on two views fills both, logs
            // once and stops. Affordability is still judged on the whole price.
            if (filled == costs_.size()) {
                log::Warning("{} costs more items than its panel shows", config.id);
                break;
            }
            costs_[filled++]->Present(item);
        }
        const auto& inventory = settings_.assets.inventory->Value();
        settings_.upgradePalette.SetActive(inventory && inventory->CanAfford(cost));
    } else {
        settings_.upgradePalette.SetActive(false);
    }
    for (size_t i = filled; i < costs_.size(); ++i) costs_[i]->Clear();
    if (!unlocked) {
        if (auto* view = settings_.unlockTier.Get(); view && !config.ascensionTiers.empty()) {
            // The lowest tier is the one named: tiers 3, 1 and 2 give 1. The emptiness test is
            // needed because min_element would return end(), which must not be dereferenced.
            view->Set(*std::ranges::min_element(config.ascensionTiers), 0);
        }
    }
}

// Checks lock and level again from current values, because the panel is redrawn at most once a
// frame and a click can arrive before it has caught up.
void LevelUpgradePresenter::OnUpgradeClicked() {
    if (!upgrade_ || !unlocked_ || !unlocked_->Value()) return;
    if (upgrade_->CurrentLevel().Value() >= upgrade_->Config().MaxLevel()) return;
    // A shortage is reported by the inventory itself.
    if (const auto& controller = settings_.assets.levelController->Value()) {
        controller->TryLevelUpLevelUpgrade(upgrade_->Config().id);
    }
}

}  // namespace px::presentation::ship_detail
