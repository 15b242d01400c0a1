#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/big_numbers/big_double.h"
#include "common/ui/text/text_view_base.h"
#include "core/rx/subscription.h"
#include "core/text/number_format.h"
#include "engine/animation/tween.h"

namespace px::ui_kit {

// The text form a bound value is written in: a BigDouble with its suffixes, an integer in plain decimals, a
// floating-point number in its shortest round-trip form, text as it is.
template <typename T>
std::string TextOf(const T& value) {
    if constexpr (std::same_as<T, BigDouble>) {
        return value.ToString();
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return text::FormatNumber(value, "");
    } else {
        return std::string(value);
    }
}

// The label writer presenters hold.
class TextView final : public TextViewBase {
public:
    using Settings = TextViewBase::Settings;
    explicit TextView(Settings settings) : TextViewBase(std::move(settings)) {}

    void Set(std::string_view text, int argumentIndex = 0) { SetText(text, argumentIndex); }
    void Set(const char* text, int argumentIndex = 0) { SetText(text, argumentIndex); }
    template <typename T>
        requires std::is_arithmetic_v<T> || std::same_as<T, BigDouble>
    void Set(const T& value, int argumentIndex = 0) {
        SetText(TextOf(value), argumentIndex);
    }
    // Renders the view's format with these texts as the whole argument list; the stored arguments stay.
    void Set(std::span<const std::string> texts);

    // Writes every value of the source into the placeholder, the current one of a property at once. The
    // subscription is the caller's; it does nothing once the view is gone.
    template <typename Source>
        requires requires { typename Source::ValueType; }
    [[nodiscard]] rx::Subscription Set(const Source& source, int argumentIndex) {
        using T = typename Source::ValueType;
        return source.Subscribe([alive = Lifetime(), this, argumentIndex](const T& value) {
            if (!alive.expired()) SetText(TextOf(value), argumentIndex);
        });
    }

    void SetFormatString(std::string format, int formatArgumentCount) {
        SetFormat(std::move(format), formatArgumentCount);
    }
    void SetColor(Color color) { SetTextColor(color); }
    void SetOpacity(float alpha) { SetTextOpacity(alpha); }
    void Clear() { ClearAll(); }

    // Plays a colour tween on the frame's tweens from the label's current colour; it ends with the view.
    animation::Tween TweenColor(Color color, float duration);
};

}  // namespace px::ui_kit
