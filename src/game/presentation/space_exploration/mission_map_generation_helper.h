#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "core/random/random.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/world/line_renderer.h"

namespace px::presentation::explore {

struct MissionMapLayout {
    int missionsToSpawnCount = 10;
    // Lanes beside the path, symmetric about it.
    int spiralCount = 3;
    float spiralSpacing = 20;
    // The largest jitter on each axis, reached on the last segment (half of it on the first).
    float positionVariation = 15;
};

// Where the markers of a star map go along a path (points in the map's own units): the missions spread over the
// path's segments, a ceiling share each, evenly from a segment's start to its end, on lanes that alternate across
// it. A path of fewer than 2 points places nothing.
std::vector<Vec2> GenerateGalaxyMissionPositions(std::span<const Vec2> path, const MissionMapLayout& layout,
                                                 Random& random);

// Lays a star map's markers out along a path while the map is being drawn up: the path is a line drawn in the world
// over the map, which the main camera (the first enabled one) projects onto this node's rectangle. Each Generate
// replaces the markers it placed last with fresh copies of the template, each turned at random. Only the first 20
// points of the line count.
class MissionMapGenerationHelper final : public scene::Component {
public:
    static constexpr size_t MaxPathPoints = 20;

    struct Settings {
        // Builds one marker under the given parent and returns its node.
        std::function<scene::Node&(scene::Node& parent)> markerTemplate;
        scene::Ref<world::LineRenderer> lineRenderer;
        MissionMapLayout layout;
    };
    explicit MissionMapGenerationHelper(Settings settings) : settings_(std::move(settings)) {}

    // Places nothing, with a warning, when the path has fewer than 2 points on this rectangle.
    void Generate(Random& random);
    void ClearExistingMissions();
    // Reads the line's points into LinePositions, in this node's rectangle, and returns how many it read. 0, with
    // an error in the log, when there is no main camera.
    int GetUILinePositions();
    std::span<const Vec2> LinePositions() const { return linePositions_; }
    // Null for an index outside the placed markers.
    scene::Node* GetMissionAtIndex(int index) const;
    scene::Node* GetNextMission(int index) const { return GetMissionAtIndex(index + 1); }
    scene::Node* GetPreviousMission(int index) const { return GetMissionAtIndex(index - 1); }
    size_t SpawnedCount() const { return spawnedMissions_.size(); }

private:
    void SpawnMissionsAtPositions(std::span<const Vec2> positions, Random& random);

    Settings settings_;
    std::vector<scene::Ref<scene::Node>> spawnedMissions_;
    std::array<Vec2, MaxPathPoints> linePositions_{};
};

}  // namespace px::presentation::explore
