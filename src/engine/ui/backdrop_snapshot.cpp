#include "engine/ui/backdrop_snapshot.h"

#include "engine/render/graphics.h"

namespace px::ui {

namespace {

// How far a corner of the canvas's drawing may move, in pixels, and still be the one in the snapshot.
constexpr float Tolerance = 0.05f;

}  // namespace

void BackdropSnapshot::OnDisabled() {
    // Shown again, the canvas starts from a fade: nothing of the last showing stands for it.
    previous_.Clear();
    baked_.Clear();
    texture_.reset();
    showed_ = false;
}

void BackdropSnapshot::Finish(render::DrawList& list, const render::DrawList& canvas, Place place,
                              render::Graphics* graphics, glm::ivec2 size, double now) {
    const bool resting =
        !canvas.Vertices().empty() && place == previousPlace_ && render::SameDrawing(canvas, previous_, Tolerance);
    previous_ = canvas;
    previousPlace_ = place;
    showed_ = false;
    if (!graphics || !resting || size.x <= 0 || size.y <= 0) {
        list.Append(canvas);
        return;
    }
    const bool current = texture_ && texture_->Size() == size && now - bakedAt_ < settings_.refresh &&
                         place == bakedPlace_ && render::SameDrawing(canvas, baked_, Tolerance);
    if (!current) {
        list.Append(canvas);
        if (!Target(*graphics, size)) return;
        if (!graphics->DrawOffscreen(*texture_, list, settings_.background)) {
            texture_.reset();
            return;
        }
        baked_ = canvas;
        bakedPlace_ = place;
        bakedAt_ = now;
        ++bakes_;
    }
    const std::optional<Rect> clip = list.Clip();
    list.Clear();
    list.AddRect(texture_->Id(), render::BlendMode::Alpha,
                 {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, {0, 0, 1, 1}, Color32{});
    list.SetClip(clip);
    showed_ = true;
}

bool BackdropSnapshot::Target(render::Graphics& graphics, glm::ivec2 size) {
    if (texture_ && texture_->Size() == size) return true;
    if (size == failedSize_) return false;
    texture_.reset();
    texture_ = graphics.CreateOffscreen(size);
    // When the device cannot, no new attempt every frame.
    if (!texture_) failedSize_ = size;
    return texture_ != nullptr;
}

}  // namespace px::ui
