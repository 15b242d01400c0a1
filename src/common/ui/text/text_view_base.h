#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"

namespace px::ui_kit {

// Writes a label through a composite format ("{0}/{1}") whose placeholders are filled one by one, or shows the
// first argument alone when there is no format. Every write renders the format with the arguments stored so far.
//
// Programming errors throw: an argument index outside the argument list (std::out_of_range), a format with more
// placeholders than arguments (std::invalid_argument), a view with neither a label nor a first argument.
class TextViewBase : public scene::Component {
public:
    struct Settings {
        // Empty: the label on the view's own node.
        scene::Ref<ui::Label> label;
        std::string format;
        // Empty: the number of placeholders in `format`.
        std::optional<int> formatArgumentCount;
    };

    // The number of "{...}" items in a format (an item holds no other brace).
    static int GetArgumentCountFromFormat(std::string_view format);

    // Stores text at the index (the argument list is made on first use with max(1, count) entries) and renders.
    void SetText(std::string_view text, int formatArgumentIndex);
    // Renders a format with these arguments; a missing one prints as nothing. With no format, the first alone.
    void SetText(std::string_view formatString, std::span<const std::optional<std::string>> arguments);
    // Renders the view's own format with these arguments, leaving the stored ones as they are.
    void SetText(std::span<const std::optional<std::string>> arguments) { SetText(format_, arguments); }

    // Replaces the argument list with `formatArgumentCount` empty entries; renders nothing until the next SetText.
    void SetFormat(std::string format, int formatArgumentCount);
    // No format, no arguments, empty label.
    void ClearAll();

    std::string GetText() const;
    bool IsFormatStringInUse() const { return !format_.empty(); }
    const std::string& Format() const { return format_; }
    int FormatArgumentCount() const { return formatArgumentCount_; }

    void SetTextColor(Color color);
    Color GetTextColor() const;
    void SetTextOpacity(float alpha);

protected:
    explicit TextViewBase(Settings settings);

    ui::Label& Label() const;

private:
    mutable scene::Ref<ui::Label> label_;
    std::string format_;
    int formatArgumentCount_;
    std::optional<std::vector<std::optional<std::string>>> formatArguments_;
};

}  // namespace px::ui_kit
