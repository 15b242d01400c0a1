/*
 * Turns distances from a parent's edges into anchors, pivots and offsets; y points up, so a
 * distance down from the top becomes a negative position.
 */
#include "game/kit/layout.h"

namespace px::kit {

ui::RectTransform::Settings Row(float top, float height) {
    return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -top}, .size = {0, height}};
}

ui::RectTransform::Settings Box(float left, float top, float width, float height) {
    return {
        .anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {left, -top}, .size = {width, height}};
}

ui::RectTransform::Settings RightBox(float right, float top, float width, float height) {
    return {
        .anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-right, -top}, .size = {width, height}};
}

ui::RectTransform::Settings Span(float left, float right, float top, float height) {
    // Width is relative to the parent: left 20 and right 30 in a parent 1000 wide give 950,
    // running from 20 to 970.
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .pivot = {0, 1},
            .position = {left, -top},
            .size = {-(left + right), height}};
}

// The pivot is the middle, so `height` places the centre, not the lower edge.
ui::RectTransform::Settings Centred(float height, Vec2 size) {
    return {
        .anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0.5f}, .position = {0, height}, .size = size};
}

}  // namespace px::kit
