/*
 * Stores callbacks and task factories in a grid that grows on demand, and walks it position by
 * position. Inserting and counting both go through FillLists, which creates the position asked
 * for. Run leaves the grid filled, so Reset has to come before the sequence is built anew.
 */
#include "common/action_sequences/action_sequence.h"

#include <stdexcept>
#include <utility>

#include "core/tasks/when.h"

namespace px::action_sequences {

// The reference holds only until the grid next grows, as resizing may move the slots.
ActionSequence::Slot& ActionSequence::FillLists(int index, int subIndex) {
    if (index < 0 || subIndex < 0) throw std::out_of_range("an action sequence position is negative");
    if (std::cmp_greater_equal(index, steps_.size())) steps_.resize(static_cast<size_t>(index) + 1);
    auto& step = steps_[static_cast<size_t>(index)];
    if (std::cmp_greater_equal(subIndex, step.size())) step.resize(static_cast<size_t>(subIndex) + 1);
    return step[static_cast<size_t>(subIndex)];
}

int ActionSequence::Count(int index) {
    FillLists(index, 0);
    const auto& step = steps_[static_cast<size_t>(index)];
    // Searches from the back, so gaps count: with tasks at sub-steps 0 and 2 the result is 3,
    // Chain inserts at 3 and Group at 2.
    for (size_t sub = step.size(); sub > 0; --sub) {
        if (!step[sub - 1].tasks.empty()) return static_cast<int>(sub);
    }
    return 0;
}

ActionSequence& ActionSequence::Insert(int index, int subIndex, TaskFactory task) {
    FillLists(index, subIndex).tasks.push_back(std::move(task));
    return *this;
}

ActionSequence& ActionSequence::InsertCallback(int index, int subIndex, Callback action) {
    FillLists(index, subIndex).actions.push_back(std::move(action));
    return *this;
}

tasks::Task<> ActionSequence::Run() {
    for (size_t step = 0; step < steps_.size(); ++step) {
        for (size_t sub = 0; sub < steps_[step].size(); ++sub) {
            // By index and by copy: work may add to this very position while it runs.
            for (size_t i = 0; i < steps_[step][sub].actions.size(); ++i) {
                // An insert made by the running callback may reallocate the list and destroy the
                // stored function, hence the copy.
                const Callback action = steps_[step][sub].actions[i];
                action();
            }
            std::vector<tasks::Task<>> tasksToRun;
            for (size_t i = 0; i < steps_[step][sub].tasks.size(); ++i) {
                const TaskFactory task = steps_[step][sub].tasks[i];
                tasksToRun.push_back(task());
            }
            // Factories added to this position during the wait are not run, since the walk then
            // moves on.
            if (!tasksToRun.empty()) co_await tasks::WhenAll(tasksToRun);
        }
    }
}

void ActionSequence::Reset() {
    for (auto& step : steps_) {
        for (Slot& position : step) {
            position.tasks.clear();
            position.actions.clear();
        }
    }
}

}  // namespace px::action_sequences
