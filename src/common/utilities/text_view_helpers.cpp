/*
 * Applies one change to a whole group of text views. Every overload wraps its change in a lambda
 * and passes it to ForEachView, which alone deals with dead references.
 */
#include "common/utilities/text_view_helpers.h"

#include <string>

namespace px::utilities {
namespace {

template <typename Action>
void ForEachView(TextViews views, Action&& action) {
    for (const auto& view : views) {
        // Each reference is resolved only when its turn comes, so a view that went away during an
        // earlier action is skipped too.
        if (ui_kit::TextView* alive = view.Get()) action(*alive);
    }
}

}  // namespace

void SetAll(TextViews views, Color color) {
    // Capturing by reference is enough: ForEachView finishes every call before it returns.
    ForEachView(views, [&](ui_kit::TextView& view) { view.SetColor(color); });
}

void SetAll(TextViews views, std::string_view text) {
    ForEachView(views, [&](ui_kit::TextView& view) { view.Set(text); });
}

void SetAll(TextViews views, std::span<const std::string> texts) {
    ForEachView(views, [&](ui_kit::TextView& view) { view.Set(texts); });
}

void SetAll(TextViews views, std::string_view format, int formatArgumentCount, std::span<const std::string> texts) {
    ForEachView(views, [&](ui_kit::TextView& view) {
        view.SetFormatString(std::string(format), formatArgumentCount);
        view.Set(texts);
    });
}

void ClearAll(TextViews views) {
    ForEachView(views, [](ui_kit::TextView& view) { view.Clear(); });
}

}  // namespace px::utilities
