#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"

namespace px::pools {

// A factory of TResult from Args kept as a shared object, so that several owners can be handed the same one.
// CreateWithRelease also hands out what releases the new object's holdings when disposed (it may be null).
template <typename TResult, typename... Args>
class FactoryAsset {
public:
    struct Created {
        TResult result;
        std::shared_ptr<dependency_injection::IDisposable> release;
    };

    virtual ~FactoryAsset() = default;
    FactoryAsset(const FactoryAsset&) = delete;
    FactoryAsset& operator=(const FactoryAsset&) = delete;

    virtual TResult Create(Args... args) = 0;
    virtual Created CreateWithRelease(Args... args) = 0;

protected:
    FactoryAsset() = default;
};

}  // namespace px::pools
