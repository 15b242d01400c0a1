/*
 * Loads the energy record at start-up and afterwards queues a write of it on each change the
 * controller announces. The record passed to the constructor has to be the one the controller
 * fills, since that is the object written.
 */
#include "game/domain/energy/energy_save_file.h"

#include <utility>

#include "core/log/log.h"

namespace px::energy {

std::shared_ptr<EnergySaveData> EnergySaveFile::Load(saving::BinaryPathSerializer& serializer,
                                                     const std::string& path) {
    saving::LoadResult<EnergySaveData> loaded = serializer.DeserializeFrom<EnergySaveData>(path);
    if (loaded.status == saving::LoadStatus::Loaded && loaded.value->energy < 0) {
        // Energy has no backup copy: points that are not a count start anew, as a file that does not decode does.
        log::Warning("The energy record at {} holds {} energy, below zero; energy starts anew", path,
                     loaded.value->energy);
        // An all-zero record is what EnergySystem takes for a new player, so the starting energy
        // is granted again.
        return std::make_shared<EnergySaveData>();
    }
    if (loaded.status == saving::LoadStatus::Loaded) return std::make_shared<EnergySaveData>(*loaded.value);
    // A missing file is normal for a new player and is not logged.
    if (loaded.status != saving::LoadStatus::Missing) {
        log::Warning("The energy record could not be read; energy starts anew: {}", loaded.message);
    }
    return std::make_shared<EnergySaveData>();
}

EnergySaveFile::EnergySaveFile(std::shared_ptr<saving::BinaryPathSerializer> serializer, std::string path,
                               std::shared_ptr<EnergySaveData> saveData, const EnergySaveDataController& controller)
    : writes_(std::move(serializer)), path_(std::move(path)), saveData_(std::move(saveData)) {
    // The callback uses the other members; changes_ is declared last and so is destroyed first.
    changes_ = controller.OnSaveDataChangedAsObservable().Subscribe(
        [this](const rx::Unit&) { writes_.SerializeTo(saveData_, path_); });
}

}  // namespace px::energy
