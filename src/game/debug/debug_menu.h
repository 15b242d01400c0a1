#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/inventory/inventory_item_collection.h"
#include "common/time_provider/time_provider.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/task.h"
#include "engine/app/engine.h"
#include "engine/files/file_system.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/domain/equipment/equipment_controller.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/domain/game_save/game_save_data_controller.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/ships/building.h"
#include "game/domain/talents/talent_collection_controller.h"

namespace px::debug {

// What the menu's level actions would ask of the features to push them on. None is connected in this game: each
// does nothing, and a loop that waits for one to take effect ends instead.
struct DebugHooks {
    std::function<void(ships::IBuilding&, int32_t tiers)> buildingTierUp;
    std::function<void(level_upgrades::ILevelUpgrade&, int32_t levels)> levelUpgradeLevelUp;
    std::function<void(heroes::IBuildingModifierHero&, int32_t stars)> heroStarLevelUp;
    std::function<void(heroes::IBuildingModifierHero&, int32_t levels)> heroLevelUp;
    std::function<void()> onboardingComplete;
    std::function<void(equipment::IEquipmentItemLevelController&, equipment::IEquipmentController&, int32_t levels)>
        equipmentLevelUp;
    std::function<void()> signOut;
};

// Adds items to the player's inventory: an amount of coefficient x 10^exponent, read from two inputs.
class DebugMenuInventory final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<inventory::IInventoryItemCollection>> {
public:
    struct Settings {
        scene::Ref<ui::TextInput> coefficientInputField;
        scene::Ref<ui::TextInput> exponentInputField;
        scene::Ref<ui::TextInput> specificItemIdInputField;
    };
    explicit DebugMenuInventory(Settings settings) : settings_(std::move(settings)) {}

    // Big-number currencies get coefficient x 10^exponent; whole-number ones the truncated coefficient; any other
    // id is std::logic_error.
    void AddItem(std::string_view itemId);
    // The id from its input: hero shards and crafting items get the truncated coefficient, others go to AddItem.
    void AddSpecificItem();

protected:
    bool EnableDependencyInjection() const override { return true; }
    void OnModelChanged(const std::shared_ptr<inventory::IInventoryItemCollection>& inventory) override {
        inventory_ = inventory;
    }
    void OnModelChangedToNull() override { inventory_.reset(); }

private:
    float Coefficient() const;
    int32_t Exponent() const;

    Settings settings_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
};

// Completes levels and pushes every feature towards its maximum through the hooks.
class DebugMenuLevel final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<levels::ILevelController>> {
public:
    struct Settings {
        DebugHooks hooks;
        app::Engine* engine = nullptr;
    };
    explicit DebugMenuLevel(Settings settings) : settings_(std::move(settings)) {}

    void CompleteLevel();
    void UnlockAllBuildings();
    void MaxTierAllBuildings();
    void MaxLevelAllLevelUpgrades();
    void MaxAllHeroes();
    void UnlockAllTalents();
    // Completes the tutorial, builds the Mothership when it is not built (paying its cost with what it adds) and
    // quits.
    void CompleteOnboarding();
    void UnlockAllEquipment();
    void MaxLevelAllEquipment();
    void LevelUpRandomEquipment();
    void Quit();

protected:
    bool EnableDependencyInjection() const override { return true; }
    void OnModelChanged(const std::shared_ptr<levels::ILevelController>& level) override { level_ = level; }
    void OnModelChangedToNull() override { level_.reset(); }
    scene_injection::Injectables GetAdditionalInjectables() override;

private:
    tasks::Task<> MaxAllLevelUpgradesAsync();

    Settings settings_;
    std::shared_ptr<levels::ILevelController> level_;
    dependency_injection::Bound<ships::IBuilding> motherBuilding_;
    dependency_injection::Bound<inventory::IInventoryItemCollection> inventory_;
    dependency_injection::Bound<ships::BuildingsById> allBuildings_;
    dependency_injection::Bound<level_upgrades::UpgradesById> allLevelUpgrades_;
    dependency_injection::Bound<talents::ITalentCollectionController> talentCollectionController_;
    dependency_injection::Bound<heroes::HeroesById> allHeroes_;
    dependency_injection::Bound<equipment::EquipmentById> equipment_;
    dependency_injection::Bound<equipment::IEquipmentItemLevelController> equipmentLevelController_;
};

// Removes the save, its backup, their set-aside copies and the preferences from the data folder, and nothing else.
void DeleteGameFilesIn(files::FileSystem& files, std::string_view dataFolder);

// Shows the frame time, and resets the player.
class DebugMenuSystem final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<game_save::GameSaveDataController>> {
public:
    struct Settings {
        scene::Ref<ui::Label> fpsText;
        app::Engine* engine = nullptr;
        std::shared_ptr<files::FileSystem> files;
        std::string dataFolder;
        std::shared_ptr<Preferences> preferences;
        DebugHooks hooks;
    };
    explicit DebugMenuSystem(Settings settings) : settings_(std::move(settings)) {}

    // "{ms} ms ({fps} fps)" for a smoothed frame time in seconds.
    static std::string FrameTimeText(float deltaTime);

    // Unloads the menu's scene.
    void DisableDebugMenu();
    // Stops every save write, empties the preferences, deletes the game's own files in the data folder (the folder
    // may be any folder: nothing else in it is touched), signs out when asked, and quits.
    void ResetPlayer(bool signOut);
    void Quit();

protected:
    bool EnableDependencyInjection() const override { return true; }
    void OnModelChanged(const std::shared_ptr<game_save::GameSaveDataController>& saves) override { saves_ = saves; }
    void OnModelChangedToNull() override { saves_.reset(); }
    void OnComponentEnabled() override;
    void OnComponentDisabled() override { frames_.Dispose(); }

private:
    void DeleteGameFiles();

    Settings settings_;
    float deltaTime_ = 0;
    std::shared_ptr<game_save::GameSaveDataController> saves_;
    rx::Subscription frames_;
    rx::Subscription quit_;
};

// Shows the clock and changes the engine's time scale.
class DebugMenuTime final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<time_provider::ITimeProvider>> {
public:
    struct Settings {
        scene::Ref<ui::TextInput> debugHoursInput;
        scene::Ref<ui::Button> applyDebugHoursButton;
        scene::Ref<ui::TextInput> debugTimeScaleInput;
        scene::Ref<ui::Button> applyDebugTimeScaleButton;
        scene::Ref<ui::Label> timeTextView;
        app::Engine* engine = nullptr;
    };
    explicit DebugMenuTime(Settings settings) : settings_(std::move(settings)) {}

    void Quit();

protected:
    bool EnableDependencyInjection() const override { return true; }
    void OnModelChanged(const std::shared_ptr<time_provider::ITimeProvider>& time) override;
    void OnModelChangedToNull() override;

private:
    Settings settings_;
    std::shared_ptr<time_provider::ITimeProvider> timeProvider_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::debug
