#pragma once

#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "engine/ui/selectable.h"

namespace px::ui {

// A selectable that clicks: on release, when a new hit test at the release point still reaches it, and only
// while it is interactable. It needs a raycast target on its node or below (its image, or a Blocker).
class Button : public Selectable {
public:
    using Settings = Selectable::Settings;

    explicit Button(Settings settings) : Selectable(std::move(settings)) {}

    rx::Observable<rx::Unit> OnClick() const { return clicks_.AsObservable(); }
    // Clicks as the pointer would: nothing while not interactable.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

private:
    rx::Subject<> clicks_;
};

}  // namespace px::ui
