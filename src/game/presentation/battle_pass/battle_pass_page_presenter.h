#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/inventory/rewards_pop_up_controller.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/ui/time_spans/time_span_view.h"
#include "common/views/pooled_reactive_asset_reference_components.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/battle_pass/battle_pass_quest_reset_handler.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/kit/button_look.h"
#include "game/kit/tabs.h"
#include "game/presentation/battle_pass/battle_pass_level_views.h"
#include "game/presentation/battle_pass/battle_pass_lists.h"
#include "game/presentation/battle_pass/battle_pass_quest_presenter.h"

namespace px::presentation::battle_pass {

// The tabs of the page, in strip order.
enum class PageTab : int32_t { Rewards = 0, Daily = 1, Weekly = 2 };

// The battle pass page: the level rows, the reached level, the time left in the event and the daily and weekly
// quest tabs. It opens on a quest tab that has something to collect when no reward waits, and scrolls the level
// list to the lowest level with an unclaimed reward.
class BattlePassPagePresenter final : public views::ReactiveAssetReferenceComponent<BattlePassPtr> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<live_ops_events::ILiveOpsEventCollectionController>> events;
        reactive_assets::AssetOf<std::shared_ptr<px::battle_pass::IBattlePassQuestResetHandler>> questResetHandler;
        views::PooledReactiveAssetReferenceComponents<int32_t, BattlePassLevelEntryPresenter>::Settings levels;
        views::PooledReactiveAssetReferenceComponents<QuestPtr, BattlePassQuestPresenter>::Settings quests;
        scene::Ref<ui_kit::TimeSpanView> timeUntilInactive;
        scene::Ref<ui_kit::TextView> levelText;
        // The level list's content, moved inside its viewport, and the column that places its rows.
        scene::Ref<ui::RectTransform> scrollContent;
        scene::Ref<ui::RectTransform> scrollViewport;
        float rowTopPadding = 0;
        float rowSpacing = 0;
        float scrollYOffset = 0;
        scene::Ref<kit::TabStrip> tabs;
        scene::Ref<scene::Node> mainContent;
        scene::Ref<scene::Node> questContent;
        scene::Ref<scene::Node> isAnyRewardClaimableIndicator;
        scene::Ref<scene::Node> isAnyDailyQuestClaimableIndicator;
        scene::Ref<scene::Node> isAnyWeeklyQuestClaimableIndicator;
        scene::Ref<ui_kit::TimeSpanView> dailyQuestsTimeLeft;
        scene::Ref<ui_kit::TimeSpanView> weeklyQuestsTimeLeft;
    };

    explicit BattlePassPagePresenter(Settings settings);

    void ShowMainContent() { Show(PageTab::Rewards); }
    void ShowDailyQuestsContent() { Show(PageTab::Daily); }
    void ShowWeeklyQuestsContent() { Show(PageTab::Weekly); }
    void ScrollToPointOfInterest();
    void ScrollToLevel(int32_t level);

protected:
    void OnModelChanged(const BattlePassPtr& pass) override;
    void OnModelChangedToNull() override;
    void Update() override;

private:
    void Show(PageTab tab);
    void Apply(PageTab tab);
    void FillQuests();
    std::vector<QuestPtr> QuestsOf(px::battle_pass::ResetMode mode) const;
    bool AnyCollectible(px::battle_pass::ResetMode mode) const;

    Settings settings_;
    views::PooledReactiveAssetReferenceComponents<int32_t, BattlePassLevelEntryPresenter> levels_;
    views::PooledReactiveAssetReferenceComponents<QuestPtr, BattlePassQuestPresenter> quests_;
    BattlePassPtr pass_;
    // The quest tab chosen last; kept between passes.
    px::battle_pass::ResetMode currentQuestResetMode_ = px::battle_pass::ResetMode::BattlePass;
    bool followingTabs_ = false;
    // Frames until the level list scrolls, once its rows are laid out; 0 for none.
    int scrollIn_ = 0;
};

// Claims everything the pass has open in one tap and lists it in one reward pop-up; its face is lit while
// something can be claimed.
class BattlePassPageClaimAllButton final : public views::ReactiveAssetReferenceComponent<BattlePassPtr> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IRewardsPopUpController>> rewardsPopUp;
        scene::Ref<ui::Button> claimAllButton;
        ui_kit::ButtonColorPaletteSwitcher claimAllButtonColorPaletteSwitcher;
    };

    explicit BattlePassPageClaimAllButton(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const BattlePassPtr& pass) override;

private:
    Settings settings_;
};

}  // namespace px::presentation::battle_pass
