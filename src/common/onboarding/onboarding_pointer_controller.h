#pragma once

#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/reactive_dictionary.h"
#include "engine/math/rect.h"

namespace px::onboarding {

// One arrow of the tutorial, keyed by the id of the scene anchor it points at. The scene fills the anchor; while it
// is empty or inactive the arrow is hidden.
struct OnboardingPointer {
    std::string sceneAnchor;
    // Degrees, counter-clockwise from the overlay's x axis: from the anchor to the arrow, and the arrow's turn.
    float angleFromAnchor = 0;
    // Overlay units, added to where the arrow sits.
    Vec2 offsetFromAnchor{0, 0};
    // The arrow's label; empty leaves the label as it is.
    std::string text;
    // While it shows, touches outside the anchor are blocked.
    bool blockOtherInput = false;

    // The text with {0}, {1}... replaced by the arguments; unchanged when there are none.
    void Set(std::string anchor, float angle, Vec2 offset, const std::string& label, bool block,
             const std::vector<std::string>& textArguments = {});
};

using ActivePointers = rx::ReactiveDictionary<std::string, std::shared_ptr<const OnboardingPointer>>;

// The arrows the flows show now, by anchor. Records are pooled: adding and removing reuses them.
class OnboardingPointerController {
public:
    // Throws std::invalid_argument when the anchor has an arrow already.
    void AddPointer(const std::string& sceneAnchor, float angleFromAnchor, Vec2 offsetFromAnchor,
                    const std::string& text, bool blockOtherInput, const std::vector<std::string>& textArguments = {});
    // Throws std::out_of_range when the anchor has no arrow.
    void RemovePointer(const std::string& sceneAnchor);

    const ActivePointers& Pointers() const { return activePointers_; }

private:
    std::stack<std::shared_ptr<OnboardingPointer>> pointerPool_;
    ActivePointers activePointers_;
};

using OnboardingPointerControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<OnboardingPointerController>>;

}  // namespace px::onboarding
