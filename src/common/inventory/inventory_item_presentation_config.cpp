/*
 * Collects the fields of one item type's presentation through chained setters, each changing the
 * same held configuration, until Build hands it over. Nothing is checked here: a configuration
 * without a type id is built as it is and rejected later by the provider's constructor.
 */
#include "common/inventory/inventory_item_presentation_config.h"

#include <utility>

namespace px::inventory {

using Builder = InventoryItemPresentationConfig::Builder;

Builder& Builder::SetTypeId(std::string value) {
    config_.typeId = std::move(value);
    return *this;
}
Builder& Builder::SetSingular(std::string value) {
    config_.singular = std::move(value);
    return *this;
}
Builder& Builder::SetPlural(std::string value) {
    config_.plural = std::move(value);
    return *this;
}
Builder& Builder::SetDescription(std::string value) {
    config_.description = std::move(value);
    return *this;
}
Builder& Builder::SetTextSpriteTag(std::string value) {
    config_.textSpriteTag = std::move(value);
    return *this;
}
Builder& Builder::SetSprite(std::string value) {
    config_.sprite = std::move(value);
    return *this;
}
Builder& Builder::SetDoNotPresentNegativeAmount(bool value) {
    config_.doNotPresentNegativeAmount = value;
    return *this;
}
Builder& Builder::SetPrimaryPresentationColor(Color value) {
    config_.primaryPresentationColor = value;
    return *this;
}
Builder& Builder::SetSecondaryPresentationColor(Color value) {
    config_.secondaryPresentationColor = value;
    return *this;
}
Builder& Builder::SetDisplayAmount(bool value) {
    config_.displayAmount = value;
    return *this;
}

// The exchange moves the finished configuration out and puts a default one in its place, so flags
// return to their defaults too: after SetDisplayAmount(false) and Build, the next configuration
// shows its amount again.
InventoryItemPresentationConfig Builder::Build() {
    return std::exchange(config_, InventoryItemPresentationConfig());
}

}  // namespace px::inventory
