#pragma once

namespace px::initializables {

// The calls the project container makes once start-up has bound everything: every EarlyInitialize first, then
// every Initialize, then every LateInitialize, each pass in binding order. None may bind into the container.
class IEarlyInitializable {
public:
    virtual ~IEarlyInitializable() = default;
    virtual void EarlyInitialize() = 0;
};

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ILateInitializable {
public:
    virtual ~ILateInitializable() = default;
    virtual void LateInitialize() = 0;
};

}  // namespace px::initializables
