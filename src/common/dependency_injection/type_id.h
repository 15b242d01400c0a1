#pragma once

#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace px::dependency_injection {

namespace detail {

// The type's name as the compiler spells it, e.g. "px::ticks::ITickable" or "std::basic_string<char>".
template <typename T>
constexpr std::string_view DerivedTypeName() {
    std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const size_t start = function.find(marker) + marker.size();
    const size_t end = function.find_last_of(']');
    return function.substr(start, end - start);
}

}  // namespace detail

// A run-time type identity with a readable name, for the container's tables and its messages.
class TypeId {
public:
    // void.
    TypeId() : TypeId(typeid(void), "void") {}

    template <typename T>
    static TypeId Of() {
        return TypeId(typeid(T), detail::DerivedTypeName<T>());
    }

    std::string_view Name() const { return name_; }
    std::type_index Index() const { return index_; }

    friend bool operator==(const TypeId& a, const TypeId& b) { return a.index_ == b.index_; }

private:
    TypeId(const std::type_info& info, std::string_view name) : index_(info), name_(name) {}

    std::type_index index_;
    std::string_view name_;
};

}  // namespace px::dependency_injection

template <>
struct std::hash<px::dependency_injection::TypeId> {
    size_t operator()(const px::dependency_injection::TypeId& id) const noexcept {
        return std::hash<std::type_index>()(id.Index());
    }
};
