#pragma once

#include "engine/math/rect.h"
#include "engine/render/draw_list.h"

namespace px::render {

// The screen pixels a list draws: the area of each of its triangles within the screen (and within its batch's clip),
// summed, so that a pixel drawn twice counts twice and a transparent pixel counts as much as any other. Over the
// screen's area it is the overdraw: how many times the list covers the screen.
double CoveredArea(const DrawList& list, const Rect& screen);

}  // namespace px::render
