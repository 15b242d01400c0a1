#pragma once

#include <cstdint>

#include "core/random/random.h"
#include "core/runtime.h"

namespace px::testing {

// A random source installed for the test as the engine installs its own, for code that draws from the shared one
// (stats draw when modifiers share a priority). Whatever else the runtime holds stays, and so does a random source
// already installed.
class EngineRandom {
public:
    explicit EngineRandom(uint64_t seed = 1) : random_(seed), scope_(WithRandom(random_)) {}

private:
    static Runtime WithRandom(Random& random) {
        Runtime runtime = CurrentRuntime();
        if (runtime.random == nullptr) runtime.random = &random;
        return runtime;
    }

    Random random_;
    RuntimeScope scope_;
};

}  // namespace px::testing
