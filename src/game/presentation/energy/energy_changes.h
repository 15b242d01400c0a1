#pragma once

#include <memory>

#include "core/rx/observable.h"
#include "game/domain/energy/energy_system.h"

namespace px::presentation::energy {

using EnergySystemModel = std::shared_ptr<px::energy::IEnergySystem>;

// A signal for every change of the points or of the window, each property's current value included, at most one a
// frame, at the update after it.
rx::Observable<rx::Unit> SampledEnergyChanges(const px::energy::IEnergySystem& energySystem);

}  // namespace px::presentation::energy
