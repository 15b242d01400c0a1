#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/flying_icons/flying_icons_consumer.h"
#include "common/inventory/inventory_item.h"
#include "common/reactive_assets/reactive_asset.h"
#include "engine/math/rect.h"

namespace px::flying_icons {

// Where every presenter sends earned items to fly to their counters: each burst goes to the consumer that
// registered last for its key, usually an item type id. A burst's source is where it starts, in window pixels
// from the top left, so that a reward from the world and one from a pop-up start where the player sees them.
class IFlyingIconsController {
public:
    virtual ~IFlyingIconsController() = default;

    // Dropped silently when nobody is registered for the key.
    virtual void Show(Vec2 source, const std::string& key, int32_t amount, const FlyingIcon& icon) = 0;
    // The key is the item's type id and the amount its worth (FlyingAmountOf) unless given.
    virtual void Show(Vec2 source, const inventory::InventoryItem& item, const std::optional<std::string>& overrideKey,
                      std::optional<int32_t> overrideAmount) = 0;
    // The consumer must be removed before it dies. The same consumer may be added twice.
    virtual void AddConsumer(const std::string& key, IFlyingIconsConsumer& consumer) = 0;
    // Removes its first registration for the key; nothing when there is none.
    virtual void RemoveConsumer(const std::string& key, IFlyingIconsConsumer& consumer) = 0;

    void Show(Vec2 source, const inventory::InventoryItem& item) { Show(source, item, std::nullopt, std::nullopt); }
    void Show(Vec2 source, std::span<const inventory::InventoryItem> items) {
        for (const inventory::InventoryItem& item : items) Show(source, item);
    }
    template <inventory::StackAmount T>
    void ShowInventoryItem(Vec2 source, std::string itemId, T amount) {
        Show(source, inventory::InventoryItem(inventory::StackableInventoryItem<T>(std::move(itemId), amount)));
    }
};

class FlyingIconsController final : public IFlyingIconsController {
public:
    explicit FlyingIconsController(ItemIconLookup icons) : icons_(std::move(icons)) {}

    using IFlyingIconsController::Show;
    void Show(Vec2 source, const std::string& key, int32_t amount, const FlyingIcon& icon) override;
    void Show(Vec2 source, const inventory::InventoryItem& item, const std::optional<std::string>& overrideKey,
              std::optional<int32_t> overrideAmount) override;
    void AddConsumer(const std::string& key, IFlyingIconsConsumer& consumer) override;
    void RemoveConsumer(const std::string& key, IFlyingIconsConsumer& consumer) override;

private:
    std::map<std::string, std::vector<IFlyingIconsConsumer*>, std::less<>> consumerStacks_;
    ItemIconLookup icons_;
};

using FlyingIconsControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IFlyingIconsController>>;

}  // namespace px::flying_icons
