#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/inventory/inventory_item.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::inventory::presentation {

// What every item presenter is: a component whose model is one item. No item (as on disabling) keeps the last
// one shown.
using ItemPresenterBase = views::ReactiveAssetReferenceComponent<std::optional<InventoryItem>>;

// One item, with a text that can hide itself while it renders empty.
class InventoryItemPresenter final : public ItemPresenterBase {
public:
    struct Settings {
        ModelSettings model;
        InventoryItemAmountPresenter::Settings presenter;
        // When set, textView's node is active exactly while its text is not empty.
        bool hideTextIfEmpty = false;
        scene::Ref<ui_kit::TextView> textView;
    };

    explicit InventoryItemPresenter(Settings settings);

    // An amount without a model.
    void Present(std::string_view typeId, int32_t amount);

protected:
    void OnModelChanged(const std::optional<InventoryItem>& model) override;

private:
    void HandleEmptyText();

    bool hideTextIfEmpty_;
    scene::Ref<ui_kit::TextView> textView_;
    InventoryItemAmountPresenter presenter_;
};

// A needed amount, with the current amount written into argument 1 of currentAmountText (whose format places it).
class InventoryItemAmountRequirementPresenter final : public ItemPresenterBase {
public:
    struct Settings {
        ModelSettings model;
        InventoryItemAmountPresenter::Settings presenter;
        // Its format needs at least two arguments.
        scene::Ref<ui_kit::TextView> currentAmountText;
    };

    explicit InventoryItemAmountRequirementPresenter(Settings settings);

    void Present(std::string_view typeId, float neededAmount, std::string_view currentAmount);

protected:
    void OnModelChanged(const std::optional<InventoryItem>& model) override;

private:
    scene::Ref<ui_kit::TextView> currentAmountText_;
    InventoryItemAmountPresenter presenter_;
};

}  // namespace px::inventory::presentation
