#pragma once

#include <string>

#include "common/dependency_injection/bootstrapping_container.h"

namespace px::bootstrap {

// The tick installation's time multiplier in the game: the float stat bound under IReadOnlyProcessingPipeline<float>
// and statId ("GameSpeed"), applied to 1, at once and again whenever the stat announces an update. A container
// that holds no such stat throws std::out_of_range from InstallTickProvider, which fails the start-up attempt.
dependency_injection::TimeMultiplierSource StatTimeMultiplier(std::string statId);

}  // namespace px::bootstrap
