#pragma once

#include "core/text/culture.h"

namespace px {

class Logger;
class Random;
namespace tasks {
class Scheduler;
}

// What code without a reference to the engine may still reach: the log, the frame loop's task scheduler, the
// random source and the culture that texts for the player are written in. Whoever owns the frame loop installs it for
// its lifetime with a RuntimeScope; this is the program's only global, and a test can install one runtime after
// another.
struct Runtime {
    Logger* logger = nullptr;
    tasks::Scheduler* scheduler = nullptr;
    Random* random = nullptr;
    // Installed by start-up from the player's regional format; the invariant one until then.
    text::Culture culture;
};

// The installed runtime; its members are null until someone installs them.
Runtime& CurrentRuntime();

// The installed random source; throws std::logic_error when none is installed.
Random& CurrentRandom();

class [[nodiscard]] RuntimeScope {
public:
    explicit RuntimeScope(Runtime runtime);
    ~RuntimeScope();
    RuntimeScope(const RuntimeScope&) = delete;
    RuntimeScope& operator=(const RuntimeScope&) = delete;

private:
    Runtime previous_;
};

}  // namespace px
