#pragma once

#include <deque>
#include <vector>

#include "engine/render/color.h"
#include "engine/world/polyline_mesh.h"
#include "engine/world/world_renderer.h"

namespace px::world {

// A ribbon left behind by its node: each late update that finds the node at least `minVertexDistance` world units
// from the last point adds a point there, and a point older than `lifetime` seconds (scaled time) is dropped.
// Drawn from the node's current place (start width and colour) to the oldest point (end width and colour), so a
// trail fades when its end colour is clear.
class TrailRenderer final : public WorldRenderer {
public:
    struct Settings {
        float lifetime = 0.5f;
        float minVertexDistance = 0.05f;
        float startWidth = 0.2f;
        float endWidth = 0;
        Color startColor = Color::White();
        Color endColor = Color::Clear();
        int sortingLayer = 0;
        int order = 0;
        render::BlendMode blend = render::BlendMode::Additive;
        bool emitting = true;
    };

    explicit TrailRenderer(Settings settings);

    // Forgets every point, e.g. when a pooled projectile starts again somewhere else.
    void Clear();
    bool Emitting() const { return settings_.emitting; }
    void SetEmitting(bool emitting) { settings_.emitting = emitting; }
    size_t PointCount() const { return points_.size(); }

    void Draw(const WorldDrawContext& context) override;

protected:
    void OnEnabled() override;
    void LateUpdate() override;

private:
    struct Point {
        Vec2 position;
        double time = 0;
    };

    void DropExpired(double now);

    Settings settings_;
    std::deque<Point> points_;
    double now_ = 0;
    std::vector<StripPoint> strip_;
    std::vector<render::Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace px::world
