#pragma once

#include <string>
#include <string_view>
#include <variant>

#include <fmt/format.h>

namespace px::dependency_injection {

// What tells apart two bindings of one type: a text or an int. A text never equals an int, so "0" and 0 are two
// keys. The default key is the empty text.
class BindingKey {
public:
    BindingKey() = default;
    BindingKey(std::string text) : value_(std::move(text)) {}
    BindingKey(std::string_view text) : value_(std::string(text)) {}
    BindingKey(const char* text) : value_(std::string(text)) {}
    BindingKey(int number) : value_(number) {}

    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsInt() const { return std::holds_alternative<int>(value_); }
    // Null when the key is of the other kind.
    const std::string* Text() const { return std::get_if<std::string>(&value_); }
    const int* Int() const { return std::get_if<int>(&value_); }

    std::string ToString() const {
        if (const int* number = Int()) return std::to_string(*number);
        return *Text();
    }

    friend bool operator==(const BindingKey&, const BindingKey&) = default;

private:
    friend struct std::hash<BindingKey>;
    std::variant<std::string, int> value_;
};

}  // namespace px::dependency_injection

template <>
struct std::hash<px::dependency_injection::BindingKey> {
    size_t operator()(const px::dependency_injection::BindingKey& key) const noexcept {
        return std::hash<std::variant<std::string, int>>()(key.value_);
    }
};

template <>
struct fmt::formatter<px::dependency_injection::BindingKey> : fmt::formatter<std::string_view> {
    auto format(const px::dependency_injection::BindingKey& key, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(key.ToString(), context);
    }
};
