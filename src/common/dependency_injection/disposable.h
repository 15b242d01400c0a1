#pragma once

namespace px::dependency_injection {

// A service that holds something beyond its own memory (a subscription to the frame loop, a handle of an outside
// service) and lets go of it when start-up fails or is reset, before the container drops it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace px::dependency_injection
