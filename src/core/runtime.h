#pragma once

namespace px {

class Logger;
class Random;
namespace tasks {
class Scheduler;
}

// What code without a reference to the engine may still reach: the log, the frame loop's task scheduler and the
// random source. Whoever owns the frame loop installs it for its lifetime with a RuntimeScope; this is the
// program's only global, and a test can install one runtime after another.
struct Runtime {
    Logger* logger = nullptr;
    tasks::Scheduler* scheduler = nullptr;
    Random* random = nullptr;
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
