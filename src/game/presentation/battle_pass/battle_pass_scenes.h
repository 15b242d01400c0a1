#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "game/presentation/battle_pass/battle_pass_assets.h"
#include "game/presentation/battle_pass/battle_pass_page_presenter.h"

namespace px::presentation::battle_pass {

// The page on a canvas: the header with the level, the bar and the time left; the rewards, daily and weekly tabs;
// the level rows with the repeatable reward and claim-all; the quest rows.
BattlePassPagePresenter& BuildBattlePassPage(scene::Node& canvas, const BattlePassAssets& assets);

// "s_BattlePassPage". The UI system must outlive the scene manager's scenes.
void RegisterBattlePassScenes(scene::SceneManager& scenes, ui::UiSystem& ui, BattlePassAssets assets);

struct OpenBattlePassButtonSettings {
    // Shown only while this tutorial flow is complete and the pass's window is open.
    std::string enableWhenFlowIsCompletedKey;
    ui::RectTransform::Settings rect = ui::RectTransform::At({1, 1}, {-32, -300}, {200, 200});
};

// The round button that opens the page, with its alert dot.
scene::Node& BuildOpenBattlePassButton(scene::Node& parent, const BattlePassAssets& assets,
                                       OpenBattlePassButtonSettings settings);

}  // namespace px::presentation::battle_pass
