/*
 * Fits a canvas to a window by choosing a scale, dividing the window by it, capping the width and
 * centring the result.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace px::ui {

// The vectors are columns; the last moves the origin to the area's bottom edge. By default y 0
// lands on pixel 2208 and y 2208 on pixel 0.
glm::mat3 ScreenFit::CanvasToPixels() const {
    return glm::mat3(glm::vec3(scale, 0, 0), glm::vec3(0, -scale, 0),
                     glm::vec3(pixels.x, pixels.y + canvasSize.y * scale, 1));
}

ScreenFit CanvasScaler::Fit(Vec2 window) const {
    ScreenFit fit;
    // Written as a negation so that a NaN size is caught too.
    if (!(window.x > 0 && window.y > 0)) {
        fit.canvasSize = {settings_.minWidth, settings_.referenceHeight};
        fit.pixels = {0, 0, fit.canvasSize.x, fit.canvasSize.y};
        return fit;
    }
    float width = 0;
    float height = 0;
    if (match_) {
        const float byWidth = std::log2(window.x / settings_.minWidth);
        const float byHeight = std::log2(window.y / settings_.referenceHeight);
        // Scales of 2 by width and 0.5 by height blend at 0.5 to 1, where a plain average would
        // give 1.25.
        fit.scale = std::exp2(byWidth + (byHeight - byWidth) * *match_);
        width = window.x / fit.scale;
        height = window.y / fit.scale;
    } else {
        fit.scale = window.y / settings_.referenceHeight;
        width = window.x / fit.scale;
        height = settings_.referenceHeight;
        // A 508 by 2208 window is only 508 units wide at scale 1, so the scale drops to 0.5 and
        // the height grows to 4416.
        if (width < settings_.minWidth) {
            fit.scale = window.x / settings_.minWidth;
            width = settings_.minWidth;
            height = window.y / fit.scale;
        }
    }
    // The cap leaves the scale alone: a 2208 by 2208 window keeps 1656 units and gets bars of 276
    // pixels.
    width = std::min(width, settings_.maxWidth);
    fit.canvasSize = {width, height};
    const Vec2 used = fit.canvasSize * fit.scale;
    fit.pixels = {(window.x - used.x) * 0.5f, (window.y - used.y) * 0.5f, used.x, used.y};
    return fit;
}

void CanvasScaler::SetMatchWidthOrHeight(std::optional<float> match) {
    if (match) match = std::clamp(*match, 0.0f, 1.0f);
    match_ = match;
}

}  // namespace px::ui
