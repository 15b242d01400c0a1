/*
 * Redraws the child renderers into a list of draw commands each frame and compares that list with
 * earlier ones to decide whether a texture can stand in for it. Draw fills current_ through
 * DrawRenderers, tests it against baked_ and then previous_, calls Bake if needed, and adds either
 * one quad or the whole list to the frame. The lists are compared, not the renderers, so the
 * renderers' Draw code still runs on frames that show the texture.
 */
#include "engine/world/baked_layer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/common.hpp>

#include "core/log/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/node.h"

namespace px::world {

BakedLayer::BakedLayer(Settings settings)
    : WorldRenderer(settings.sortingLayer, settings.order), settings_(std::move(settings)) {}

void BakedLayer::Simulate(const app::FrameTime&) {
    // Before the world pass sorts: a renderer of the layer is never drawn twice.
    for (WorldRenderer* renderer : GetNode().FindAll<WorldRenderer>())
        if (renderer != this) renderer->SetInWorldPass(false);
}

void BakedLayer::DrawRenderers(const WorldDrawContext& context) {
    sorted_.clear();
    for (WorldRenderer* renderer : GetNode().FindAll<WorldRenderer>()) {
        if (renderer == this) continue;
        renderer->SetInWorldPass(false);
        if (renderer->Enabled())
            sorted_.push_back({renderer->SortingLayer(), renderer->Order(), sorted_.size(), renderer});
    }
    // The sequence breaks ties because std::sort is not stable; without it, renderers of equal
    // layer and order could swap places between frames and the lists would stop matching.
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    });
    // After the swap that ends Draw, this still holds the drawing from two frames ago.
    current_.Clear();
    const WorldDrawContext into{.list = current_,
                                .toScreen = context.toScreen,
                                .pixelsPerUnit = context.pixelsPerUnit,
                                .visible = context.visible,
                                .sprites = context.sprites};
    // A renderer that throws is logged and the rest still draw; what it had already added stays in
    // the list.
    for (const Sorted& entry : sorted_) {
        try {
            entry.renderer->Draw(into);
        } catch (...) {
            log::CurrentException("Drawing a renderer of a baked layer");
        }
    }
}

void BakedLayer::Draw(const WorldDrawContext& context) {
    DrawRenderers(context);
    showedBake_ = false;
    if (context.offscreen && context.visible) {
        // The texture holds the screen from its top left to the far corner of the visible world.
        const Rect& visible = *context.visible;
        // Takes the larger of both corners on each axis because toScreen may flip y: with corners
        // landing at (0, 2208) and (1016, 0), the size is 1016 × 2208.
        const glm::vec2 corner = glm::max(Vec2(context.toScreen * glm::vec3(visible.Min(), 1)),
                                          Vec2(context.toScreen * glm::vec3(visible.Max(), 1)));
        const glm::ivec2 size{static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y))};
        if (size.x > 0 && size.y > 0) {
            // Compares with the baked list, not the last frame, so slow drift cannot add up: at a
            // tolerance of 0.05, steps of 0.02 pixels pass at 0.02 and 0.04 but not at 0.06.
            bool baked =
                texture_ && texture_->Size() == size && render::SameDrawing(current_, baked_, settings_.tolerance);
            if (!baked && render::SameDrawing(current_, previous_, settings_.tolerance))
                baked = Bake(*context.offscreen, size);
            if (baked) {
                context.list.AddRect(texture_->Id(), render::BlendMode::Alpha,
                                     {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, {0, 0, 1, 1},
                                     Color32{});
                showedBake_ = true;
            }
        }
    }
    if (!showedBake_) context.list.Append(current_);
    // Runs whether or not the texture was shown, so the next frame has this one to compare with.
    std::swap(previous_, current_);
}

bool BakedLayer::Bake(render::Graphics& graphics, glm::ivec2 size) {
    if (!texture_ || texture_->Size() != size) {
        if (size == failedSize_) return false;
        texture_.reset();
        texture_ = graphics.CreateOffscreen(size);
        if (!texture_) {
            // The device cannot: no new attempt every frame.
            failedSize_ = size;
            return false;
        }
    }
    // Dropping the texture on failure makes the reuse test in Draw fail, so the list is drawn
    // directly.
    if (!graphics.DrawOffscreen(*texture_, current_, settings_.background)) {
        texture_.reset();
        return false;
    }
    // A copy, because Draw still has to swap current_ into previous_.
    baked_ = current_;
    ++bakes_;
    return true;
}

}  // namespace px::world
