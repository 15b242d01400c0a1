#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"

namespace px::dependency_injection {

// The factory contract: makes a TResult from Args. CreateWithRelease also hands out what releases the new object's
// holdings when disposed (it may be null); Create drops it.
template <typename TResult, typename... Args>
class IFactory {
public:
    struct Created {
        TResult result;
        std::shared_ptr<IDisposable> release;
    };

    virtual ~IFactory() = default;
    virtual TResult Create(Args... args) = 0;
    virtual Created CreateWithRelease(Args... args) = 0;
};

}  // namespace px::dependency_injection
