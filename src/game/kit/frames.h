#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/kit/button.h"
#include "game/kit/panel.h"

namespace px::kit {

struct PopUpSettings {
    std::string name = "PopUp";
    std::string title;
    // The panel's height; its width follows the canvas up to `width`.
    float height = 1100;
    float width = 1000;
    // Dims and blocks the screen around the panel. A pop-up scene bound without a background of its own leaves
    // both to the shared pop-up background, which would otherwise dim the screen a second time.
    bool backdrop = true;
};

struct PopUpParts {
    // Destroy or hide this to close the pop-up.
    scene::Node& node;
    PanelParts panel;
    ui::Label& title;
    // Close button; what it does is the caller's.
    scene::Node& close;
    scene::Node& body;
};

// A pop-up over the screen: a title and a close button above its body, on a panel that slides in.
PopUpParts PopUp(scene::Node& parent, PopUpSettings settings);

struct PageSettings {
    std::string name = "Page";
    std::string title;
};

struct PageParts {
    scene::Node& node;
    ui::Label& title;
    // Back button; what it does is the caller's.
    scene::Node& back;
    scene::Node& body;
};

// A whole screen over space: a title bar with the back button at its left, and the body under it.
PageParts Page(scene::Node& parent, PageSettings settings);

}  // namespace px::kit
