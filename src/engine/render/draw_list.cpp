/*
 * Collects a frame's triangles into one vertex buffer and one index buffer, cut into batches by
 * texture, blend mode and clip. The adding methods ask BatchFor for a batch, append their vertices
 * and indices, then raise that batch's index count, so the batches cover the index buffer in
 * consecutive runs. SetClip only changes state that BatchFor reads for later shapes.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include <glm/common.hpp>

namespace px::render {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_.reset();
}

void DrawList::SetClip(std::optional<Rect> clip) {
    clip_ = clip;
}

// Only the last batch is a candidate: joining an earlier one would change what is drawn over what.
// A new batch starts at the current end of the indices, so callers must ask for it before they
// push theirs.
DrawBatch& DrawList::BatchFor(TextureId texture, BlendMode blend) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_) {
        batches_.push_back({texture, blend, clip_, static_cast<uint32_t>(indices_.size()), 0});
    }
    return batches_.back();
}

void DrawList::AddQuad(TextureId texture, BlendMode blend, const Vertex (&corners)[4]) {
    DrawBatch& batch = BatchFor(texture, blend);
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
    // Two triangles share the diagonal from corner 0 to corner 2; with 4 vertices already in the
    // list they become 4, 5, 6 and 4, 6, 7.
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + index);
    batch.indexCount += 6;
}

void DrawList::AddRect(TextureId texture, BlendMode blend, const Rect& pixels, const Rect& uv, Color32 color) {
    const Vertex corners[4] = {
        {{pixels.x, pixels.y}, color, {uv.x, uv.y}},
        {{pixels.x + pixels.width, pixels.y}, color, {uv.x + uv.width, uv.y}},
        {{pixels.x + pixels.width, pixels.y + pixels.height}, color, {uv.x + uv.width, uv.y + uv.height}},
        {{pixels.x, pixels.y + pixels.height}, color, {uv.x, uv.y + uv.height}},
    };
    AddQuad(texture, blend, corners);
}

void DrawList::AddTriangles(TextureId texture, BlendMode blend, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
    DrawBatch& batch = BatchFor(texture, blend);
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (uint32_t index : indices) indices_.push_back(base + index);
    batch.indexCount += static_cast<uint32_t>(indices.size());
}

void DrawList::Append(const DrawList& other) {
    const std::optional<Rect> clip = clip_;
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (const DrawBatch& batch : other.batches_) {
        // BatchFor takes the clip from the list's state, so the batch's own clip is put there for
        // the call. The first one may still join the last batch of this list.
        clip_ = batch.clip;
        DrawBatch& into = BatchFor(batch.texture, batch.blend);
        for (uint32_t i = 0; i < batch.indexCount; ++i) indices_.push_back(base + other.indices_[batch.firstIndex + i]);
        into.indexCount += batch.indexCount;
    }
    clip_ = clip;
}

bool SameDrawing(const DrawList& a, const DrawList& b, float tolerance) {
    const auto sameBatch = [](const DrawBatch& x, const DrawBatch& y) {
        return x.texture == y.texture && x.blend == y.blend && x.clip == y.clip && x.firstIndex == y.firstIndex &&
               x.indexCount == y.indexCount;
    };
    const auto sameVertex = [tolerance](const Vertex& x, const Vertex& y) {
        // The tolerance holds for each axis by itself: at 0.5, a corner moved by 0.4 on both still
        // counts as the same.
        const glm::vec2 apart = glm::abs(x.position - y.position);
        return x.color == y.color && x.uv == y.uv && apart.x <= tolerance && apart.y <= tolerance;
    };
    return std::ranges::equal(a.Batches(), b.Batches(), sameBatch) && std::ranges::equal(a.Indices(), b.Indices()) &&
           std::ranges::equal(a.Vertices(), b.Vertices(), sameVertex);
}

}  // namespace px::render
