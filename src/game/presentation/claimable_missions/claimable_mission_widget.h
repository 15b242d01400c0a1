#pragma once

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/claimable_missions/claimable_mission_assets.h"
#include "game/presentation/claimable_missions/claimable_mission_presenter.h"

namespace px::presentation::claimable_missions {

struct ClaimableMissionWidgetParts {
    scene::Node& node;
    ClaimableMissionPresenter& presenter;
};

// The active mission as a card: its description, and along the bottom its rewards and "Go" or "Claim"; the whole
// card ("ClaimableMission") is the button, hidden while there is no mission.
ClaimableMissionWidgetParts BuildClaimableMissionWidget(scene::Node& parent, const ClaimableMissionAssets& assets,
                                                        ui::RectTransform::Settings rect);

}  // namespace px::presentation::claimable_missions
