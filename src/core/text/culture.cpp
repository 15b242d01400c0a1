/*
 * Hands out the shared invariant culture, built on first use, and the current runtime's.
 */
#include "core/text/culture.h"

#include "core/runtime.h"

namespace px::text {

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current() {
    return CurrentRuntime().culture;
}

}  // namespace px::text
