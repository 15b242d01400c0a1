#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/math/rect.h"
#include "engine/render/color.h"

namespace px::render {

// A texture of the render device; 0 is a texture of one opaque white texel, for untextured shapes.
using TextureId = uint32_t;
inline constexpr TextureId WhiteTexture = 0;

enum class BlendMode : uint8_t { Alpha, Additive };

// Screen pixels from the top left, y down; texture coordinates in 0..1.
struct Vertex {
    glm::vec2 position;
    Color32 color;
    glm::vec2 uv;
};

// A run of triangles that shares one texture, blend mode and clip: one draw call.
struct DrawBatch {
    TextureId texture = WhiteTexture;
    BlendMode blend = BlendMode::Alpha;
    std::optional<Rect> clip;  // screen pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// What one frame draws, back to front. Consecutive shapes with the same state share a batch, so a frame drawn
// from a few atlases costs a few draw calls. Its buffers keep their capacity across frames.
class DrawList {
public:
    void Clear();

    // Clips what follows to a rectangle of screen pixels, or stops clipping.
    void SetClip(std::optional<Rect> clip);
    const std::optional<Rect>& Clip() const { return clip_; }

    // Corners in the order top left, top right, bottom right, bottom left.
    void AddQuad(TextureId texture, BlendMode blend, const Vertex (&corners)[4]);
    // An axis-aligned quad over the texture's uv rectangle.
    void AddRect(TextureId texture, BlendMode blend, const Rect& pixels, const Rect& uv, Color32 color);
    // Indices count from the first of `vertices`.
    void AddTriangles(TextureId texture, BlendMode blend, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices);
    // Everything `other` draws, after what this list draws; its clips stay its own, and the clip set here is left
    // as it was.
    void Append(const DrawList& other);

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const uint32_t> Indices() const { return indices_; }
    std::span<const DrawBatch> Batches() const { return batches_; }

private:
    DrawBatch& BatchFor(TextureId texture, BlendMode blend);

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    std::optional<Rect> clip_;
};

// The same triangles in the same batches, the same colours and texture coordinates, each corner within
// `tolerance` pixels of where it was: a picture of one drawn stands for the other.
bool SameDrawing(const DrawList& a, const DrawList& b, float tolerance);

}  // namespace px::render
