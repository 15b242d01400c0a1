#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/button_look.h"

namespace px::kit {

struct ButtonSettings {
    std::string name = "Button";
    ButtonStyle style = ButtonStyle::Neutral;
    // May hold markup; empty for a button that shows only its cost.
    std::string label;
    // A sprite shown before the label.
    std::string icon;
    // The cost line under the label (see CostText); empty for none.
    std::string cost;
    bool interactable = true;
    // Clicks again and again while it is held (see HoldableCustomButton), for a purchase an idle player repeats.
    bool repeatWhileHeld = false;
    // Grown to the touch minimum where it is smaller.
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {420, 150});
};

struct ButtonParts {
    scene::Node& node;
    ui::Button& button;
    ButtonLook& look;
    // Null when the settings had none.
    ui::Label* label;
    ui::Label* cost;
};

// A pressable button in a style. Its label sits on the face and drops with it; a button that is not interactable
// shows the inactive face and still its cost. With a cost line the label is set small above it. The button is the
// kit's CustomButton, or with `repeatWhileHeld` its HoldableCustomButton, at the kit's hold rate.
ButtonParts Button(scene::Node& parent, ButtonSettings settings);

struct SymbolButtonSettings {
    std::string name;
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {130, 130});
};

struct SymbolButtonParts {
    scene::Node& node;
    ui::Button& button;
    ButtonLook& look;
};

// The round-cornered close (X) and back (chevron) buttons: their art a little smaller than the touch area
// around it.
SymbolButtonParts CloseButton(scene::Node& parent, SymbolButtonSettings settings = {.name = "Close"});
SymbolButtonParts BackButton(scene::Node& parent, SymbolButtonSettings settings = {.name = "Back"});

}  // namespace px::kit
