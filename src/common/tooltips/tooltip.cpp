#include "common/tooltips/tooltip.h"

#include <utility>

#include <fmt/args.h>
#include <fmt/format.h>

namespace px::tooltips {

void Tooltip::Set(SceneAnchor sceneAnchor, Vec2 offsetFromAnchor, std::string_view text,
                  std::span<const std::string> textArguments) {
    sceneAnchor_ = std::move(sceneAnchor);
    offsetFromAnchor_ = offsetFromAnchor;
    text_ = std::string(text);
    if (textArguments.empty()) return;
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& argument : textArguments) arguments.push_back(argument);
    try {
        text_ = fmt::vformat(text, arguments);
    } catch (const fmt::format_error&) {
        // Authored text with a stray brace or a missing argument: better shown raw than not at all.
    }
}

}  // namespace px::tooltips
