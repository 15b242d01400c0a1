#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/talents/talent_assets.h"
#include "game/presentation/talents/talent_page_presenter.h"

namespace px::presentation::talents {

struct TalentPageParts {
    scene::Node& node;
    TalentPagePresenter& presenter;
};

// The talent page in the kit's look: the title bar with "Back" and the singularity held ("Owned"), the tree in a
// scroll view ("Tree"; clusters "Cluster", a tile per talent named after its id, its hexagon "Select"), and the
// selected talent's panel ("TalentDetail") with "CloseDetail" and the buy button "Unlock".
TalentPageParts BuildTalentPage(scene::Node& canvas, const TalentAssets& assets);

// Registers "s_TalentPage", kept loaded once opened. The UI system must outlive the scene manager's scenes.
void RegisterTalentPage(scene::SceneManager& scenes, ui::UiSystem& ui, TalentAssets assets);

// Puts the red dot that says a talent is affordable on the corner of `button`.
void AddTalentNotificationDot(scene::Node& button, const TalentAssets& assets, ui::RectTransform::Settings rect);

}  // namespace px::presentation::talents
