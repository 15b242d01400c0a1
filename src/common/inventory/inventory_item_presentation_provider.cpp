/*
 * Turns an item type, a template and an amount into display text. The provider looks up the type's
 * configuration, a RenderItemText overload clamps and writes the amount for its number type, and
 * one shared step fills the placeholders. Whether the name is singular is decided from the amount
 * as given, not from the text shown.
 */
#include "common/inventory/inventory_item_presentation_provider.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <variant>

#include "core/math/float_to_int.h"
#include "core/text/number_format.h"

namespace px::inventory {

namespace {

// The search resumes after the inserted text, so a replacement that contains its own placeholder
// cannot loop forever. The placeholder must not be empty.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view replacement) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size())) {
        text.replace(at, placeholder.size(), replacement);
    }
}

std::string Fill(const InventoryItemPresentationConfig& config, std::string_view format, std::string_view amountText,
                 bool singular) {
    std::string text(format);
    // The order of the passes matters. A name containing "{sprite}" still gets the tag, while
    // "{amount}" inside a name stays as written, because that pass is already over.
    ReplaceAll(text, "{amount}", config.displayAmount ? amountText : std::string_view());
    ReplaceAll(text, "{name}", singular ? config.singular : config.plural);
    ReplaceAll(text, "{description}", config.description);
    ReplaceAll(text, "{sprite}", config.textSpriteTag);
    return text;
}

}  // namespace

std::string AbbreviatedAmount(int32_t amount, const text::Culture& culture) {
    // Amounts below 10000 are written whole, and that includes large negative ones: -25000 stays
    // "-25000". From there on 10000 gives "10k" and 12345 becomes 12.345, then "12.3k".
    if (amount < 10000) return std::to_string(amount);
    return text::FormatNumber(static_cast<double>(amount) / 1000.0, "0.#", culture) + "k";
}

std::string RenderItemText(const InventoryItemPresentationConfig& config, std::string_view format, int32_t amount,
                           const text::Culture& culture) {
    // With clamping on, -3 is written as "0" and takes the plural name.
    const int32_t shown = config.doNotPresentNegativeAmount && amount < 0 ? 0 : amount;
    return Fill(config, format, config.displayAmount ? AbbreviatedAmount(shown, culture) : std::string(), amount == 1);
}

std::string RenderItemText(const InventoryItemPresentationConfig& config, std::string_view format, float amount,
                           const text::Culture& culture) {
    // A NaN amount shows as 0 when clamping, as the comparison below fails for it.
    const float shown = config.doNotPresentNegativeAmount && !(amount > 0.0f) ? 0.0f : amount;
    // Only the written number is rounded down; the name compares the exact amount. So 1.5 reads
    // "1" with the plural name, and an unclamped -0.5 reads "-1".
    return Fill(config, format,
                config.displayAmount ? AbbreviatedAmount(math::FloorToInt(shown), culture) : std::string(),
                amount == 1.0f);
}

std::string RenderItemText(const InventoryItemPresentationConfig& config, std::string_view format,
                           const BigDouble& amount, const text::Culture& culture) {
    const BigDouble shown = config.doNotPresentNegativeAmount ? BigDouble::Max(BigDouble::Zero(), amount) : amount;
    return Fill(config, format, config.displayAmount ? ToInventoryItemString(shown, culture) : std::string(),
                amount == BigDouble(1));
}

// The amount's type picks the overload at compile time. That overload is virtual, so the concrete
// provider does the lookup and the throwing for an unknown type.
std::string IInventoryItemPresentationProvider::Present(const InventoryItem& item, std::string_view format) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using Item = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Item, SimpleInventoryItem>) {
                return Present(value.TypeId(), format, int32_t{1});
            } else {
                return Present(value.TypeId(), format, value.Amount());
            }
        },
        item.Value());
}

InventoryItemPresentationProvider::InventoryItemPresentationProvider(
    std::span<const InventoryItemPresentationConfig> configs, text::Culture culture)
    : culture_(std::move(culture)) {
    for (const InventoryItemPresentationConfig& config : configs) {
        if (config.typeId.empty()) throw std::invalid_argument("An item presentation has no type id");
        // try_emplace leaves an existing entry alone and reports false, which is how a repeated
        // type id is noticed.
        if (!configs_.try_emplace(config.typeId, config).second) {
            throw std::invalid_argument("Two item presentations for the type " + config.typeId);
        }
    }
}

// The map does not change after construction, so the returned reference stays valid as long as the
// provider lives. The map is keyed by std::string, hence the temporary for the lookup.
const InventoryItemPresentationConfig& InventoryItemPresentationProvider::GetConfig(std::string_view typeId) const {
    const auto found = configs_.find(std::string(typeId));
    if (found == configs_.end()) throw std::out_of_range("No item presentation for the type " + std::string(typeId));
    return found->second;
}

std::string InventoryItemPresentationProvider::Present(std::string_view typeId, std::string_view format,
                                                       int32_t amount) const {
    return RenderItemText(GetConfig(typeId), format, amount, culture_);
}

std::string InventoryItemPresentationProvider::Present(std::string_view typeId, std::string_view format,
                                                       float amount) const {
    return RenderItemText(GetConfig(typeId), format, amount, culture_);
}

std::string InventoryItemPresentationProvider::Present(std::string_view typeId, std::string_view format,
                                                       const BigDouble& amount) const {
    return RenderItemText(GetConfig(typeId), format, amount, culture_);
}

}  // namespace px::inventory
