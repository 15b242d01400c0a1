/*
 * Builds sequences under string keys and launches them in passes, one pass per turn of a loop
 * bound to a frame point. Get and GetNested fill two maps; a pass takes the first, clears both and
 * starts a run for each top-level sequence, while nested ones are run by their parents. Finished
 * sequences are emptied and return to a shared pool.
 */
#include "common/action_sequences/action_sequence_manager.h"

#include <utility>

#include <fmt/format.h>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::action_sequences {

ActionSequenceManager::ActionSequenceManager(tasks::FramePoint playerLoopTiming)
    : playerLoopTiming_(playerLoopTiming),
      isAnySequenceRunning_(runningSequenceCount_.Select([](int count) { return count > 0; })) {}

std::shared_ptr<ActionSequence> ActionSequenceManager::GetPooled() {
    if (pool_.empty()) return std::make_shared<ActionSequence>();
    auto sequence = std::move(pool_.back());
    pool_.pop_back();
    return sequence;
}

IActionSequence& ActionSequenceManager::Get(std::string_view key) {
    const std::string name(key);
    if (auto* found = actionSequencesBeingBuilt_.Find(name)) return **found;
    // Counted when handed out, not when started, so the running flag already holds while the
    // sequence is being built. Run takes the count back.
    runningSequenceCount_.Set(runningSequenceCount_.Value() + 1);
    return *actionSequencesBeingBuilt_.InsertOrAssign(name, GetPooled());
}

// Creates the parent too if its key is new. The nested sequence is not counted itself, because its
// parent's run waits for it.
IActionSequence& ActionSequenceManager::GetNested(std::string_view id, std::string_view parentId, int index) {
    IActionSequence& parent = Get(parentId);
    const std::string key = fmt::format("{}_{}_{}", id, parentId, index);
    if (auto* found = nestedActionSequencesBeingBuilt_.Find(key)) return **found;
    auto nested = GetPooled();
    // The factory shares ownership of the nested sequence, which must outlive the clearing of the
    // map at the pass.
    Group(parent, index, [this, nested] { return RunNested(nested); });
    return *nestedActionSequencesBeingBuilt_.InsertOrAssign(key, std::move(nested));
}

void ActionSequenceManager::Initialize() {
    cancellation_ = tasks::CancellationSource();
    scope_.Start(&ActionSequenceManager::Passes, this, cancellation_.Token()).Forget();
}

tasks::Task<> ActionSequenceManager::Passes(tasks::CancellationToken token) {
    while (!token.IsCancelled()) {
        co_await tasks::Yield(playerLoopTiming_, token);
        // Emptied before anything starts, so a Get made by running work opens a new sequence for
        // the next pass.
        auto built = std::move(actionSequencesBeingBuilt_);
        actionSequencesBeingBuilt_.Clear();
        nestedActionSequencesBeingBuilt_.Clear();
        for (auto& [key, sequence] : built) scope_.Start(&ActionSequenceManager::Run, this, sequence).Forget();
    }
}

tasks::Task<> ActionSequenceManager::Run(std::shared_ptr<ActionSequence> sequence) {
    bool failed = false;
    try {
        co_await sequence->Run();
    } catch (...) {
        // A failed sequence is left half run; it is not reused.
        log::CurrentException("running an action sequence");
        failed = true;
    }
    if (!failed) {
        sequence->Reset();
        pool_.push_back(std::move(sequence));
    }
    // Lowered after a failure as well, or the running flag would stay true.
    runningSequenceCount_.Set(runningSequenceCount_.Value() - 1);
}

tasks::Task<> ActionSequenceManager::RunNested(std::shared_ptr<ActionSequence> sequence) {
    // An error skips the pooling and reaches Run through the parent, where it is logged.
    co_await sequence->Run();
    sequence->Reset();
    pool_.push_back(std::move(sequence));
}

}  // namespace px::action_sequences
