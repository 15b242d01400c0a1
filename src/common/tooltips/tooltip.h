#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/tooltips/scene_anchor.h"
#include "engine/math/rect.h"

namespace px::tooltips {

// A short text shown next to a scene node. Pooled by the controller: Set fills it for each use.
class Tooltip {
public:
    // With arguments the text is a format with "{0}"-style placeholders; a text that does not format is shown as
    // it stands.
    void Set(SceneAnchor sceneAnchor, Vec2 offsetFromAnchor, std::string_view text,
             std::span<const std::string> textArguments = {});

    // Empty once the anchor node is destroyed.
    const SceneAnchor& GetSceneAnchor() const { return sceneAnchor_; }
    // In the units of the tooltip view's parent rectangle.
    Vec2 OffsetFromAnchor() const { return offsetFromAnchor_; }
    const std::string& Text() const { return text_; }

private:
    SceneAnchor sceneAnchor_;
    Vec2 offsetFromAnchor_{0, 0};
    std::string text_;
};

}  // namespace px::tooltips
