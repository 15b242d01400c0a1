#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_presentation_config.h"
#include "core/rx/observable.h"
#include "core/text/culture.h"

namespace px::inventory {

// The text of a template for an amount of an item type. "{amount}" becomes the amount (empty when the
// configuration hides it; 0 for a negative amount when it asks so), then "{name}" the singular name for exactly 1
// (tested before any clamping) and the plural otherwise, then "{description}", then "{sprite}" the text sprite
// tag, each over the text made so far. Int and float amounts are abbreviated (below 10000 the whole number, a
// float rounded down; from 10000 on thousands with at most one decimal and "k"), big numbers written as inventory
// amounts, both with the culture's separators.
std::string RenderItemText(const InventoryItemPresentationConfig& config, std::string_view format, int32_t amount,
                           const text::Culture& culture);
std::string RenderItemText(const InventoryItemPresentationConfig& config, std::string_view format, float amount,
                           const text::Culture& culture);
std::string RenderItemText(const InventoryItemPresentationConfig& config, std::string_view format,
                           const BigDouble& amount, const text::Culture& culture);

// "12.3k": the abbreviated form of a whole amount.
std::string AbbreviatedAmount(int32_t amount, const text::Culture& culture);

// How every item type looks and how its amounts are written. Main thread only.
class IInventoryItemPresentationProvider {
public:
    virtual ~IInventoryItemPresentationProvider() = default;

    // Throws std::out_of_range for a type id without a configuration; so does everything below that takes one.
    virtual const InventoryItemPresentationConfig& GetConfig(std::string_view typeId) const = 0;
    const InventoryItemPresentationConfig& GetConfig(const InventoryItem& item) const {
        return GetConfig(item.TypeId());
    }
    // The name of the type's art.
    const std::string& GetSprite(std::string_view typeId) const { return GetConfig(typeId).sprite; }
    const std::string& GetSprite(const InventoryItem& item) const { return GetSprite(item.TypeId()); }

    // RenderItemText with the type's configuration and the culture start-up installed.
    virtual std::string Present(std::string_view typeId, std::string_view format, int32_t amount) const = 0;
    virtual std::string Present(std::string_view typeId, std::string_view format, float amount) const = 0;
    virtual std::string Present(std::string_view typeId, std::string_view format, const BigDouble& amount) const = 0;
    // A stack with its amount; a unique item as an amount of 1, so with its singular name.
    std::string Present(const InventoryItem& item, std::string_view format) const;
    // The text for every amount of the stream (a property's current one at once); the configuration is looked up
    // here, so a missing one throws before anything is subscribed.
    template <StackAmount T>
    rx::Observable<std::string> PresentEach(std::string_view typeId, std::string_view format,
                                            const rx::Observable<T>& amounts) const {
        return amounts.Select([config = GetConfig(typeId), format = std::string(format), culture = Culture()](
                                  const T& amount) { return RenderItemText(config, format, amount, culture); });
    }

protected:
    virtual const text::Culture& Culture() const = 0;
};

// The configurations by type id, fixed at construction.
class InventoryItemPresentationProvider final : public IInventoryItemPresentationProvider {
public:
    // Throws std::invalid_argument for a configuration without a type id or a type id given twice.
    explicit InventoryItemPresentationProvider(std::span<const InventoryItemPresentationConfig> configs,
                                               text::Culture culture = text::Culture::Invariant());

    const InventoryItemPresentationConfig& GetConfig(std::string_view typeId) const override;
    std::string Present(std::string_view typeId, std::string_view format, int32_t amount) const override;
    std::string Present(std::string_view typeId, std::string_view format, float amount) const override;
    std::string Present(std::string_view typeId, std::string_view format, const BigDouble& amount) const override;
    using IInventoryItemPresentationProvider::Present;

protected:
    const text::Culture& Culture() const override { return culture_; }

private:
    std::unordered_map<std::string, InventoryItemPresentationConfig> configs_;
    text::Culture culture_;
};

// The slot through which presenters reach the provider.
using InventoryItemPresentationProviderReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IInventoryItemPresentationProvider>>;

}  // namespace px::inventory
