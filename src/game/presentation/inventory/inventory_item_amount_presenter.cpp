/*
 * Turns an item into texts, sprites and colours on the configured views. The InventoryItem
 * overload finds the stack's amount type and forwards to the templates in the header, which fetch
 * the provider, write the texts and finish in PresentLook. View references that are empty are
 * skipped, so a scene may leave slots unfilled.
 */
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

#include <stdexcept>

namespace px::inventory::presentation {
namespace {

using Graphics = std::vector<scene::Ref<ui::Graphic>>;
using Overrides = std::vector<InventoryItemAmountPresenter::ColorOverride>;

void Paint(const Graphics& graphics, Color color) {
    for (const auto& graphic : graphics) {
        if (graphic) graphic->SetColor(color);
    }
}

// The first entry for the type wins; without one the graphics keep the colour they already have.
void ApplyOverride(const Overrides& overrides, const Graphics& graphics, std::string_view typeId) {
    for (const auto& colorOverride : overrides) {
        if (colorOverride.typeId == typeId) {
            Paint(graphics, colorOverride.color);
            return;
        }
    }
}

}  // namespace

// With one override for "a", type "a" gets that override's format and type "b" gets the general
// one. The reference points into this Text and is valid only as long as it is.
const std::string& InventoryItemAmountPresenter::Text::GetFormatForType(std::string_view typeId) const {
    if (typeId.empty()) return format;
    for (const auto& formatOverride : overrides) {
        if (formatOverride.typeId == typeId) return formatOverride.format;
    }
    return format;
}

void InventoryItemAmountPresenter::Present(const InventoryItem& item) {
    if (const auto* stack = item.AsStack<int32_t>()) return Present(*stack);
    if (const auto* stack = item.AsStack<float>()) return Present(*stack);
    if (const auto* stack = item.AsStack<BigDouble>()) return Present(*stack);
    // The braces fix the amount type to int32_t, which selects the fixed-amount template.
    Present(item.TypeId(), int32_t{1});
}

void InventoryItemAmountPresenter::Clear() {
    // Subscriptions end first, so a late amount cannot refill a text that was just emptied.
    modelSubscriptions_.Clear();
    for (const Text& text : settings_.texts) {
        if (text.textView) text.textView->Set("");
    }
}

// Present calls this after ending the old subscriptions, so when it throws the previous texts stay
// on screen but no longer update.
std::shared_ptr<IInventoryItemPresentationProvider> InventoryItemAmountPresenter::Provider() const {
    auto provider = settings_.presentationProvider ? settings_.presentationProvider.Value() : nullptr;
    if (!provider) throw std::logic_error("An inventory item amount presenter has no presentation provider");
    return provider;
}

void InventoryItemAmountPresenter::PresentLook(const IInventoryItemPresentationProvider& provider,
                                               std::string_view typeId) {
    const InventoryItemPresentationConfig& config = provider.GetConfig(typeId);
    for (const auto& image : settings_.images) {
        if (image) image->SetSprite(config.sprite);
    }
    Paint(settings_.primaryColorImages, config.primaryPresentationColor);
    Paint(settings_.secondaryColorImages, config.secondaryPresentationColor);
    // Overrides are painted over the configuration's colours; in the other order they would be
    // lost.
    ApplyOverride(settings_.primaryColorOverrides, settings_.primaryColorImages, typeId);
    ApplyOverride(settings_.secondaryColorOverrides, settings_.secondaryColorImages, typeId);
}

}  // namespace px::inventory::presentation
