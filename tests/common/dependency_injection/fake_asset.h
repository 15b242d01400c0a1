/*
 * Stands in for a bindable asset so that tests can watch what a container does to it. OnBound and
 * ResetValue both write the public value field, and each raises its own counter, so a test can
 * tell a bound value from a reset one even when the two are equal.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/dependency_injection/binding_observer.h"
#include "common/dependency_injection/bound_value.h"

namespace px::dependency_injection::testing {

// A reactive asset reduced to what a container uses of it.
template <typename T>
class FakeAsset final : public IBindingObserver {
public:
    explicit FakeAsset(std::string id, std::optional<Bound<T>> defaultValue = std::nullopt)
        : id_(std::move(id)), default_(std::move(defaultValue)) {}

    std::string_view Id() const override { return id_; }
    TypeId ValueType() const override { return TypeId::Of<T>(); }
    void ResetValue() override {
        // Without a default this falls back to an empty Bound<T>, so a reset is counted and
        // overwrites the value even when HasDefaultValue is false.
        value = default_.value_or(Bound<T>{});
        ++resets;
    }
    bool HasDefaultValue() const override { return default_.has_value(); }
    BoundValue CurrentValue() const override { return BoundValue::From<T>(value); }
    void OnBound(const BoundValue& bound) override {
        value = bound.As<T>();
        ++writes;
    }

    Bound<T> value{};
    int resets = 0;
    int writes = 0;

private:
    std::string id_;
    std::optional<Bound<T>> default_;
};

}  // namespace px::dependency_injection::testing
