#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/scene_management/scene_management_bootstrapper.h"

namespace px::game {

// The game's scene table: every screen scene by name, with its kind and settings. The composition root runs it as
// its first nested start-up step; every screen opens and closes scenes through the loaders bound here. The
// scenes themselves are builder functions registered with the engine under the same names.
//
// Pages, then pop-ups, then the pop-up background, then the plain scenes: the order the reconciler walks them in.
class BootstrapProjectScenes final : public scene_management::SceneManagementBootstrapper {
public:
    static constexpr std::string_view InitialPageName = "s_EmptyPage";
    static constexpr std::string_view PopUpBackgroundName = "s_PopUpBackground";

    static constexpr std::string_view LiveOpsPopUpName = "s_LiveOpsPopUp";
    static constexpr std::string_view BattlePassPageName = "s_BattlePassPage";

    // With live operations the table also holds the lucky draw page and the pop-up that lists the events.
    BootstrapProjectScenes(app::Engine& engine, bool withLiveOps)
        : SceneManagementBootstrapper(engine), withLiveOps_(withLiveOps) {}

    // Every scene of the table, in the order BindScenes binds them with live operations.
    static std::vector<std::string_view> SceneNames();

protected:
    void BindScenes(tasks::CancellationToken cancellationToken) override;
    std::shared_ptr<scene_management::IScene> GetInitialPage() const override { return initialPage_; }

private:
    bool withLiveOps_;
    std::shared_ptr<scene_management::IScene> initialPage_;
};

}  // namespace px::game
