#pragma once

#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/world/polyline_mesh.h"
#include "engine/world/world_renderer.h"

namespace px::world {

// A polyline through its points, in its node's space or in the world's. Width and colour run from the start
// values at the first point to the end values at the last, by length along the line. A beam is a line drawn
// additively.
class LineRenderer final : public WorldRenderer {
public:
    struct Settings {
        std::vector<Vec2> points;
        bool worldSpace = false;
        // In world units.
        float startWidth = 0.1f;
        float endWidth = 0.1f;
        Color startColor = Color::White();
        Color endColor = Color::White();
        int sortingLayer = 0;
        int order = 0;
        render::BlendMode blend = render::BlendMode::Alpha;
    };

    explicit LineRenderer(Settings settings);

    std::span<const Vec2> Points() const { return settings_.points; }
    // Whether the points are in the world's space rather than the node's.
    bool WorldSpace() const { return settings_.worldSpace; }
    void SetPoints(std::vector<Vec2> points) { settings_.points = std::move(points); }
    void SetPoint(size_t index, Vec2 point) { settings_.points.at(index) = point; }
    void SetWidth(float start, float end) {
        settings_.startWidth = start;
        settings_.endWidth = end;
    }
    void SetColors(Color start, Color end) {
        settings_.startColor = start;
        settings_.endColor = end;
    }

    void Draw(const WorldDrawContext& context) override;

private:
    Settings settings_;
    std::vector<StripPoint> strip_;
    std::vector<render::Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace px::world
