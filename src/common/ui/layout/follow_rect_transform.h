#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace px::ui_kit {

// Keeps its own rectangle glued to one side of a target: with direction (1, 0) its pivot sits to the right of
// the target's pivot by half of both widths. It moves once a frame, after the updates; it must sit on a
// rectangle.
class FollowRectTransform final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::RectTransform> target;
        Vec2 direction{1, 0};
    };
    explicit FollowRectTransform(Settings settings) : settings_(std::move(settings)) {}

    void SetTarget(scene::Ref<ui::RectTransform> target) { settings_.target = std::move(target); }
    void SetDirection(Vec2 direction) { settings_.direction = direction; }
    // Normalised after the first follow (zero when too short to normalise).
    Vec2 Direction() const { return settings_.direction; }

    // Moves the rectangle now.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    Settings settings_;
};

}  // namespace px::ui_kit
