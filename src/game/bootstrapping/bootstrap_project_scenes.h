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

    using SceneManagementBootstrapper::SceneManagementBootstrapper;

    // Every scene of the table, in the order BindScenes binds them.
    static std::vector<std::string_view> SceneNames();

protected:
    void BindScenes(tasks::CancellationToken cancellationToken) override;
    std::shared_ptr<scene_management::IScene> GetInitialPage() const override { return initialPage_; }

private:
    std::shared_ptr<scene_management::IScene> initialPage_;
};

}  // namespace px::game
