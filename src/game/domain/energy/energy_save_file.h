#pragma once

#include <memory>
#include <string>

#include "common/saving/binary_path_serializer.h"
#include "common/saving/throttled_serializer_to_path.h"
#include "core/rx/subscription.h"
#include "game/domain/energy/energy_save_data.h"
#include "game/domain/energy/energy_save_data_controller.h"

namespace px::energy {

// Energy's own save file beside the game's: read once at start-up, written at the end of every frame in which
// the record changed. Energy has no member in the root save record, so the game's file never carries it.
class EnergySaveFile {
public:
    static constexpr const char* FileName = "energy.save";

    // The record stored in the file; a fresh one (a new player) when there is none. A file that cannot be read or
    // decoded is logged and also gives a fresh record, which replaces it at the first write.
    static std::shared_ptr<EnergySaveData> Load(saving::BinaryPathSerializer& serializer, const std::string& path);

    // Writes the controller's record whenever it announces a change, from its initialisation on. Pending writes
    // are made when this object goes.
    EnergySaveFile(std::shared_ptr<saving::BinaryPathSerializer> serializer, std::string path,
                   std::shared_ptr<EnergySaveData> saveData, const EnergySaveDataController& controller);

private:
    saving::ThrottledSerializerToPath<saving::BinaryPathSerializer> writes_;
    std::string path_;
    std::shared_ptr<EnergySaveData> saveData_;
    rx::Subscription changes_;
};

}  // namespace px::energy
