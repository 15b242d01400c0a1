/*
 * Shows a single stack whose amount type is fixed at compile time, so no type probing is needed.
 * Each stack that arrives as the model clears the amount presenter and is then drawn through it,
 * and the aliases at the end name the three amount types.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item.h"
#include "common/views/reactive_asset_reference_component.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::inventory::presentation {

// One stack. A stack with an empty id shows empty texts; no stack (as on disabling) keeps the last one shown.
template <StackAmount T>
class StackableInventoryItemPresenter final
    : public views::ReactiveAssetReferenceComponent<std::optional<StackableInventoryItem<T>>> {
    using Base = views::ReactiveAssetReferenceComponent<std::optional<StackableInventoryItem<T>>>;

public:
    struct Settings {
        // typename is required because Base depends on T.
        typename Base::ModelSettings model;
        InventoryItemAmountPresenter::Settings presenter;
    };

    explicit StackableInventoryItemPresenter(Settings settings)
        : Base(std::move(settings.model)), presenter_(std::move(settings.presenter)) {}

protected:
    void OnModelChanged(const std::optional<StackableInventoryItem<T>>& model) override {
        if (!model) return;
        // Clearing comes before the id check, which is how an empty id ends with empty texts.
        // Sprite and colours are not reset: going from "coin" to an empty id leaves the coin
        // sprite in place.
        presenter_.Clear();
        // The stack's own id serves as the type id for the format, sprite and colour lookup.
        if (!model->Id().empty()) presenter_.Present(model->Id(), model->Amount());
    }

private:
    InventoryItemAmountPresenter presenter_;
};

using BigNumberStackableInventoryItemPresenter = StackableInventoryItemPresenter<BigDouble>;
using FloatStackableInventoryItemPresenter = StackableInventoryItemPresenter<float>;
using IntStackableInventoryItemPresenter = StackableInventoryItemPresenter<int32_t>;

}  // namespace px::inventory::presentation
