#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/flying_icons/flying_icons_controller.h"
#include "common/flying_icons/flying_icons_presenter.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/kit/progress_bar.h"
#include "game/presentation/battle_pass/battle_pass_level_reward_presenter.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

// The level rows, the progress bars and the repeatable-reward block of the battle pass page. Each reads the pass
// and redraws from its values.
namespace px::presentation::battle_pass {

using BattlePassPtr = std::shared_ptr<px::battle_pass::IBattlePassController>;
using ItemView = inventory::presentation::InventoryItemAmountPresenter;

// The flying icons that carry quest points to the progress bars: the points still in flight are left out of
// the bars, which then count up as the icons arrive.
inline constexpr const char* PointsFlyingIconsKey = "battle_pass_points";

// Where a flying reward starts: the middle of the node on the window; none while it is not laid out.
std::optional<Vec2> WindowCentre(const scene::Node& node);

// The part of a level row for one track.
struct TrackViews {
    std::vector<scene::Ref<scene::Node>> claimableIndicators;
    std::vector<scene::Ref<scene::Node>> claimedIndicators;
    std::vector<scene::Ref<scene::Node>> lockedIndicators;
    scene::Ref<ui::Button> claimButton;
    // Item k of the level in view k; the views beyond the level's items are hidden.
    std::vector<ItemView::Settings> rewards;
    std::vector<scene::Ref<scene::Node>> rewardNodes;
};

// One level row: its number, whether it is reached, the bar towards it and each track's rewards and state. Its
// model is the level; level 0 draws nothing.
class BattlePassLevelEntryPresenter final : public views::ReactiveAssetReferenceComponent<int32_t> {
public:
    struct Settings {
        ModelSettings model;
        std::shared_ptr<const px::battle_pass::BattlePassControllerReactiveAsset> battlePass;
        reactive_assets::AssetOf<std::shared_ptr<flying_icons::IFlyingIconsController>> flyingIcons;
        std::vector<TrackViews> tracks;
        std::vector<scene::Ref<scene::Node>> levelReachedIndicators;
        std::vector<scene::Ref<scene::Node>> levelNotReachedIndicators;
        std::vector<scene::Ref<ui_kit::TextView>> levelTexts;
        scene::Ref<kit::ProgressBarView> progressToLevel;
    };

    explicit BattlePassLevelEntryPresenter(Settings settings);

protected:
    void OnModelChanged(const int32_t& level) override;

private:
    void Redraw(px::battle_pass::IBattlePassController& pass, int32_t level);
    void Claim(int32_t track, int32_t level);

    Settings settings_;
    std::vector<std::vector<std::unique_ptr<ItemView>>> rewardViews_;
};

// The next level and the points towards it; "MAX" past the last level.
class BattlePassNextLevelProgressPresenter final : public views::ReactiveAssetReferenceComponent<BattlePassPtr> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::TextView> nextLevel;
        scene::Ref<kit::ProgressBarView> progressToNextLevel;
        // Two arguments: the points and the next level's requirement.
        scene::Ref<ui_kit::TextView> progressText;
        scene::Ref<flying_icons::FlyingIconsPresenter> points;
    };

    explicit BattlePassNextLevelProgressPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const BattlePassPtr& pass) override;

private:
    void Draw(const px::battle_pass::BattlePassConfig& config, int32_t points);

    Settings settings_;
};

// The page's bar: the points within the current level, or past the last level within the repeat step. It hands
// the next level to the reward views beside it (level 0, which shows nothing, once every level is reached).
class BattlePassPageProgressPresenter final : public views::ReactiveAssetReferenceComponent<BattlePassPtr> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<kit::ProgressBarView> nextLevelProgress;
        // Two arguments: the points so far and the points the step takes.
        scene::Ref<ui_kit::TextView> nextLevelProgressText;
        scene::Ref<ui_kit::TextView> nextLevelText;
        scene::Ref<scene::Node> nextLevelBonusRewardIcon;
        scene::Ref<flying_icons::FlyingIconsPresenter> points;
        std::vector<scene::Ref<BattlePassLevelRewardPresenter>> nextLevelRewards;
    };

    explicit BattlePassPageProgressPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const BattlePassPtr& pass) override;

private:
    void Redraw(const px::battle_pass::IBattlePassController& pass);

    Settings settings_;
};

// The reward paid for every repeat step past the last level, its bar and its claim button.
class BattlePassRepeatableRewardsPresenter final : public views::ReactiveAssetReferenceComponent<BattlePassPtr> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<flying_icons::IFlyingIconsController>> flyingIcons;
        scene::Ref<kit::ProgressBarView> progress;
        scene::Ref<ui::Button> claimButton;
        ItemView::Settings reward;
        scene::Ref<scene::Node> lockedIndicator;
        scene::Ref<scene::Node> claimableIndicator;
        scene::Ref<ui_kit::TextView> requiredProgressText;
    };

    explicit BattlePassRepeatableRewardsPresenter(Settings settings);

protected:
    void OnModelChanged(const BattlePassPtr& pass) override;

private:
    Settings settings_;
    ItemView reward_;
};

}  // namespace px::presentation::battle_pass
