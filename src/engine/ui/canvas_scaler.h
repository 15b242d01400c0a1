#pragma once

#include <optional>

#include <glm/mat3x3.hpp>

#include "engine/math/rect.h"

namespace px::ui {

// Where the screen canvases lie in a window of some size.
struct ScreenFit {
    // Window pixels per canvas unit.
    float scale = 1;
    // In canvas units.
    Vec2 canvasSize{1016, 2208};
    // The canvas area in window pixels from the top left; narrower than the window when it has side bars.
    Rect pixels{0, 0, 1016, 2208};

    // From canvas units (y up, origin at the lower left) to window pixels (y down, origin at the top left).
    glm::mat3 CanvasToPixels() const;
};

// Maps canvas units to window pixels by height: the reference height fills the window, and the width follows the
// window's shape between a least and a greatest width. A wider window gets side bars; a narrower one scales by
// width instead, so that the canvas grows taller than the reference and fills the window.
//
// Once given a width-or-height match, the match decides instead: 0 fits the least width to the window's width, 1
// the reference height to its height, and a value between blends the two scales (on a log scale); a canvas wider
// than the greatest width still gets side bars.
class CanvasScaler {
public:
    struct Settings {
        float referenceHeight = 2208;
        float minWidth = 1016;
        float maxWidth = 1656;
    };

    CanvasScaler() : CanvasScaler(Settings{}) {}
    explicit CanvasScaler(Settings settings) : settings_(settings) {}

    // A window of no area gets the reference canvas at scale 1.
    ScreenFit Fit(Vec2 windowPixels) const;

    // Clamped to 0..1; none goes back to the choice by the least width.
    void SetMatchWidthOrHeight(std::optional<float> match);
    std::optional<float> MatchWidthOrHeight() const { return match_; }

private:
    Settings settings_;
    std::optional<float> match_;
};

}  // namespace px::ui
