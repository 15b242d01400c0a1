#pragma once

namespace px::ticks {

// Game logic that advances with time, once a frame, by the scaled delta time.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick(float deltaTimeInSeconds) = 0;
};

// Called before every Tick of the same composite tick; a composite member takes part only if it is a tickable too.
class IPreTickable {
public:
    virtual ~IPreTickable() = default;
    virtual void PreTick(float deltaTimeInSeconds) = 0;
};

// Called after every Tick of the same composite tick.
class IPostTickable {
public:
    virtual ~IPostTickable() = default;
    virtual void PostTick(float deltaTimeInSeconds) = 0;
};

}  // namespace px::ticks
