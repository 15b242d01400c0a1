/*
 * Puts lists of modifiers on stats looked up by id and takes them off again through the handles
 * kept from applying them.
 */
#include "game/domain/space_exploration/rocket_stats.h"

#include <stdexcept>

namespace px::space_exploration {

processing_pipelines::IProcessingPipelineStat& StatNamed(const StatsById& stats, std::string_view id) {
    const auto found = stats.find(id);
    // An entry holding a null pointer counts as missing too.
    if (found == stats.end() || !found->second) throw std::out_of_range("No stat with id " + std::string(id));
    return *found->second;
}

void ApplyModifiers(const StatsById& stats, std::span<const RocketModifierConfig> modifiers,
                    std::vector<processing_pipelines::ModifierHandle>& handles) {
    for (const RocketModifierConfig& modifier : modifiers) {
        // An unknown id throws here; the modifiers applied before it keep their handles in the
        // list, so RemoveModifiers can still undo them.
        handles.push_back(StatNamed(stats, modifier.id).Apply(modifier.mode, modifier.value));
    }
}

void RemoveModifiers(std::vector<processing_pipelines::ModifierHandle>& handles) {
    for (auto& handle : handles) handle.Dispose();
    handles.clear();
}

}  // namespace px::space_exploration
