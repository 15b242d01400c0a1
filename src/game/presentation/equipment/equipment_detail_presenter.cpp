/*
 * A level change redraws the panel through UpdateView, which fills the cost slots from the next
 * level's cost. Each slot keeps its own subscription to the held amount, so its count can change
 * without a redraw of the panel. OnCraftClicked does not redraw anything itself: it relies on the
 * Level subscription and adds only the burst and the announcement.
 */
#include "game/presentation/equipment/equipment_detail_presenter.h"

#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>

#include "common/inventory/reward_presentation_data.h"
#include "game/domain/equipment/modifier_description.h"

namespace px::presentation::equipment {

namespace {

using px::equipment::EquipmentConfig;

// Picks the format anew for each held amount: with 5 required, 3 held takes the coloured format
// and 5 held the plain one. The name and the required amount are captured by value because the
// stream outlives this call.
template <typename T>
rx::Observable<std::string> OwnedAgainstRequired(const rx::ReadOnlyProperty<T>& owned, std::string singular,
                                                 T required) {
    return owned.AsObservable().Select([singular = std::move(singular), required](const T& held) {
        const std::string_view format = held < required ? EquipmentDetailPresenter::NotOwnedRequiredResourceFormat
                                                        : EquipmentDetailPresenter::OwnedRequiredResourceFormat;
        return fmt::format(fmt::runtime(format), singular, ui_kit::TextOf(held), ui_kit::TextOf(required));
    });
}

}  // namespace

void CraftingResourcePresenter::Set(std::string sprite, const rx::Observable<std::string>& text) {
    // Drops the previous item's text stream first; otherwise it would go on writing into the same
    // view beside the new one.
    disposables_.Clear();
    if (scene::Node* container = settings_.container.Get()) container->SetActive(true);
    if (ui::Image* icon = settings_.icon.Get()) icon->SetSprite(std::move(sprite));
    if (ui_kit::TextView* view = settings_.text.Get()) disposables_ += view->Set(text, 0);
}

void CraftingResourcePresenter::Clear() {
    disposables_.Clear();
    if (scene::Node* container = settings_.container.Get()) container->SetActive(false);
}

// For AddToMultiplier 0.25 is shown as 25 percent, for Multiply 1.5 as 50 percent. The none case
// returns before the value is used: a zero passed under Multiply would otherwise come out as (0 -
// 1) × 100, minus 100 percent.
std::string StatValueText(const BigDouble& value, processing_pipelines::Mode mode, bool none) {
    using processing_pipelines::Mode;
    const bool percent = mode == Mode::AddToMultiplier || mode == Mode::Multiply;
    if (none) return percent ? "0%" : "0";
    switch (mode) {
        case Mode::AddToMultiplier: return (value * BigDouble(100.0)).ToString() + "%";
        case Mode::Multiply: return ((value - BigDouble::One()) * BigDouble(100.0)).ToString() + "%";
        default: return px::equipment::GeneralNumberText(value);
    }
}

EquipmentDetailPresenter::EquipmentDetailPresenter(Settings settings)
    : EquipmentViewBase(std::move(settings.model)), settings_(std::move(settings)) {
    // The base constructor took only settings.model, so the slot list arrives in settings_ intact.
    // The number of slots is fixed from here on.
    for (const auto& slot : settings_.craftingResourcePresenters) slots_.emplace_back(slot);
}

void EquipmentDetailPresenter::OnModelChanged(const px::equipment::EquipmentPtr& item) {
    item_ = item;
    if (auto* name = settings_.nameText.Get()) name->Set(item->Config().displayName);
    ModelSubscriptions() += item->Level().Subscribe([this](int32_t level) { UpdateView(level); });
    if (auto* button = settings_.craftButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this](rx::Unit) { OnCraftClicked(); });
    }
    if (const auto& levels = settings_.assets.levelController->Value()) {
        ModelSubscriptions() +=
            levels->CanLevelUp(*item).Subscribe([this](bool can) { settings_.craftButtonColorPalette.SetActive(can); });
    }
}

void EquipmentDetailPresenter::OnModelChangedToNull() {
    // Dispose only ends the text streams; unlike Clear, it leaves the slots visible as they stand.
    for (CraftingResourcePresenter& slot : slots_) slot.Dispose();
    item_ = nullptr;
}

void EquipmentDetailPresenter::UpdateView(int32_t level) {
    const EquipmentConfig& config = item_->Config();
    if (auto* icon = settings_.icon.Get()) icon->SetSprite(level > 0 ? config.unlockedIcon : config.lockedIcon);
    if (auto* stat = settings_.statText.Get()) stat->Set(item_->GetStatDescription(level));
    const bool isMax = level >= config.MaxLevel();
    ship_detail::SetActive(settings_.notMaxLevelObjects, !isMax);
    ship_detail::SetActive(settings_.maxLevelObjects, isMax);

    size_t used = 0;
    const auto& inventory = settings_.assets.inventory->Value();
    const auto& provider = settings_.assets.presentationProvider->Value();
    if (!isMax && inventory && provider) {
        // A level's entry holds the cost of reaching it, so an item at level 0 reads entry 1. The
        // isMax check keeps the index from passing MaxLevel.
        const auto& cost = config.levels.at(static_cast<size_t>(level) + 1).levelUpCost;
        for (const inventory::InventoryItem& item : cost.Items()) {
            // Cost items beyond the last slot are not shown.
            if (used >= slots_.size()) break;
            const auto& presentation = provider->GetConfig(item.TypeId());
            if (const auto* stack = item.AsStack<int32_t>()) {
                slots_[used].Set(presentation.sprite,
                                 OwnedAgainstRequired(inventory->GetStackableItemAmount<int32_t>(stack->Id()),
                                                      presentation.singular, stack->Amount()));
            } else if (const auto* big = item.AsStack<BigDouble>()) {
                slots_[used].Set(presentation.sprite,
                                 OwnedAgainstRequired(inventory->GetStackableItemAmount<BigDouble>(big->Id()),
                                                      presentation.singular, big->Amount()));
            } else {
                // Only int32_t and BigDouble stacks can be shown as owned against required;
                // another kind of cost item throws instead of leaving a blank slot.
                throw std::logic_error(
                    "Unsupported inventory item type: " +
                    std::string(item.Value().index() == 0 ? "SimpleInventoryItem" : "StackableInventoryItem<float>"));
            }
            ++used;
        }
    }
    // At the top level, or without an inventory or provider, used is still 0 and every slot is
    // hidden.
    for (size_t index = used; index < slots_.size(); ++index) slots_[index].Clear();
}

void EquipmentDetailPresenter::OnCraftClicked() {
    if (!item_) return;
    const EquipmentConfig& config = item_->Config();
    const int32_t level = item_->Level().Value();
    if (level >= config.MaxLevel()) return;
    const auto& levels = settings_.assets.levelController->Value();
    if (!levels) return;
    // At level 0 this refers to entry 1, but its value is not used below, where the old stat
    // counts as zero. The local level keeps the old number after TryLevelUp, while the new one is
    // read again from the item.
    const auto& beforeModifiers = config.levels.at(static_cast<size_t>(std::max(level, 1))).modifiers;
    if (!levels->TryLevelUp(*item_)) return;
    const auto& afterModifiers = config.levels.at(static_cast<size_t>(item_->Level().Value())).modifiers;
    if (auto* burst = settings_.burst.Get()) burst->Play();
    if (afterModifiers.empty()) return;
    const auto& after = afterModifiers.front();
    // Only the first modifier is announced, and both values are written in the new modifier's
    // mode. With AddToMultiplier, 0.25 before and 0.5 after read as 25 to 50 percent.
    const BigDouble before = level <= 0 || beforeModifiers.empty() ? BigDouble::Zero() : beforeModifiers.front().value;
    const std::string text =
        fmt::format(fmt::runtime(DescriptionOverrideFormat), after.displayName,
                    StatValueText(before, after.mode, level <= 0), StatValueText(after.value, after.mode, false));
    // Queued with the pop-up's controller at once, not in a routine of this panel, which the player may hide with
    // the next tap: the controller keeps the announcement until it is shown.
    if (const auto& popUp = settings_.assets.rewardsPopUp->Value()) {
        popUp->Show(inventory::RewardPresentationData(item_->AsInventoryItem(), std::string(RewardTitleText), text))
            .Forget();
    }
}

}  // namespace px::presentation::equipment
