#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/bootstrap/start_up_failures.h"
#include "engine/files/file_system.h"
#include "game/domain/game_save/game_save_loader.h"

namespace px::game {

// What start-up knows of the save it applies: the file the attempt's record came from and whether the attempt is
// applying it. A save that decodes can still break start-up (a mission both active and completed, a unique item
// held twice); a retry would meet it again, so the runner has it moved aside and starts again from the backup,
// then from a new game. A new game is never set aside: a failure there is not the save's.
class SaveStartUpGuard final : public bootstrap::IStartUpStoredData {
public:
    SaveStartUpGuard(std::shared_ptr<files::FileSystem> files, game_save::GameSavePaths paths);

    // A new attempt: nothing applied yet.
    void BeginAttempt();
    // The attempt has read its record from `origin` (empty for a new game) and applies it from now on.
    void BeginApplying(std::string origin);
    // Around the steps that wait on the device or outside services, whose failures are not the save's.
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }

    bool IsBeingApplied() const override { return !origin_.empty() && !paused_; }
    void SetAside(std::string_view failure) override;

private:
    std::shared_ptr<files::FileSystem> files_;
    game_save::GameSavePaths paths_;
    std::string origin_;
    bool paused_ = false;
};

}  // namespace px::game
