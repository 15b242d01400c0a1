/*
 * Draws a repeating tile of stars by placing a small quad for each spot of its art in the tiles
 * that the view touches. Draw gets the spots from SpotsFor, which reads the circles out of the
 * sprite's SVG once and has Spots rebuild the rectangles when the texture's size changes. Origin
 * works out the tile grid afresh from the camera and the time, so no motion is stored between
 * frames.
 */
#include "game/presentation/starfield/star_layer_renderer.h"

#include <cmath>

#include "engine/render/svg_reading.h"

namespace px::presentation::starfield {

namespace {

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace

Vec2 StarLayerRenderer::Origin(Vec2 camera, float parallax, Vec2 drift, double time, float tileSize) {
    // The drift is summed in double because time keeps growing and a float would lose the small
    // steps. fmod keeps the sign, so a negative rest gets one tile added: with tiles of 15, 32
    // gives 2 and -3 gives 12.
    const auto wrap = [tileSize](double value) {
        const double wrapped = std::fmod(value, static_cast<double>(tileSize));
        return static_cast<float>(wrapped < 0 ? wrapped + tileSize : wrapped);
    };
    return {wrap(camera.x * parallax + drift.x * time), wrap(camera.y * parallax + drift.y * time)};
}

std::vector<Rect> StarLayerRenderer::Spots(const std::vector<Rect>& circles, float margin) {
    const Rect tile{0, 0, 1, 1};
    std::vector<Rect> spots;
    for (const Rect& circle : circles) {
        const Rect spot = circle.Inflated(margin).Intersect(tile);
        if (!spot.Empty()) spots.push_back(spot);
    }
    // Overlapping quads would blend the same texels twice: join them until none overlap.
    for (bool joined = true; joined;) {
        // A joined box can reach a spot that was clear of both its parts, so the search starts
        // over after a join. Each join removes one spot, so the loop ends.
        joined = false;
        for (size_t i = 0; i < spots.size() && !joined; ++i) {
            for (size_t j = i + 1; j < spots.size(); ++j) {
                if (!spots[i].Overlaps(spots[j])) continue;
                spots[i] = Union(spots[i], spots[j]);
                spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                break;
            }
        }
    }
    return spots;
}

const std::vector<Rect>& StarLayerRenderer::SpotsFor(render::SpriteCache& sprites, float framePixels) {
    if (!circles_) {
        // Set even when there is no SVG or its size is zero: the layer then has no spots, and the
        // reading isn't tried again.
        circles_.emplace();
        if (const std::string* svg = sprites.Svg(settings_.layer.sprite)) {
            const Vec2 size = render::SvgSize(*svg);
            if (size.x > 0 && size.y > 0) {
                for (const Rect& circle : render::SvgCircleBounds(*svg))
                    circles_->push_back(
                        {circle.x / size.x, circle.y / size.y, circle.width / size.x, circle.height / size.y});
            }
        }
        spotsFramePixels_ = 0;
    }
    // The margin is in texels but the spots are fractions, so they fit one texture size: 3 texels
    // are 0.01 of a frame 300 wide and 0.02 of one 150 wide. Draw has already checked that
    // framePixels is above zero.
    if (framePixels != spotsFramePixels_) {
        spots_ = Spots(*circles_, Margin / framePixels);
        spotsFramePixels_ = framePixels;
    }
    return spots_;
}

void StarLayerRenderer::Draw(const world::WorldDrawContext& context) {
    // Reset before the early returns, so that a draw that shows nothing counts 0.
    quadsDrawn_ = 0;
    const StarLayer& layer = settings_.layer;
    const Color32 color = layer.tint.ToColor32();
    if (!context.visible || !context.sprites || !(layer.tileSize > 0) || color.a == 0) return;
    const std::optional<render::SpriteFrame> frame =
        context.FindSprite(layer.sprite, layer.tileSize * context.pixelsPerUnit);
    if (!frame || !(frame->size.x > 0)) return;
    const std::vector<Rect>& spots = SpotsFor(*context.sprites, frame->size.x);

    const Rect& visible = *context.visible;
    const float size = layer.tileSize;
    const Vec2 origin = Origin(visible.Center(), layer.parallax, layer.drift, Time().time, size);
    // The last grid line at or before the view's edge. With tiles of 15, an origin of 2 and a view
    // from -12 to 12, left is -13 and (12 + 13) / 15 rounds up to 2 columns, which cover -13 to
    // 17.
    const float left = origin.x + std::floor((visible.x - origin.x) / size) * size;
    const float bottom = origin.y + std::floor((visible.y - origin.y) / size) * size;
    const int columns = static_cast<int>(std::ceil((visible.x + visible.width - left) / size));
    const int rows = static_cast<int>(std::ceil((visible.y + visible.height - bottom) / size));
    const Rect& uv = frame->region.uv;
    const auto toScreen = [&context](Vec2 world) { return Vec2(context.toScreen * glm::vec3(world, 1)); };
    for (int row = 0; row < rows; ++row) {
        const float top = bottom + static_cast<float>(row + 1) * size;
        for (int column = 0; column < columns; ++column) {
            const float tileLeft = left + static_cast<float>(column) * size;
            for (const Rect& spot : spots) {
                // The spot's corners in the world (y up) from its place in the tile (y down).
                const Vec2 topLeft{tileLeft + spot.x * size, top - spot.y * size};
                const Vec2 bottomRight{topLeft.x + spot.width * size, topLeft.y - spot.height * size};
                if (!visible.Overlaps(Rect::FromMinMax({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y})))
                    continue;
                // The world's top left goes in as the minimum corner, which relies on toScreen
                // flipping y and not rotating. The spot's fractions are scaled into the frame's
                // own region of the texture.
                context.list.AddRect(frame->region.texture, render::BlendMode::Alpha,
                                     Rect::FromMinMax(toScreen(topLeft), toScreen(bottomRight)),
                                     {uv.x + spot.x * uv.width, uv.y + spot.y * uv.height, spot.width * uv.width,
                                      spot.height * uv.height},
                                     color);
                ++quadsDrawn_;
            }
        }
    }
}

}  // namespace px::presentation::starfield
