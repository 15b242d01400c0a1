/*
 * Text writes all end in the overload that takes a format and arguments, which renders the
 * composite format or, when that is empty, shows the first argument raw. The indexed overload
 * fills one slot of a stored list and renders the whole list, so slots not yet written print as
 * nothing. That list is made by the first indexed write or by SetFormat, and ClearAll drops it.
 */
#include "common/ui/text/text_view_base.h"

#include <algorithm>
#include <stdexcept>

#include "core/text/composite_format.h"
#include "core/text/culture.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

int TextViewBase::GetArgumentCountFromFormat(std::string_view format) {
    int count = 0;
    size_t open = std::string_view::npos;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            open = i;
        } else if (format[i] == '}' && open != std::string_view::npos) {
            // Occurrences count, not distinct indexes: "{0}/{1}" gives 2 and so does "{0}/{0}".
            ++count;
            open = std::string_view::npos;
        }
    }
    return count;
}

// format_ is declared before formatArgumentCount_, so it is already filled when the placeholders
// are counted; settings.format has been moved from by then.
TextViewBase::TextViewBase(Settings settings)
    : label_(settings.label),
      format_(std::move(settings.format)),
      formatArgumentCount_(settings.formatArgumentCount.value_or(GetArgumentCountFromFormat(format_))) {}

ui::Label& TextViewBase::Label() const {
    // The reference found is cached, which is why label_ is mutable; a failed lookup is tried
    // again on the next call.
    if (!label_) label_ = GetNode().Get<ui::Label>();
    if (!label_) throw std::logic_error("a text view needs a label on its node or in its settings");
    return *label_;
}

void TextViewBase::SetText(std::string_view text, int formatArgumentIndex) {
    // A view without a format counts 0 placeholders but still needs slot 0 for its plain text.
    if (!formatArguments_) formatArguments_.emplace(static_cast<size_t>(std::max(1, formatArgumentCount_)));
    if (formatArgumentIndex < 0 || static_cast<size_t>(formatArgumentIndex) >= formatArguments_->size())
        throw std::out_of_range("text view argument index out of range");
    (*formatArguments_)[static_cast<size_t>(formatArgumentIndex)] = std::string(text);
    SetText(*formatArguments_);
}

void TextViewBase::SetText(std::string_view formatString, std::span<const std::optional<std::string>> arguments) {
    if (formatString.empty()) {
        if (arguments.empty()) throw std::invalid_argument("a text view without a format needs a first argument");
        Label().SetText(arguments.front().value_or(std::string()));
        return;
    }
    std::vector<text::FormatArg> args;
    args.reserve(arguments.size());
    for (const auto& argument : arguments) args.emplace_back(argument ? std::string_view(*argument) : "");
    Label().SetText(text::FormatComposite(text::Culture::Invariant(), formatString, args));
}

void TextViewBase::SetFormat(std::string format, int formatArgumentCount) {
    format_ = std::move(format);
    formatArgumentCount_ = formatArgumentCount;
    // Texts given for the old format are dropped even when the count is unchanged. A count of 0 or
    // less leaves no slots, so an indexed SetText then throws.
    formatArguments_.emplace(static_cast<size_t>(std::max(0, formatArgumentCount)));
}

void TextViewBase::ClearAll() {
    format_.clear();
    formatArguments_.reset();
    formatArgumentCount_ = 0;
    Label().SetText("");
}

std::string TextViewBase::GetText() const {
    return Label().Text();
}

void TextViewBase::SetTextColor(Color color) {
    Label().SetColor(color);
}

Color TextViewBase::GetTextColor() const {
    return Label().GetColor();
}

void TextViewBase::SetTextOpacity(float alpha) {
    // The colour is read back so that only its alpha changes; a later SetTextColor replaces that
    // alpha too.
    Color color = Label().GetColor();
    color.a = alpha;
    Label().SetColor(color);
}

}  // namespace px::ui_kit
