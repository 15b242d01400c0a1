#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/overlay_text/overlay_text_presenter.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/text/text_view.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/scene/ref.h"

namespace px::overlay_text {

// Shows each text in the next slot of a fixed ring, drawn above the other slots, and hides a slot
// activeDurationInSeconds of frame time (with the engine's time scale) after its last text. When texts come
// faster than the slots free up, the oldest slot is reused and its wait starts over.
class OverlayTextListPresenter final : public OverlayTextPresenter {
public:
    struct Slot {
        scene::Ref<ui_kit::TextView> text;
        // Shows and hides the slot with its animations; its node is moved last among its siblings to draw on top.
        scene::Ref<ui_kit::ActiveHandler> handler;
    };
    struct Settings {
        ModelSettings model;
        std::vector<Slot> slots;
        float activeDurationInSeconds = 2;
    };

    explicit OverlayTextListPresenter(Settings settings);

    // The slot the next text goes to.
    size_t CurrentIndex() const { return currentIndex_; }

protected:
    void OnComponentCreated() override;
    void OnTextAdded(const OverlayTextSignal& signal) override;

private:
    tasks::Task<> HideAfterWait(size_t slot, tasks::CancellationToken token);

    Settings settings_;
    std::vector<std::optional<tasks::CancellationSource>> hideRoutines_;
    size_t currentIndex_ = 0;
};

}  // namespace px::overlay_text
