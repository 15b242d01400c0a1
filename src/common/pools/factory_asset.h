#pragma once

#include "common/dependency_injection/factory.h"

namespace px::pools {

// A factory of TResult from Args kept as a shared object, so that several owners can be handed the same one. A
// subclass makes both Create and CreateWithRelease.
template <typename TResult, typename... Args>
class FactoryAsset : public dependency_injection::IFactory<TResult, Args...> {
public:
    FactoryAsset(const FactoryAsset&) = delete;
    FactoryAsset& operator=(const FactoryAsset&) = delete;

protected:
    FactoryAsset() = default;
};

}  // namespace px::pools
