#include "core/text/culture.h"

namespace px::text {

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

}  // namespace px::text
