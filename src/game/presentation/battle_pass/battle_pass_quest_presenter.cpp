/*
 * Draws one quest in its row and collects it when the button is pressed. The quest's state
 * switches between three groups of nodes, and a change in either the progress or the required
 * amount redraws both the text and the bar. Collect takes what the icon burst needs from the row
 * before it collects the quest, because the row may change during that call.
 */
#include "game/presentation/battle_pass/battle_pass_quest_presenter.h"

#include <optional>
#include <utility>

#include "common/scene_management/scene_management_extensions.h"
#include "engine/scene/scene.h"
#include "game/domain/quests/quest_controller.h"
#include "game/presentation/battle_pass/battle_pass_level_views.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::battle_pass {

using px::quests::QuestState;

void BattlePassQuestPresenter::OnModelChanged(
    const std::shared_ptr<px::battle_pass::IBattlePassQuestController>& quest) {
    for (const auto& text : settings_.rewardedPointTexts)
        if (auto* view = text.Get()) view->Set(quest->Config().rewardedBattlePassProgress);
    if (auto* text = settings_.description.Get()) text->Set(quest->GetFulfillableConditionDescription());
    ModelSubscriptions() += quest->State().Subscribe([this](QuestState state) {
        ship_detail::SetActive(settings_.fulfillableStateObjects, state == QuestState::Fulfillable);
        ship_detail::SetActive(settings_.collectibleStateObjects, state == QuestState::Collectible);
        ship_detail::SetActive(settings_.collectedStateObjects, state == QuestState::Collected);
    });
    // Both amounts are read from the quest on each draw, so either subscription can call this
    // without passing its value on. The weak pointer keeps the subscriptions from holding the
    // quest alive.
    auto drawProgress = [this, weak = std::weak_ptr(quest)] {
        const auto live = weak.lock();
        if (!live) return;
        if (auto* text = settings_.progressText.Get()) {
            text->Set(live->Progress().Value(), 0);
            text->Set(live->RequiredProgress().Value(), 1);
        }
        if (auto* bar = settings_.progress.Get()) {
            bar->SetValue(static_cast<float>(
                quests::ProgressFraction(live->Progress().Value(), live->RequiredProgress().Value())));
        }
    };
    ModelSubscriptions() += quest->Progress().Subscribe([drawProgress](const BigDouble&) { drawProgress(); });
    ModelSubscriptions() += quest->RequiredProgress().Subscribe([drawProgress](const BigDouble&) { drawProgress(); });
    if (auto* button = settings_.collectButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
            button->OnClick(), *this, [this, weak = std::weak_ptr(quest)] {
                // The locked pointer is a local of this call, so the quest lives through Collect
                // even if the row is given another one meanwhile.
                if (const auto live = weak.lock()) Collect(live);
            });
    }
}

void BattlePassQuestPresenter::Collect(const std::shared_ptr<px::battle_pass::IBattlePassQuestController>& quest) {
    // Checks the state at the moment of the press, since the button's visibility alone does not
    // guard the call.
    if (quest->State().Value() != QuestState::Collectible) return;
    // Collecting refills the quest list, which may hand this row another quest or none: what the burst needs is
    // taken first.
    const int32_t points = quest->Config().rewardedBattlePassProgress;
    const auto* button = settings_.collectButton.Get();
    const std::optional<Vec2> source = button ? WindowCentre(button->GetNode()) : std::nullopt;
    const auto icons = settings_.flyingIcons ? settings_.flyingIcons.Value() : nullptr;
    const flying_icons::FlyingIcon icon = settings_.pointIcon;
    quest->Collect();
    // Uses locals only. Without an icon controller or a known button centre the quest is still
    // collected, just without a burst.
    if (icons && source) icons->Show(*source, PointsFlyingIconsKey, points, icon);
}

}  // namespace px::presentation::battle_pass
