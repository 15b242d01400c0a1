#pragma once

#include "common/bootstrap/bootstrapper.h"
#include "engine/app/engine.h"

namespace px::game {

// The shop's start-up step, after the tutorial: the offers from the shop's configuration and save record, the shop
// controller over them, the save controller that counts purchases and the offer highlighting. It completes within
// its run.
class BootstrapShop final : public bootstrap::Bootstrapper {
public:
    // The engine must outlive the step; the timed offers look again when it returns from the background.
    explicit BootstrapShop(app::Engine& engine) : engine_(engine) {}

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken) override {
        Install();
        co_return;
    }

private:
    void Install();

    app::Engine& engine_;
};

}  // namespace px::game
