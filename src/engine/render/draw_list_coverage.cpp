/*
 * Clips each batch's triangles to its visible part of the screen and adds up the areas of what is
 * left.
 */
#include "engine/render/draw_list_coverage.h"

#include <cmath>
#include <vector>

#include "engine/render/triangle_clipper.h"

namespace px::render {

double CoveredArea(const DrawList& list, const Rect& screen) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> triangles;
    double area = 0;
    for (const DrawBatch& batch : list.Batches()) {
        const Rect within = batch.clip ? screen.Intersect(*batch.clip) : screen;
        if (within.Empty()) continue;
        // Cleared rather than recreated, so the buffers keep their capacity from batch to batch.
        vertices.clear();
        triangles.clear();
        ClipTriangles(list.Vertices(), list.Indices().subspan(batch.firstIndex, batch.indexCount), within, vertices,
                      triangles);
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const glm::vec2 a = vertices[triangles[i]].position;
            const glm::vec2 b = vertices[triangles[i + 1]].position;
            const glm::vec2 c = vertices[triangles[i + 2]].position;
            // Half the cross product of two edges, made positive because its sign depends on the
            // winding: (0, 0), (4, 0), (4, 3) gives 12 / 2 = 6.
            area += std::abs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) / 2;
        }
    }
    return area;
}

}  // namespace px::render
