#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/action_sequences/action_sequence.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::action_sequences {

// Hands out sequences by key to the code that builds them during a frame, and starts every sequence built since
// its previous pass at a chosen point of each frame; sequences started together run side by side.
class IActionSequenceManager {
public:
    virtual ~IActionSequenceManager() = default;
    // The sequence being built under the key: the same one until the next pass, a new one after it.
    virtual IActionSequence& Get(std::string_view key) = 0;
    // True from the first Get of a new key until every sequence handed out so far has finished.
    virtual const rx::ReadOnlyProperty<bool>& IsAnySequenceRunning() const = 0;
};

class ActionSequenceManager final : public IActionSequenceManager,
                                    public initializables::IInitializable,
                                    public dependency_injection::IDisposable {
public:
    explicit ActionSequenceManager(tasks::FramePoint playerLoopTiming);
    ActionSequenceManager(const ActionSequenceManager&) = delete;
    ActionSequenceManager& operator=(const ActionSequenceManager&) = delete;

    IActionSequence& Get(std::string_view key) override;
    const rx::ReadOnlyProperty<bool>& IsAnySequenceRunning() const override { return isAnySequenceRunning_; }

    // A sequence that runs inside the last sub-step of step `index` of the parent's sequence, side by side with the
    // other work there; the same one for the same id, parent and index until the next pass.
    IActionSequence& GetNested(std::string_view id, std::string_view parentId, int index);

    // Starts the passes. Needs an installed scheduler.
    void Initialize() override;
    // Ends the passes: sequences still being built never start. Running ones go on.
    void Dispose() override { cancellation_.Cancel(); }

private:
    std::shared_ptr<ActionSequence> GetPooled();
    tasks::Task<> Passes(tasks::CancellationToken token);
    tasks::Task<> Run(std::shared_ptr<ActionSequence> sequence);
    tasks::Task<> RunNested(std::shared_ptr<ActionSequence> sequence);

    tasks::FramePoint playerLoopTiming_;
    std::vector<std::shared_ptr<ActionSequence>> pool_;
    rx::Property<int> runningSequenceCount_{0};
    rx::DerivedProperty<bool> isAnySequenceRunning_;
    InsertionOrderedMap<std::string, std::shared_ptr<ActionSequence>> actionSequencesBeingBuilt_;
    InsertionOrderedMap<std::string, std::shared_ptr<ActionSequence>> nestedActionSequencesBeingBuilt_;
    tasks::CancellationSource cancellation_;
    // Last, so that the sequences' runs end before the state they use.
    tasks::Scope scope_;
};

}  // namespace px::action_sequences
