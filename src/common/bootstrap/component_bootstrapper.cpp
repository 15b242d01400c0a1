/*
 * Creates the component's step on first demand and keeps it, so later calls reach the same object
 * and its state.
 */
#include "common/bootstrap/component_bootstrapper.h"

#include <stdexcept>

namespace px::bootstrap {

IBootstrapper& ComponentBootstrapper::GetOrCreateBootstrapper() const {
    if (!cachedBootstrapper_) {
        cachedBootstrapper_ = CreateBootstrapper();
        if (!cachedBootstrapper_) throw std::logic_error("A component bootstrapper created no step");
    }
    return *cachedBootstrapper_;
}

}  // namespace px::bootstrap
