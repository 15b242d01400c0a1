#include "common/tooltips/tooltip.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/text/composite_format.h"

namespace px::tooltips {

void Tooltip::Set(SceneAnchor sceneAnchor, Vec2 offsetFromAnchor, std::string_view text,
                  std::span<const std::string> textArguments) {
    sceneAnchor_ = std::move(sceneAnchor);
    offsetFromAnchor_ = offsetFromAnchor;
    text_ = std::string(text);
    if (textArguments.empty()) return;
    const std::vector<text::FormatArg> arguments(textArguments.begin(), textArguments.end());
    try {
        text_ = text::FormatComposite(text::Culture::Invariant(), text, arguments);
    } catch (const std::invalid_argument&) {
        // Authored text with a stray brace or a missing argument: better shown raw than not at all.
    }
}

}  // namespace px::tooltips
