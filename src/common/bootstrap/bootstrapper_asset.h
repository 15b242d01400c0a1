#pragma once

#include <memory>
#include <utility>

#include "common/bootstrap/bootstrapper.h"

namespace px::bootstrap {

// Holds the one instance of a step that every start-up attempt runs; Reset returns it to its starting state.
class BootstrapperAsset {
public:
    virtual ~BootstrapperAsset() = default;
    virtual std::shared_ptr<IBootstrapper> Get() const = 0;
};

template <typename T>
class BootstrapperAssetOf : public BootstrapperAsset {
public:
    explicit BootstrapperAssetOf(std::shared_ptr<T> value) : value_(std::move(value)) {}

    const std::shared_ptr<T>& Value() const { return value_; }
    void SetValue(std::shared_ptr<T> value) { value_ = std::move(value); }
    std::shared_ptr<IBootstrapper> Get() const override { return value_; }

private:
    std::shared_ptr<T> value_;
};

}  // namespace px::bootstrap
