#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/bootstrap/start_up_failures.h"
#include "engine/files/file_system.h"
#include "game/domain/game_save/game_save_loader.h"

namespace px::game {

// What start-up knows of the save it applies: the file the attempt's record came from and whether the attempt is
// applying it. The loader refuses the contradictions it can see in the record alone; one that only applying the save
// shows is thrown as a bootstrap::StoredDataContradiction, and the runner then has the file moved aside and starts
// again from the backup, then from a new game. A new game is never set aside: a failure there is not the save's.
class SaveStartUpGuard final : public bootstrap::IStartUpStoredData {
public:
    SaveStartUpGuard(std::shared_ptr<files::FileSystem> files, game_save::GameSavePaths paths);

    // A new attempt: nothing applied yet.
    void BeginAttempt();
    // The attempt has read its record from `origin` (empty for a new game) and applies it from now on.
    void BeginApplying(std::string origin);

    bool IsBeingApplied() const override { return !origin_.empty(); }
    void SetAside(std::string_view failure) override;

private:
    std::shared_ptr<files::FileSystem> files_;
    game_save::GameSavePaths paths_;
    std::string origin_;
};

}  // namespace px::game
