/*
 * Turns a line drawn in the world into mission markers on a map node. Generate removes the old
 * markers, projects the line's points into linePositions_, computes a position for each mission
 * and then spawns the markers into spawnedMissions_, which the index lookups read. The order
 * matters: the positions are computed from the points the projection has just written. All
 * randomness comes from the generator passed in, with the jitter of all positions drawn before the
 * first rotation.
 */
#include "game/presentation/space_exploration/mission_map_generation_helper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/log/log.h"
#include "engine/app/engine.h"
#include "engine/scene/component_index.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_2d.h"

namespace px::presentation::explore {

namespace {

// The camera the world is drawn through: the first enabled one of the loaded scenes, as the World has it.
world::Camera2D* MainCamera(const scene::SceneManager& scenes) {
    // Searched anew on each call, so a camera that was enabled, disabled or loaded since the last
    // call is taken into account.
    scene::ComponentIndex<world::Camera2D> cameras(scenes);
    for (world::Camera2D* camera : cameras.All())
        if (camera->Enabled()) return camera;
    return nullptr;
}

}  // namespace

// Fills the segments in order until the wanted count is reached. For 10 missions on 4 points there
// are 3 segments with a share of ceil(10 / 3) = 4, so they receive 4, 4 and 2. On 7 points the
// share is 2, and the sixth segment stays empty.
std::vector<Vec2> GenerateGalaxyMissionPositions(std::span<const Vec2> path, const MissionMapLayout& layout,
                                                 Random& random) {
    std::vector<Vec2> positions;
    if (path.size() < 2) return positions;
    // At least 1 thanks to the check above, which keeps the divisions by it valid.
    const int segments = static_cast<int>(path.size()) - 1;
    const int wanted = layout.missionsToSpawnCount;
    const int perSegment = static_cast<int>(std::ceil(static_cast<float>(wanted) / static_cast<float>(segments)));
    int placed = 0;
    for (int i = 0; i < segments && placed < wanted; ++i) {
        const Vec2 a = path[static_cast<size_t>(i)];
        const Vec2 b = path[static_cast<size_t>(i) + 1];
        const Vec2 along = b - a;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // The segment's direction turned by a quarter and scaled to length 1. Two points that
        // coincide have no direction; the zero normal then drops the lane offset instead of
        // dividing by zero.
        const Vec2 normal = length > 1e-5f ? Vec2{-along.y / length, along.x / length} : Vec2{0, 0};
        const int n = std::min(perSegment, wanted - placed);
        // Spreads n markers from t = 0 to t = 1: four give 0, 1/3, 2/3 and 1, two give 0 and 1. A
        // single marker sits at the start, and the divisor 1 avoids 0 / 0.
        const int divisor = n >= 3 ? n - 1 : 1;
        // With 3 segments the jitter is scaled by 0.5, then about 0.67, then about 0.83.
        const float growth = 0.5f + 0.5f * static_cast<float>(i) / static_cast<float>(segments);
        for (int k = 0; k < n && placed + k < wanted; ++k) {
            const int j = placed + k;
            const float t = std::clamp(static_cast<float>(k) / static_cast<float>(divisor), 0.0f, 1.0f);
            // Uses the index over the whole path, so the lanes keep alternating across segment
            // borders. Three lanes give -1, 0 and 1, which a spacing of 20 turns into offsets of
            // -20, 0 and 20. spiralCount must be at least 1, as it is the divisor of the
            // remainder.
            const float lane =
                static_cast<float>(j % layout.spiralCount) - static_cast<float>(layout.spiralCount - 1) / 2.0f;
            const float jitterX = random.Range(-layout.positionVariation, layout.positionVariation);
            const float jitterY = random.Range(-layout.positionVariation, layout.positionVariation);
            positions.push_back(a + along * t + normal * (layout.spiralSpacing * lane) +
                                Vec2{jitterX, jitterY} * growth);
        }
        placed += n;
    }
    return positions;
}

void MissionMapGenerationHelper::Generate(Random& random) {
    // Comes before the path is checked, so a path that is too short leaves the map empty rather
    // than with its old markers.
    ClearExistingMissions();
    const auto count = static_cast<size_t>(GetUILinePositions());
    if (count < 2) {
        log::Warning("Line renderer needs at least 2 points to generate missions");
        return;
    }
    // Only the first count entries belong to this path; those behind them may be left from a
    // longer one.
    const std::vector<Vec2> positions =
        GenerateGalaxyMissionPositions(std::span(linePositions_).first(count), settings_.layout, random);
    SpawnMissionsAtPositions(positions, random);
}

int MissionMapGenerationHelper::GetUILinePositions() {
    world::LineRenderer* line = settings_.lineRenderer.Get();
    app::Engine& engine = GetEngine();
    world::Camera2D* camera = MainCamera(engine.Scenes());
    if (!camera) {
        log::Error("No main camera found for UI space conversion");
        return 0;
    }
    // A missing line or rectangle returns 0 without a log entry of its own, and linePositions_
    // keeps its former contents.
    const ui::RectTransform* rect = ui::RectOf(GetNode());
    if (!line || !rect) return 0;
    // Has to precede the projection, so that the pixels are those of the engine's current size.
    camera->SetScreenSize({static_cast<float>(engine.Width()), static_cast<float>(engine.Height())});
    const std::span<const Vec2> points = line->Points();
    // Points already in world space pass through the identity; others are local to the line's
    // node. The third component 1 below makes the matrix apply its translation too.
    const glm::mat3 toWorld = line->WorldSpace() ? glm::mat3(1.0f) : line->GetNode().WorldMatrix();
    int count = 0;
    // The cap keeps the writes inside the fixed array: a line of 25 points yields 20.
    for (const Vec2 point : points.first(std::min(points.size(), MaxPathPoints))) {
        const Vec2 screen = camera->WorldToScreen(Vec2(toWorld * glm::vec3(point, 1)));
        // A rectangle scaled to nothing has no local point for a pixel; its centre stands in.
        linePositions_[static_cast<size_t>(count++)] = rect->PixelToLocal(screen).value_or(Vec2{0, 0});
    }
    return count;
}

void MissionMapGenerationHelper::ClearExistingMissions() {
    // A marker may already have been destroyed elsewhere, so only references that still resolve
    // are destroyed.
    for (const scene::Ref<scene::Node>& marker : spawnedMissions_) {
        if (scene::Node* live = marker.Get()) live->Destroy();
    }
    spawnedMissions_.clear();
}

scene::Node* MissionMapGenerationHelper::GetMissionAtIndex(int index) const {
    // The sign is tested before the cast, because -1, which GetPreviousMission(0) passes, would
    // become a huge unsigned number. A marker destroyed since it was placed also gives null.
    if (index < 0 || static_cast<size_t>(index) >= spawnedMissions_.size()) return nullptr;
    return spawnedMissions_[static_cast<size_t>(index)].Get();
}

void MissionMapGenerationHelper::SpawnMissionsAtPositions(std::span<const Vec2> positions, Random& random) {
    if (!settings_.markerTemplate) return;
    for (const Vec2 position : positions) {
        scene::Node& marker = settings_.markerTemplate(GetNode());
        // Markers with a rectangle are placed by anchored position, others by local position, with
        // the same numbers in both cases.
        if (ui::RectTransform* rect = ui::RectOf(marker)) {
            rect->SetAnchoredPosition(position);
        } else {
            marker.SetLocalPosition(position);
        }
        marker.SetLocalRotation(random.Range(0.0f, 2.0f * std::numbers::pi_v<float>));
        spawnedMissions_.emplace_back(marker);
    }
}

}  // namespace px::presentation::explore
