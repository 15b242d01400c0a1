/*
 * Keeps the energy state in a file of its own, apart from the main save. The record is loaded
 * first, then InstallEnergy starts the energy system from it and binds the save controller and the
 * save file around that same record.
 */
#include <memory>
#include <string>
#include <utility>

#include "common/saving/binary_path_serializer.h"
#include "common/time_provider/time_provider.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/energy/energy_config.h"
#include "game/domain/energy/energy_save_data_controller.h"
#include "game/domain/energy/energy_save_file.h"
#include "game/domain/energy/energy_system.h"

namespace px::game {

namespace {

// Loading and saving both build their path here, so they can't drift apart.
std::string EnergySavePath(const std::string& dataFolder) {
    return dataFolder + "/" + energy::EnergySaveFile::FileName;
}

}  // namespace

// Makes a serializer of its own instead of asking the container, so loading needs no binding to be
// in place.
std::shared_ptr<energy::EnergySaveData> BootstrapProjectInternal::LoadEnergySaveData() const {
    saving::BinaryPathSerializer serializer(settings_.files);
    return energy::EnergySaveFile::Load(serializer, EnergySavePath(settings_.dataFolder));
}

void BootstrapProjectInternal::InstallEnergy(std::shared_ptr<energy::EnergySaveData> saveData) {
    const energy::EnergyConfig config = *Get<energy::EnergyConfig>();
    const auto energySystem = Bind<energy::IEnergySystem>(
        std::make_shared<energy::EnergySystem>(config, Get<time_provider::ITimeProvider>(), saveData->energy,
                                               saveData->lastEnergyRefillTime, saveData->infiniteEnergyEndTime));
    const auto controller = Bind<energy::EnergySaveDataController>(
        std::make_shared<energy::EnergySaveDataController>(saveData, energySystem));
    // The record is moved in this last step because the system and the controller above still had
    // to read it.
    Bind<energy::EnergySaveFile>(std::make_shared<energy::EnergySaveFile>(
        Get<saving::BinaryPathSerializer>(), EnergySavePath(settings_.dataFolder), std::move(saveData), *controller));
}

}  // namespace px::game
