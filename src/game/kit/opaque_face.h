#pragma once

#include "engine/scene/component.h"

namespace px::kit {

// Marks a pop-up's panel face, opaque but for its rounded corners (kit::OpaqueFaceInset), so that a shade drawn
// under the pop-up from elsewhere can leave out what the face hides.
class OpaqueFace final : public scene::Component {};

}  // namespace px::kit
