/*
 * Remembers which file the save being applied came from and moves that file aside when applying it
 * fails. An empty origin_ means that nothing is being applied, which is why both a new attempt and
 * SetAside clear it.
 */
#include "game/bootstrapping/save_start_up_guard.h"

#include <utility>

#include "core/log/log.h"

namespace px::game {

SaveStartUpGuard::SaveStartUpGuard(std::shared_ptr<files::FileSystem> files, game_save::GameSavePaths paths)
    : files_(std::move(files)), paths_(std::move(paths)) {}

void SaveStartUpGuard::BeginAttempt() {
    origin_.clear();
}

void SaveStartUpGuard::BeginApplying(std::string origin) {
    origin_ = std::move(origin);
}

void SaveStartUpGuard::SetAside(std::string_view failure) {
    const std::string aside = game_save::MoveAsideAsDamaged(*files_, origin_);
    // The backup can follow only a failed main save; when the backup itself was the origin, the
    // message names a new game.
    const bool backupNext = origin_ == paths_.save && files_->Exists(paths_.backup);
    log::Error("Save data at {} breaks start-up ({}); moved it aside to {}. Starting again from {}", origin_, failure,
               aside, backupNext ? "the backup" : "a new game");
    origin_.clear();
}

}  // namespace px::game
