/*
 * Assembles the player inventory: display data for the items, the restored contents, and a chain
 * of decorators around the plain collection. The outermost decorator is what gets bound, so calls
 * through the container enter the chain from there. The save controller and the first-session
 * items are then attached to that same object. The scene loaders, the configs and the overlay text
 * must be bound before, and the save must be loaded.
 */
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/crafting_rarities/random_crafting_item_draw.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/insufficient_amount_decorator.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_config.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/inventory/inventory_save_data.h"
#include "common/inventory/random_crafting_item_decorator.h"
#include "common/inventory/rewards_pop_up_controller.h"
#include "common/inventory/rewards_pop_up_scene.h"
#include "common/inventory/sequential_reward_presenter_decorator.h"
#include "common/inventory/sequential_rewards_pop_up_controller.h"
#include "common/inventory/starting_inventory_config.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/scene_management/scene_loader.h"
#include "core/text/culture.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/equipment/equipment_config.h"
#include "game/domain/heroes/building_modifier_hero_config.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/ids/scene_ids.h"

namespace px::game {

namespace {

constexpr std::string_view InsufficientAmountFormat = "Not enough {0}";

// A reward pop-up opens and closes its scene through the scene's loader.
class LoaderRewardsPopUpScene final : public inventory::IRewardsPopUpScene {
public:
    explicit LoaderRewardsPopUpScene(std::shared_ptr<scene_management::ISceneLoader> loader)
        : loader_(std::move(loader)) {}

    // Passes on the reference that the loader's scene returns, so the name is valid no longer than
    // the string held there.
    const std::string& SceneName() const override { return loader_->Scene()->SceneName(); }
    void Load() override { loader_->Load(); }
    void Unload() override { loader_->Unload(); }

private:
    // Shared ownership keeps the loader usable for as long as a pop-up controller holds this
    // scene.
    std::shared_ptr<scene_management::ISceneLoader> loader_;
};

}  // namespace

void BootstrapProjectInternal::InstallInventory() {
    using namespace inventory;

    std::vector<InventoryItemPresentationConfig> presentations;
    // Presentations come from three sources: the configs bound for plain items, the equipment
    // configs, and the shards of the heroes. The latter two reuse the name and icon of their own
    // config, so content needs no second entry for them.
    for (const auto& config : GetAll<InventoryItemPresentationConfig>().ToVector()) presentations.push_back(*config);
    const auto heroConfigs = GetAllWithId<std::string, heroes::BuildingModifierHeroConfig>();
    InventoryItemPresentationConfig::Builder builder;
    for (const equipment::EquipmentConfig& config : *Get<equipment::EquipmentConfigCollection>()) {
        presentations.push_back(builder.SetTypeId(config.id)
                                    .SetSingular(config.displayName)
                                    .SetPlural(config.displayName)
                                    .SetSprite(config.unlockedIcon)
                                    .SetPrimaryPresentationColor(config.primaryPresentationColor)
                                    .Build());
    }
    std::vector<std::string> heroIds;
    for (const auto& [id, config] : heroConfigs) {
        heroIds.push_back(config->id);
        // The entry belongs to the hero's shards and is keyed by the shard id, while the name and
        // sprite are those of the hero.
        presentations.push_back(builder.SetTypeId(ids::ItemIds::Heroes::GetShardId(config->id))
                                    .SetSingular(config->displayName)
                                    .SetPlural(config->displayName)
                                    .SetSprite(config->unlockedIcon)
                                    .Build());
    }
    // The provider gets a span over a local vector that ends with this method. It must take what
    // it needs while it is constructed and not keep the span.
    const auto presentationProvider =
        Bind<IInventoryItemPresentationProvider>(std::make_shared<InventoryItemPresentationProvider>(
            std::span<const InventoryItemPresentationConfig>(presentations), text::Culture::Current()));

    const InventorySaveData& saved = *saveData_->inventorySaveData;
    // The hero ids gathered above take part in the restore, so the loop over the hero configs has
    // to run first.
    const std::vector<InventoryItem> items = RestorePlayerInventoryItems(saved, heroIds);

    Bind<IRewardsPopUpController>(std::make_shared<RewardsPopUpController>(
        std::make_shared<LoaderRewardsPopUpScene>(
            Get<scene_management::ISceneLoader>(BindingKey(ids::SceneIds::PopUps::RewardsPopUp))),
        CrashReporter()));
    const auto sequentialRewards = Bind<ISequentialRewardsPopUpController>(
        std::make_shared<SequentialRewardsPopUpController>(std::make_shared<LoaderRewardsPopUpScene>(
            Get<scene_management::ISceneLoader>(BindingKey(ids::SceneIds::PopUps::SequentialRewardsPopUp)))));

    // From here on, each wrap replaces the variable with a new outer layer. Read from the outside,
    // the finished chain is insufficient amount, random crafting item, sequential reward
    // presenter, plain collection. Moving a block changes which layer sees a call first.
    std::shared_ptr<IInventoryItemCollection> inventory = std::make_shared<InventoryItemCollection>(items);
    std::unordered_set<std::string> equipmentIds;
    for (const equipment::EquipmentConfig& config : *Get<equipment::EquipmentConfigCollection>()) {
        equipmentIds.insert(config.id);
    }
    inventory = std::make_shared<SequentialRewardPresenterInventoryDecorator>(std::move(inventory), sequentialRewards,
                                                                              std::move(equipmentIds));
    auto statProperties = std::make_shared<crafting_rarities::StatPropertiesById>();
    for (const auto& [id, property] : *Get<StatPropertiesById>()) statProperties->emplace(id, property);
    auto rarities = std::make_shared<crafting_rarities::EquipmentCraftingItemRarities>(
        settings_.equipmentCraftingItemRarityConfigs);
    // The old pointer is moved into the decorator and the variable is refilled by the same
    // statement, so it is never read while empty.
    inventory = std::make_shared<RandomEquipmentCraftingItemInventoryDecorator>(
        std::move(inventory), std::move(statProperties), std::move(rarities));
    const auto overlayText = Get<overlay_text::IOverlayTextController>();
    // The callback holds its own shared pointer to the overlay text, because it can run long after
    // this method has ended.
    inventory = std::make_shared<InventoryItemCollectionInsufficientAmountDecorator>(
        std::move(inventory), [overlayText](const std::string& text) { overlayText->Add(text); }, presentationProvider,
        std::string(InsufficientAmountFormat));
    Bind<IInventoryItemCollection>(inventory);

    Bind<InventorySaveDataController>(
        std::make_shared<InventorySaveDataController>(saveData_->inventorySaveData, inventory));

    // A saved session count of 0 marks the first session, and 1 or more skips the grant. The count
    // is just read here, so the items are added on each start for which it is still 0. They go
    // through the full decorator chain, after the save controller has been created.
    if (saveData_->metaSaveData->sessionCount == 0) {
        inventory->Add(Get<StartingInventoryConfig>()->startingInventory.Items());
    }

    Bind<flying_icons::IFlyingIconsController>(
        std::make_shared<flying_icons::FlyingIconsController>([presentationProvider](const InventoryItem& item, int) {
            // An item without a presentation makes the lookup throw out_of_range. It then gets an
            // empty icon, so a missing sprite doesn't break the reward flow; other exceptions
            // still pass through.
            try {
                return flying_icons::FlyingIcon{.sprite = presentationProvider->GetSprite(item)};
            } catch (const std::out_of_range&) {
                return flying_icons::FlyingIcon{};
            }
        }));
}

}  // namespace px::game
