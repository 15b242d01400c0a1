/*
 * Draws the battle pass page from the live pass and sends claims back to it. When a model arrives,
 * each presenter subscribes to the pass values it depends on, and every change runs one redraw
 * that reads all values afresh. The fills and next-level figures come from the pure functions in
 * battle_pass_lists. The next-level and page bars subtract points still in flight, while the level
 * rows and the repeatable block use the pass's full progress. Claims check claimability again,
 * note the button's position, claim, and then launch flying icons.
 */
#include "game/presentation/battle_pass/battle_pass_level_views.h"

#include <cmath>
#include <utility>

#include "common/scene_management/scene_management_extensions.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/battle_pass/battle_pass_lists.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::battle_pass {

namespace {

using ship_detail::SetActive;

// The pass's points less those still flying towards the bars.
int32_t Landed(const px::battle_pass::IBattlePassController& pass, const flying_icons::FlyingIconsPresenter* points) {
    // Truncation drops the fraction of the amount in flight: progress 120 with 30.7 outstanding
    // gives 90. Without a points presenter the full progress counts as landed.
    const int32_t progress = pass.Progress().Value();
    if (!points) return progress;
    return progress - static_cast<int32_t>(std::trunc(points->TotalOutstandingAmount().Value()));
}

}  // namespace

// Callers treat an empty result as a reason to skip the flying icons, not the claim itself.
std::optional<Vec2> WindowCentre(const scene::Node& node) {
    if (const auto* rect = node.Get<ui::RectTransform>()) {
        if (const auto pixels = rect->PixelRect()) return pixels->Center();
    }
    return std::nullopt;
}

// Builds one list of item views per track, so rewardViews_ shares its index with settings_.tracks.
// The reward settings are moved into the views, which leaves the rewards vectors in settings_
// unfit for reading afterwards.
BattlePassLevelEntryPresenter::BattlePassLevelEntryPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {
    for (auto& track : settings_.tracks) {
        auto& views = rewardViews_.emplace_back();
        for (auto& reward : track.rewards) views.push_back(std::make_unique<ItemView>(std::move(reward)));
    }
}

void BattlePassLevelEntryPresenter::OnModelChanged(const int32_t& level) {
    if (level == 0 || !settings_.battlePass) return;
    const BattlePassPtr pass = settings_.battlePass->Value();
    if (!pass) return;
    for (const auto& text : settings_.levelTexts)
        if (auto* view = text.Get()) view->Set(level);
    // The callbacks hold the pass weakly, so a subscription stored here does not keep a replaced
    // pass alive. Once the pass is gone a late callback does nothing.
    auto redraw = [this, weak = std::weak_ptr(pass), level] {
        if (const auto live = weak.lock()) Redraw(*live, level);
    };
    ModelSubscriptions() += pass->ClaimedItems().ObserveCountChanged().Subscribe([redraw](size_t) { redraw(); });
    ModelSubscriptions() += pass->UnlockedTracks().ObserveCountChanged().Subscribe([redraw](size_t) { redraw(); });
    ModelSubscriptions() += pass->Progress().Subscribe([redraw](int32_t) { redraw(); });
    const auto& config = pass->Config();
    // The row may be set up with more tracks than the pass has. Such a track gets an empty span,
    // which hides its reward nodes and clears its views.
    for (size_t track = 0; track < settings_.tracks.size(); ++track) {
        TrackViews& views = settings_.tracks[track];
        const auto items = track < config.tracks.size() ? config.Rewards(static_cast<int32_t>(track), level)
                                                        : std::span<const inventory::InventoryItem>();
        // A pooled row may come from a level with more rewards: the spare views are hidden.
        for (size_t k = 0; k < rewardViews_[track].size(); ++k) {
            const bool shown = k < items.size();
            // rewardNodes may be shorter than the list of views. A view without a node is still
            // presented or cleared.
            if (k < views.rewardNodes.size())
                if (auto* node = views.rewardNodes[k].Get()) node->SetActive(shown);
            if (shown) {
                rewardViews_[track][k]->Present(items[k]);
            } else {
                rewardViews_[track][k]->Clear();
            }
        }
        if (auto* button = views.claimButton.Get()) {
            // The click carries the track and level of this model, and Claim looks up the pass
            // again at the moment of the click.
            ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
                button->OnClick(), *this, [this, track, level] { Claim(static_cast<int32_t>(track), level); });
        }
    }
    // Draws the starting state directly, so it does not depend on a subscription reporting a value
    // straight away.
    Redraw(*pass, level);
}

// Sets the state of the whole row from current values, so it can run any number of times and from
// any of the subscriptions. The rewards themselves are not touched here, as they change with the
// level and not with progress.
void BattlePassLevelEntryPresenter::Redraw(px::battle_pass::IBattlePassController& pass, int32_t level) {
    const int32_t reached = pass.ReachedLevel().Value();
    SetActive(settings_.levelReachedIndicators, reached >= level);
    SetActive(settings_.levelNotReachedIndicators, reached < level);
    if (auto* bar = settings_.progressToLevel.Get())
        bar->SetValue(LevelFill(pass.Config(), pass.Progress().Value(), level));
    for (size_t track = 0; track < settings_.tracks.size(); ++track) {
        const auto index = static_cast<int32_t>(track);
        const bool claimed = pass.ClaimedItems().Contains({.trackIndex = index, .levelIndex = level});
        // A track is locked while the level is not reached or the track is not unlocked. With
        // level 3 reached, level 4 is locked on every track, and level 2 just on tracks missing
        // from UnlockedTracks.
        const bool locked = reached < level || !pass.UnlockedTracks().Contains(index);
        const TrackViews& views = settings_.tracks[track];
        // Claimed and locked are worked out independently, and claimable needs both to be false.
        // An item that counts as claimed on a locked track therefore shows both of those
        // indicators.
        SetActive(views.claimableIndicators, !claimed && !locked);
        SetActive(views.claimedIndicators, claimed);
        SetActive(views.lockedIndicators, locked);
    }
}

// The track must be an index into settings_.tracks, which holds for the click handlers that
// OnModelChanged sets up.
void BattlePassLevelEntryPresenter::Claim(int32_t track, int32_t level) {
    const BattlePassPtr pass = settings_.battlePass ? settings_.battlePass->Value() : nullptr;
    // The state may have changed since the row was last drawn, so the pass is asked again before
    // anything is claimed.
    if (!pass || !pass->GetIsClaimable(track, level).Value()) return;
    const auto* button = settings_.tracks[static_cast<size_t>(track)].claimButton.Get();
    // The position is taken before the claim because claiming can trigger Redraw, which may alter
    // the nodes around the button.
    const std::optional<Vec2> source = button ? WindowCentre(button->GetNode()) : std::nullopt;
    const auto items = pass->ClaimReward(track, level);
    const auto icons = settings_.flyingIcons ? settings_.flyingIcons.Value() : nullptr;
    // The reward is already claimed at this point. A missing icons controller or button position
    // costs just the animation.
    if (icons && source) icons->Show(*source, items);
}

void BattlePassNextLevelProgressPresenter::OnModelChanged(const BattlePassPtr& pass) {
    auto update = [this, weak = std::weak_ptr(pass)] {
        if (const auto live = weak.lock()) Draw(live->Config(), Landed(*live, settings_.points.Get()));
    };
    ModelSubscriptions() += pass->Progress().Subscribe([update](int32_t) { update(); });
    // Points landing change the outstanding amount without changing the pass's progress, so the
    // bar needs this second trigger to move as icons arrive.
    if (auto* points = settings_.points.Get())
        ModelSubscriptions() += points->TotalOutstandingAmount().Subscribe([update](float) { update(); });
}

void BattlePassNextLevelProgressPresenter::Draw(const px::battle_pass::BattlePassConfig& config, int32_t points) {
    // Past the last level the result keeps its default fill of 1, so the bar is drawn full beside
    // "MAX" and the progress text is hidden.
    const NextLevelProgress next = NextLevelFor(config, points);
    if (auto* view = settings_.nextLevel.Get()) {
        if (next.max) {
            view->Set("MAX");
        } else {
            view->Set(next.nextLevel);
        }
    }
    if (auto* bar = settings_.progressToNextLevel.Get()) bar->SetValue(next.fill);
    if (auto* text = settings_.progressText.Get()) {
        text->GetNode().SetActive(!next.max);
        if (!next.max) {
            // Shows total points against the total requirement, not the part within the level: 175
            // points towards a level at 250 reads as 175 and 250.
            text->Set(points, 0);
            text->Set(next.required, 1);
        }
    }
}

void BattlePassPageProgressPresenter::OnModelChanged(const BattlePassPtr& pass) {
    auto redraw = [this, weak = std::weak_ptr(pass)] {
        if (const auto live = weak.lock()) Redraw(*live);
    };
    ModelSubscriptions() += pass->Progress().Subscribe([redraw](int32_t) { redraw(); });
    if (auto* points = settings_.points.Get())
        ModelSubscriptions() += points->TotalOutstandingAmount().Subscribe([redraw](float) { redraw(); });
    // Ensures a first draw even if neither subscription reports its current value at once.
    redraw();
}

void BattlePassPageProgressPresenter::Redraw(const px::battle_pass::IBattlePassController& pass) {
    const PageProgress progress = PageProgressFor(pass.Config(), Landed(pass, settings_.points.Get()));
    if (auto* level = settings_.nextLevelText.Get()) {
        level->GetNode().SetActive(!progress.allReached);
        if (!progress.allReached) level->Set(progress.nextLevel);
    }
    if (auto* icon = settings_.nextLevelBonusRewardIcon.Get()) icon->SetActive(progress.allReached);
    if (auto* text = settings_.nextLevelProgressText.Get()) {
        // Written in both cases: before the last level these are the points within the level and
        // its width, afterwards the points within the repeat step and the step's size.
        text->Set(progress.current, 0);
        text->Set(progress.span, 1);
    }
    if (auto* bar = settings_.nextLevelProgress.Get()) bar->SetValue(progress.fill);
    // Writing the level into each reward view's model makes that view look up its own track's
    // reward, so this presenter needs no knowledge of tracks.
    for (const auto& reward : settings_.nextLevelRewards)
        if (auto* view = reward.Get()) view->Model().Set(progress.allReached ? 0 : progress.nextLevel);
}

// As reward_ is built from settings_.reward, it must be declared after settings_.
BattlePassRepeatableRewardsPresenter::BattlePassRepeatableRewardsPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      reward_(std::move(settings_.reward)) {}

void BattlePassRepeatableRewardsPresenter::OnModelChanged(const BattlePassPtr& pass) {
    // The reward and the required amount come from the config, so they are set once per pass and
    // left out of the redraw.
    const auto& config = pass->Config();
    const auto items = config.repeatableRewards.Items();
    if (!items.empty()) reward_.Present(items.front());
    if (auto* text = settings_.requiredProgressText.Get()) text->Set(config.repeatableRewardsRequiredProgress);
    auto redraw = [this, weak = std::weak_ptr(pass)] {
        const auto live = weak.lock();
        if (!live) return;
        const bool claimable = live->CanClaimRepeatableReward().Value();
        if (auto* locked = settings_.lockedIndicator.Get()) locked->SetActive(!claimable);
        if (auto* open = settings_.claimableIndicator.Get()) open->SetActive(claimable);
        if (auto* bar = settings_.progress.Get()) {
            // Passing claimable keeps the bar full while a reward waits, even if progress has
            // already run into a later step.
            bar->SetValue(RepeatableFill(live->Config(), live->Progress().Value(),
                                         live->RepeatableRewardsClaimedCount().Value(), claimable));
        }
    };
    ModelSubscriptions() += pass->Progress().Subscribe([redraw](int32_t) { redraw(); });
    ModelSubscriptions() += pass->CanClaimRepeatableReward().Subscribe([redraw](bool) { redraw(); });
    if (auto* button = settings_.claimButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
            button->OnClick(), *this, [this, weak = std::weak_ptr(pass)] {
                // The claim goes to the pass this handler was set up for, if it still exists and
                // still has a reward ready. One click claims a single repeat step; ClaimAllRewards
                // is what loops over them.
                const auto live = weak.lock();
                if (!live || !live->CanClaimRepeatableReward().Value()) return;
                const auto* claim = settings_.claimButton.Get();
                const std::optional<Vec2> source = claim ? WindowCentre(claim->GetNode()) : std::nullopt;
                live->ClaimRepeatableReward();
                const auto icons = settings_.flyingIcons ? settings_.flyingIcons.Value() : nullptr;
                // The icons show the configured repeatable items, the same list that reward_ takes
                // its first item from.
                if (icons && source) icons->Show(*source, live->Config().repeatableRewards.Items());
            });
    }
}

}  // namespace px::presentation::battle_pass
