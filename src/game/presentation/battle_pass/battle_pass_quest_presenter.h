#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/battle_pass/battle_pass_quest.h"
#include "game/kit/progress_bar.h"

namespace px::presentation::battle_pass {

// One quest row: what it asks, how far it is, the points it pays and, once its goal is met, the collect button,
// whose points fly to the progress bars.
class BattlePassQuestPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::battle_pass::IBattlePassQuestController>> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<flying_icons::IFlyingIconsController>> flyingIcons;
        flying_icons::FlyingIcon pointIcon;
        std::vector<scene::Ref<ui_kit::TextView>> rewardedPointTexts;
        scene::Ref<ui::Button> collectButton;
        std::vector<scene::Ref<scene::Node>> fulfillableStateObjects;
        std::vector<scene::Ref<scene::Node>> collectibleStateObjects;
        std::vector<scene::Ref<scene::Node>> collectedStateObjects;
        // Two arguments: the progress and the required amount.
        scene::Ref<ui_kit::TextView> progressText;
        scene::Ref<kit::ProgressBarView> progress;
        scene::Ref<ui_kit::TextView> description;
    };

    explicit BattlePassQuestPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::battle_pass::IBattlePassQuestController>& quest) override;

private:
    void Collect(const std::shared_ptr<px::battle_pass::IBattlePassQuestController>& quest);

    Settings settings_;
};

}  // namespace px::presentation::battle_pass
