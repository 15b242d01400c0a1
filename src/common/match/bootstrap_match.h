#pragma once

#include <memory>
#include <string_view>

#include "common/bootstrap/bootstrapper.h"
#include "common/scene_injection/scene_bootstrapper.h"

namespace px::match {

// The step of a scene that keeps its own shards: it binds, in the scene's child container, a fresh collection of
// one big-number stack "shards" at 0 under IInventoryItemCollection and the key "match-inventory", which refuses a
// short removal with the overlay text "Not enough {0}". Nothing is saved. The game's scenes do not use it.
class BootstrapMatchInternal final : public bootstrap::Bootstrapper {
public:
    static constexpr std::string_view MatchInventoryKey = "match-inventory";

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    void InstallMatchInventory();
};

// The scene bootstrapper of such a scene.
scene_injection::SceneBootstrapper::Settings MatchBootstrapper(
    std::shared_ptr<const bootstrap::BootstrapRunner> projectBootstrapper);

}  // namespace px::match
