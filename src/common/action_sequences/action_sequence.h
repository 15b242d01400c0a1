#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/tasks/task.h"

namespace px::action_sequences {

using TaskFactory = std::function<tasks::Task<>()>;
using Callback = std::function<void()>;

// A plan of presentation work on a grid of positions: steps, and sub-steps within a step. Everything placed at one
// position runs together, the positions strictly one after another. Negative positions throw std::out_of_range.
class IActionSequence {
public:
    virtual ~IActionSequence() = default;

    // The number of sub-steps of the step that hold asynchronous work: one past the last such sub-step, 0 when
    // there is none. Chain opens the sub-step after them, Group joins the last of them.
    virtual int Count(int index) = 0;
    virtual IActionSequence& Insert(int index, int subIndex, TaskFactory task) = 0;
    // A callback does not count as work for Count.
    virtual IActionSequence& InsertCallback(int index, int subIndex, Callback action) = 0;
};

// A position given as an integer or as an enumeration value.
template <typename T>
concept Position = std::integral<T> || std::is_enum_v<T>;

template <Position T>
constexpr int ToPosition(T value) {
    return static_cast<int>(value);
}

template <Position I, Position S = int>
IActionSequence& Insert(IActionSequence& sequence, I index, S subIndex, TaskFactory task) {
    return sequence.Insert(ToPosition(index), ToPosition(subIndex), std::move(task));
}
template <Position I, Position S = int>
IActionSequence& InsertCallback(IActionSequence& sequence, I index, S subIndex, Callback action) {
    return sequence.InsertCallback(ToPosition(index), ToPosition(subIndex), std::move(action));
}
// At sub-step 0.
template <Position I>
IActionSequence& Insert(IActionSequence& sequence, I index, TaskFactory task) {
    return sequence.Insert(ToPosition(index), 0, std::move(task));
}
template <Position I>
IActionSequence& InsertCallback(IActionSequence& sequence, I index, Callback action) {
    return sequence.InsertCallback(ToPosition(index), 0, std::move(action));
}
// Side by side with the last sub-step of the step that holds work (sub-step 0 when none does).
template <Position I>
IActionSequence& Group(IActionSequence& sequence, I index, TaskFactory task) {
    const int step = ToPosition(index);
    return sequence.Insert(step, std::max(sequence.Count(step) - 1, 0), std::move(task));
}
template <Position I>
IActionSequence& GroupCallback(IActionSequence& sequence, I index, Callback action) {
    const int step = ToPosition(index);
    return sequence.InsertCallback(step, std::max(sequence.Count(step) - 1, 0), std::move(action));
}
// After every sub-step of the step that holds work.
template <Position I>
IActionSequence& Chain(IActionSequence& sequence, I index, TaskFactory task) {
    const int step = ToPosition(index);
    return sequence.Insert(step, sequence.Count(step), std::move(task));
}
template <Position I>
IActionSequence& ChainCallback(IActionSequence& sequence, I index, Callback action) {
    const int step = ToPosition(index);
    return sequence.InsertCallback(step, sequence.Count(step), std::move(action));
}

class ActionSequence final : public IActionSequence {
public:
    int Count(int index) override;
    ActionSequence& Insert(int index, int subIndex, TaskFactory task) override;
    ActionSequence& InsertCallback(int index, int subIndex, Callback action) override;

    // Walks the positions in order, steps and sub-steps alike read afresh at every turn, so that work added while it
    // runs is reached when the walk gets there. At each position: every callback at once, in the order added, then
    // every factory, then a wait for all their tasks. Fails with the first error; the sequence must outlive it.
    tasks::Task<> Run();
    // Empties every position; the positions stay.
    void Reset();

private:
    struct Slot {
        std::vector<TaskFactory> tasks;
        std::vector<Callback> actions;
    };
    Slot& FillLists(int index, int subIndex);

    std::vector<std::vector<Slot>> steps_;
};

}  // namespace px::action_sequences
