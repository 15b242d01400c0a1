#include "core/runtime.h"

namespace px {

namespace {
Runtime current;
}

Runtime& CurrentRuntime() {
    return current;
}

RuntimeScope::RuntimeScope(Runtime runtime) : previous_(current) {
    current = runtime;
}

RuntimeScope::~RuntimeScope() {
    current = previous_;
}

}  // namespace px
