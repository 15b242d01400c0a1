#pragma once

#include <cstdint>
#include <optional>

#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"

namespace px::ui {

class Graphic;

// In the order of their values.
enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

struct StateChange {
    SelectionState state = SelectionState::Normal;
    // Snap to the look of the state rather than animate to it (on enabling).
    bool instant = false;
    bool operator==(const StateChange&) const = default;
};

// The tint a selectable gives its graphic in each state.
struct StateColors {
    Color normal = Color::White();
    Color highlighted = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected = Color::White();
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

    Color For(SelectionState state) const;
};

// The base of the controls: its state follows the pointer and whether it may be used. The state is Disabled
// when it or a canvas group above is not interactable; otherwise Pressed while a pointer pressed on it is over
// it, Selected while it is selected, Highlighted while a pointer is over it, Normal otherwise. Every change (and
// the state on enabling, instantly) is published, for the kit's state animations; with `colors` it also tints
// its target graphic (the graphic on its node when none is given).
class Selectable : public scene::Component, public PointerHandler {
public:
    struct Settings {
        bool interactable = true;
        std::optional<StateColors> colors;
        scene::Ref<Graphic> target;
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable by itself and allowed by every canvas group above.
    bool IsInteractable() const;
    bool Selected() const { return selected_; }
    void SetSelected(bool selected);
    bool IsPressed() const { return pointerDown_ && pointerInside_; }

    SelectionState State() const { return state_; }
    rx::Observable<StateChange> StateChanges() const { return stateChanges_.AsObservable(); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    explicit Selectable(Settings settings);

    void OnEnabled() override;
    void Update() override;
    void OnDisabled() override;

    // Works out the state again and publishes a change.
    void Refresh(bool instant = false);

private:
    SelectionState Evaluate() const;
    void Apply(StateChange change);

    bool interactable_;
    std::optional<StateColors> colors_;
    scene::Ref<Graphic> target_;
    bool selected_ = false;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState state_ = SelectionState::Normal;
    rx::Subject<StateChange> stateChanges_;
};

}  // namespace px::ui
