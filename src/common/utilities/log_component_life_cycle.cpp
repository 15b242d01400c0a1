/*
 * Logs at info level, reading the node's name afresh at each step.
 */
#include "common/utilities/log_component_life_cycle.h"

#include "core/log/log.h"
#include "engine/scene/node.h"

namespace px::utilities {

void LogComponentLifeCycle::Write(std::string_view step) const {
    log::Info("{} {}", GetNode().Name(), step);
}

}  // namespace px::utilities
