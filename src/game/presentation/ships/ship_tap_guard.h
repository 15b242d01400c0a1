#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace px::presentation::ships {

// Takes the drags that start on a ship's tap area, so that a drag of the map never taps the ship it began on:
// once a press has moved past the drag threshold the ship's button lets go without a click.
class ShipTapGuard final : public scene::Component, public ui::DragHandler {};

}  // namespace px::presentation::ships
