/*
 * Keeps one process-wide Runtime that scopes replace and later put back.
 */
#include "core/runtime.h"

#include <stdexcept>

namespace px {

namespace {
Runtime current;
}

Runtime& CurrentRuntime() {
    return current;
}

Random& CurrentRandom() {
    if (current.random == nullptr) throw std::logic_error("No random source is installed; the engine installs one");
    return *current.random;
}

RuntimeScope::RuntimeScope(Runtime runtime) : previous_(current) {
    current = runtime;
}

RuntimeScope::~RuntimeScope() {
    // Scopes must end in reverse order of creation, or a stale runtime comes back.
    current = previous_;
}

}  // namespace px
