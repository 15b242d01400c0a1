/*
 * Fills the battle pass page from the current pass and keeps it in step with quest states, quest
 * resets and the tab strip. A new pass runs OnModelChanged, which fills the level rows, subscribes
 * the badges and timers, and then picks the opening tab. Tab changes go through Show and the
 * strip's selection to Apply, which swaps the two content nodes and either refills the quests or
 * asks for a delayed scroll that Update carries out. Subscriptions made for a pass go into
 * ModelSubscriptions, and pass_ is null while there is no pass. The claim-all button is a separate
 * component bound to its own model reference.
 */
#include "game/presentation/battle_pass/battle_pass_page_presenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/scene_management/scene_management_extensions.h"
#include "core/tasks/task.h"
#include "engine/scene/scene.h"
#include "game/domain/quests/quest_save_data.h"

namespace px::presentation::battle_pass {

namespace {

using px::battle_pass::ResetMode;
using px::quests::QuestState;

}  // namespace

// The two pools are built from settings_ and not from the parameter, which has been moved from by
// then. This relies on settings_ being declared before levels_ and quests_ in the class.
BattlePassPagePresenter::BattlePassPagePresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      levels_(settings_.levels),
      quests_(settings_.quests) {}

// Keeps the pass's own quest order and returns an empty list without a pass, so AnyCollectible is
// then false as well.
std::vector<QuestPtr> BattlePassPagePresenter::QuestsOf(ResetMode mode) const {
    std::vector<QuestPtr> quests;
    if (!pass_) return quests;
    for (const auto& quest : pass_->Quests())
        if (quest->Config().reset == mode) quests.push_back(quest);
    return quests;
}

bool BattlePassPagePresenter::AnyCollectible(ResetMode mode) const {
    const auto quests = QuestsOf(mode);
    return std::ranges::any_of(quests,
                               [](const QuestPtr& quest) { return quest->State().Value() == QuestState::Collectible; });
}

void BattlePassPagePresenter::OnModelChanged(const BattlePassPtr& pass) {
    pass_ = pass;
    std::vector<int32_t> levels;
    // Levels count from 1: a LevelCount of 3 gives rows 1, 2 and 3, and a count of 0 gives none.
    for (int32_t level = 1; level <= pass->Config().LevelCount(); ++level) levels.push_back(level);
    // Emptied first: rows of the same level numbers must still redraw for another pass.
    levels_.Clear();
    levels_.Fill(levels);

    if (auto* view = settings_.timeUntilInactive.Get()) {
        const auto events = settings_.events ? settings_.events.Value() : nullptr;
        // The lookup can come up empty at several points: no events asset, no value in it, no
        // entry for the pass's id, or an empty entry. The time is set only when a controller is
        // found.
        const auto* schedule = events ? events->EventActiveControllers().Find(pass->Config().id) : nullptr;
        if (schedule && *schedule) view->SetTimespan((*schedule)->GetTimeUntilInActive());
    }
    if (auto* text = settings_.levelText.Get()) ModelSubscriptions() += text->Set(pass->ReachedLevel(), 0);
    if (auto* badge = settings_.isAnyRewardClaimableIndicator.Get()) {
        // The badge is captured as a scene reference and looked up again on each change, not kept
        // as a raw pointer.
        ModelSubscriptions() += pass->IsAnyRewardClaimable().Subscribe([badge = scene::Ref(*badge)](bool any) {
            if (auto* live = badge.Get()) live->SetActive(any);
        });
    }
    // Copied into the quest subscriptions below, because this local ends with the method while
    // they go on calling it.
    auto questBadges = [this] {
        if (auto* daily = settings_.isAnyDailyQuestClaimableIndicator.Get())
            daily->SetActive(AnyCollectible(ResetMode::Daily));
        if (auto* weekly = settings_.isAnyWeeklyQuestClaimableIndicator.Get())
            weekly->SetActive(AnyCollectible(ResetMode::Weekly));
    };
    if (const auto handler = settings_.questResetHandler ? settings_.questResetHandler.Value() : nullptr) {
        const std::weak_ptr<px::battle_pass::IBattlePassQuestResetHandler> weak = handler;
        // The handler is held weakly, so this subscription does not keep it alive. Each reset
        // reads the remaining time afresh.
        ModelSubscriptions() += handler->LastDailyQuestReset().Subscribe([this, weak](const DateTimeOffset&) {
            const auto live = weak.lock();
            if (auto* view = settings_.dailyQuestsTimeLeft.Get(); view && live)
                view->SetTimespan(live->GetTimeUntilNextDailyQuestReset());
        });
        ModelSubscriptions() += handler->LastWeeklyQuestReset().Subscribe([this, weak](const DateTimeOffset&) {
            const auto live = weak.lock();
            if (auto* view = settings_.weeklyQuestsTimeLeft.Get(); view && live)
                view->SetTimespan(live->GetTimeUntilNextWeeklyQuestReset());
        });
    }
    for (const auto& quest : pass->Quests()) {
        ModelSubscriptions() += quest->State().Subscribe([this, questBadges](QuestState) {
            questBadges();
            FillQuests();
        });
    }

    // Off while subscribing, so a selection delivered during Subscribe is not applied before the
    // opening tab is chosen. It must be on again before the Show calls below, because Show may
    // leave the work to this subscription.
    followingTabs_ = false;
    if (auto* tabs = settings_.tabs.Get()) {
        ModelSubscriptions() += tabs->Selected().Subscribe([this](int tab) {
            if (followingTabs_) Apply(static_cast<PageTab>(tab));
        });
    }
    followingTabs_ = true;
    // A waiting reward wins over quests, and daily quests win over weekly ones. With a reward and
    // a collectible daily quest the page opens on Rewards; with only a weekly quest to collect it
    // opens on Weekly.
    const bool rewardsWaiting = pass->IsAnyRewardClaimable().Value();
    if (!rewardsWaiting && AnyCollectible(ResetMode::Daily)) {
        ShowDailyQuestsContent();
    } else if (!rewardsWaiting && AnyCollectible(ResetMode::Weekly)) {
        ShowWeeklyQuestsContent();
    } else {
        ShowMainContent();
    }
}

// Clearing pass_ turns FillQuests and ScrollToPointOfInterest into no-ops, and zeroing scrollIn_
// cancels a scroll still pending from the old pass.
void BattlePassPagePresenter::OnModelChangedToNull() {
    pass_ = nullptr;
    followingTabs_ = false;
    scrollIn_ = 0;
    levels_.Clear();
    quests_.Clear();
}

void BattlePassPagePresenter::Show(PageTab tab) {
    auto* tabs = settings_.tabs.Get();
    if (tabs && tabs->Selected().Value() != static_cast<int>(tab)) {
        tabs->Select(static_cast<int>(tab));  // the strip's choice applies it
        return;
    }
    // Reached when the tab is already selected or there is no strip, as no selection change would
    // then call Apply.
    Apply(tab);
}

void BattlePassPagePresenter::Apply(PageTab tab) {
    const bool main = tab == PageTab::Rewards;
    if (auto* node = settings_.mainContent.Get()) node->SetActive(main);
    if (auto* node = settings_.questContent.Get()) node->SetActive(!main);
    if (main) {
        quests_.Clear();
        // Once the rows are laid out.
        scrollIn_ = 2;
        return;
    }
    currentQuestResetMode_ = tab == PageTab::Daily ? ResetMode::Daily : ResetMode::Weekly;
    FillQuests();
}

void BattlePassPagePresenter::FillQuests() {
    if (!pass_) return;
    // The mode starts as BattlePass, which no quest tab stands for; it counts as Weekly here until
    // a quest tab has been applied.
    const auto quests = QuestsOf(currentQuestResetMode_ == ResetMode::Daily ? ResetMode::Daily : ResetMode::Weekly);
    quests_.Clear();
    quests_.Fill(ListedQuests(quests));
}

void BattlePassPagePresenter::Update() {
    // With scrollIn_ at 2, the first Update lowers it to 1 and returns, and the second reaches 0
    // and scrolls. After that the zero check ends each call early.
    if (scrollIn_ == 0 || --scrollIn_ > 0) return;
    ScrollToPointOfInterest();
}

void BattlePassPagePresenter::ScrollToPointOfInterest() {
    if (pass_) ScrollToLevel(PointOfInterestLevel(*pass_));
}

void BattlePassPagePresenter::ScrollToLevel(int32_t level) {
    auto* content = settings_.scrollContent.Get();
    auto* viewport = settings_.scrollViewport.Get();
    if (!content || !viewport) return;
    const auto rows = levels_.FilledActiveComponents();
    if (rows.begin() == rows.end()) return;
    // The first row's height stands for every row, so the sum below holds only while the rows are
    // equally tall.
    const auto* row = (*rows.begin()).GetNode().template Get<ui::RectTransform>();
    const float height = row ? row->Size().y : 0;
    float y = settings_.rowTopPadding;
    if (level > 1) y += static_cast<float>(level - 1) * (height + settings_.rowSpacing);
    // With rows 200 high, spacing 10 and no padding or offset, level 4 starts at 3 * 210 = 630. If
    // the content is 2000 high and the viewport 900, the limit is 1100: level 4 scrolls to 630 and
    // level 9, at 1680, stops at 1100. Content shorter than the viewport gives a limit of 0, which
    // also keeps the clamp's bounds in order.
    const float most = std::max(0.0F, content->Size().y - viewport->Size().y);
    const float target = std::clamp(y - settings_.scrollYOffset, 0.0F, most);
    content->SetAnchoredPosition({content->AnchoredPosition().x, target});
}

void BattlePassPageClaimAllButton::OnModelChanged(const BattlePassPtr& pass) {
    ModelSubscriptions() += settings_.claimAllButtonColorPaletteSwitcher.SetActive(pass->IsAnyRewardClaimable());
    if (auto* button = settings_.claimAllButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
            button->OnClick(), *this, [this, weak = std::weak_ptr(pass)] {
                const auto live = weak.lock();
                if (!live) return;
                // Claiming comes before the pop-up lookup, so the rewards are claimed whether or
                // not there is a pop-up to list them.
                std::vector<inventory::InventoryItem> rewards = ClaimAllRewards(*live);
                if (rewards.empty()) return;
                const auto popUp = settings_.rewardsPopUp ? settings_.rewardsPopUp.Value() : nullptr;
                if (!popUp) return;
                // Shown after the click; nobody waits for it.
                popUp->Show(std::move(rewards), std::string()).Forget();
            });
    }
}

}  // namespace px::presentation::battle_pass
