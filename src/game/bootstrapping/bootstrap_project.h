#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/bootstrap/bootstrapper.h"
#include "common/bootstrap/bootstrapper_asset.h"
#include "common/crafting_rarities/equipment_crafting_item_rarity.h"
#include "engine/app/engine.h"
#include "engine/audio/audio_device.h"
#include "engine/device/haptics.h"
#include "engine/files/file_system.h"
#include "engine/preferences/preferences.h"
#include "game/bootstrapping/bootstrap_project_scenes.h"

namespace px::game {

// The crafting rarities by id, as the inventory and equipment installers read them.
using EquipmentCraftingItemRaritiesById = std::map<std::string, crafting_rarities::EquipmentCraftingItemRarity>;

// The composition root: the game's entry start-up step, run in a fresh container at every attempt. Features are
// built and bound here only, in one fixed order: the order in which types are first bound is the order of the
// initialization passes and of the ticks.
class BootstrapProjectInternal final : public bootstrap::Bootstrapper {
public:
    struct Settings {
        // Must outlive every container the step runs in.
        app::Engine& engine;
        // Where the save file lives.
        std::shared_ptr<files::FileSystem> files;
        // The player's preferences, where the volumes and the haptics switch are kept.
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<audio::AudioDevice> audio;
        std::shared_ptr<device::Haptics> haptics;
        crafting_rarities::EquipmentCraftingItemRarities equipmentCraftingItemRarityConfigs;
    };

    explicit BootstrapProjectInternal(Settings settings);

    std::vector<std::shared_ptr<bootstrap::IBootstrapper>> GetNestedBootstrappers() const override {
        return {bootstrapScenes_};
    }

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    void ApplyApplicationSettings();
    // The services that need nothing else of the game: every later installer may take them from the container.
    void InstallIndependentObjects();

    Settings settings_;
    std::shared_ptr<BootstrapProjectScenes> bootstrapScenes_;
};

// Holds the one composition root; the project runner's entry step.
using BootstrapProject = bootstrap::BootstrapperAssetOf<BootstrapProjectInternal>;

}  // namespace px::game
