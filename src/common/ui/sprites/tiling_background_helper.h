#pragma once

#include <vector>

#include "common/ui/colors/shaded_color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/world/sprite_renderer.h"

namespace px::ui_kit {

// Lays out a background as a grid of tiles made from a template, each optionally turned by a random quarter turn
// and tinted with a palette colour. The tiles stay in the scene until the next Create.
class TilingBackgroundHelper final : public scene::Component {
public:
    struct Settings {
        world::SpriteRenderer::Settings tile;
        int rows = 3;
        int columns = 3;
        Vec2 spacing{0, 0};
        bool randomizeRotation = true;
        ShadedColor color;
    };
    explicit TilingBackgroundHelper(Settings settings) : settings_(std::move(settings)) {}

    // Replaces the tiles made before; rows or columns of 0 or less make none.
    void Create();
    // 0, 90, 180 or 270 degrees, uniformly.
    float GetRandomRotation();

    const std::vector<scene::Ref<scene::Node>>& Instances() const { return instances_; }

private:
    Settings settings_;
    std::vector<scene::Ref<scene::Node>> instances_;
};

}  // namespace px::ui_kit
