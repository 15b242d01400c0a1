/*
 * Reveals a hero draw: the page takes the roll's first reward, hands its hero to the detail view,
 * writes the shard counts, starts the burst of light and hides the controls until a timed wait
 * ends. A queued roll is carried out when the model arrives, later ones come from the recruit
 * button, and both paths meet in ShowRewards. The burst and the wait share one duration on
 * unscaled time, while the pop-in scale animation runs on the engine's delta with a duration of
 * its own.
 */
#include "game/presentation/heroes/building_modifier_hero_gacha_page_presenter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/scene_management/scene_management_extensions.h"
#include "engine/app/engine.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/ids/item_ids.h"

namespace px::presentation::heroes {

namespace {

using ids::ItemIds;

// With a duration of 0.25 s, growing takes 0.1 s and settling 0.15 s.
constexpr float GrowShare = 0.4f;
constexpr float SparkReach = 520;

}  // namespace

float BuildingModifierHeroGachaRevealAnimation::Curve(float t) {
    return t * t * (3 - 2 * t);
}

void BuildingModifierHeroGachaRevealAnimation::OnEnabled() {
    if (!settings_.target) settings_.target = scene::Ref(GetNode());
    elapsed_ = 0;
    start_ = {0, 0};
    end_ = Vec2{1, 1} * settings_.overshootScale;
    growing_ = true;
    running_ = true;
    // Scales the target now, so it isn't left at its old size until the next Update.
    Step(GetEngine().Time().delta);
}

void BuildingModifierHeroGachaRevealAnimation::Update() {
    if (running_) Step(GetEngine().Time().delta);
}

// Growing is clamped to end exactly on the overshoot, and the next call starts settling from
// elapsed time 0. With duration 0.25, overshoot 1.1 and steps of 0.06 s, the second step passes
// 0.1 s and shows 1.1; the third gives t = 0.06 / 0.15 = 0.4, Curve 0.352 and scale 1.065. A
// duration of 0 skips both phases and their divisions and sets scale 1.
void BuildingModifierHeroGachaRevealAnimation::Step(float delta) {
    scene::Node* target = settings_.target.Get();
    if (!target) {
        running_ = false;
        return;
    }
    const float d = settings_.duration;
    if (growing_) {
        const float length = GrowShare * d;
        if (elapsed_ < length) {
            elapsed_ += delta;
            const float t = std::clamp(Curve(std::clamp(elapsed_ / length, 0.0f, 1.0f)), 0.0f, 1.0f);
            target->SetLocalScale(start_ + (end_ - start_) * t);
            return;
        }
        growing_ = false;
        elapsed_ = 0;
    }
    const float length = (1 - GrowShare) * d;
    if (elapsed_ < length) {
        elapsed_ += delta;
        const float t = std::clamp(Curve(std::clamp(elapsed_ / length, 0.0f, 1.0f)), 0.0f, 1.0f);
        target->SetLocalScale(end_ + (Vec2{1, 1} - end_) * t);
        return;
    }
    target->SetLocalScale({1, 1});
    running_ = false;
}

void HeroRevealBurst::Play(float duration) {
    // The floor gives a zero or negative duration a very brief reveal; Place sees a duration of 0
    // only before the first Play.
    duration_ = std::max(duration, 0.01f);
    elapsed_ = 0;
    if (scene::Node* idle = settings_.idle.Get()) idle->SetActive(false);
    Place();
}

void HeroRevealBurst::Update() {
    if (elapsed_ >= duration_) return;
    // Capping at the duration lets the last Place see the exact end, which hides the sparks and
    // sets the resting light; later calls return above.
    elapsed_ = std::min(elapsed_ + GetEngine().Time().unscaledDelta, duration_);
    Place();
}

// Derives the whole look from elapsed_ and duration_, so OnEnabled, Play and Update can share it.
// The flare climbs to about 0.97 at t = 1/6, is 0.75 at t = 0.5 and is 0 at the end.
void HeroRevealBurst::Place() {
    const float t = duration_ > 0 ? elapsed_ / duration_ : 1;
    const bool playing = duration_ > 0 && elapsed_ < duration_;
    // Quick to flare, slow to fade; the rays stay faintly lit behind the hero once the reveal has ended.
    const float flare = playing ? std::min(1.0f, t * 6) * (1 - t * t) : 0;
    if (ui::Image* rays = settings_.rays.Get()) {
        rays->GetNode().SetLocalRotation(static_cast<float>(elapsed_) * 0.6f);
        rays->SetColor(rays->GetColor().WithAlpha(0.35f + 0.65f * flare));
        const float scale = 0.85f + 0.25f * flare;
        rays->GetNode().SetLocalScale({scale, scale});
    }
    if (ui::Image* glow = settings_.glow.Get()) {
        glow->SetColor(glow->GetColor().WithAlpha(0.45f + 0.55f * flare));
        const float scale = 0.9f + 0.5f * flare;
        glow->GetNode().SetLocalScale({scale, scale});
    }
    const size_t count = settings_.sparks.size();
    for (size_t i = 0; i < count; ++i) {
        ui::Image* spark = settings_.sparks[i].Get();
        if (!spark) continue;
        spark->GetNode().SetActive(playing);
        if (!playing) continue;
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        // Sparks slow down as they fly, and their index picks a range factor of 0.7, 0.85 or 1. At
        // t = 0.5 the eased part is 0.75, so they stand 273, 331.5 or 390 from the centre.
        const float reach = SparkReach * (1 - (1 - t) * (1 - t)) * (0.7f + 0.3f * static_cast<float>(i % 3) / 2);
        if (ui::RectTransform* rect = ui::RectOf(spark->GetNode())) {
            rect->SetAnchoredPosition({std::cos(angle) * reach, std::sin(angle) * reach});
        }
        spark->SetColor(spark->GetColor().WithAlpha(1 - t));
    }
}

void BuildingModifierHeroGachaPagePresenter::OnModelChanged(const GachaControllerPtr& gacha) {
    // ShowRewards reads gacha_, so it is set before the queued roll is revealed. Dropping old
    // waits keeps an earlier model's reveal from bringing the controls back during this one.
    gacha_ = gacha;
    waitsEnd_.clear();
    if (gacha->IsRollQueued().Value()) {
        gacha->TriggerQueuedRoll();
        ShowRewards(false);
    }
    for (const auto& close : settings_.closeButtons) {
        if (ui::Button* button = close.Get()) {
            ModelSubscriptions() +=
                scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this] {
                    if (const auto& loader = settings_.assets.gachaPage->Value()) loader->Unload();
                });
        }
    }
    const auto& inventory = settings_.assets.inventory->Value();
    if (ui_kit::TextView* label = settings_.gachaRecruitButtonText.Get(); label && inventory) {
        if (const auto& provider = settings_.assets.presentationProvider->Value()) {
            label->Set(std::string_view(provider->GetConfig(ItemIds::Currencies::HardCurrency).textSpriteTag), 0);
        }
        ModelSubscriptions() +=
            label->Set(inventory->GetStackableItemAmount<int32_t>(ItemIds::Currencies::HardCurrency), 1);
        label->Set(gacha->Config().singleRollCost, 2);
    }
    ModelSubscriptions() += gacha->CanAffordRoll().Subscribe(
        [this](bool affordable) { settings_.gachaButtonPalette.SetActive(affordable); });
    if (ui::Button* button = settings_.gachaRecruitButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this,
                                                                                    [this] { OnGachaButtonClicked(); });
    }
}

void BuildingModifierHeroGachaPagePresenter::OnModelChangedToNull() {
    gacha_ = nullptr;
    if (HeroPresenterBase* view = settings_.heroDetailPresenter.Get()) view->Model().Set(nullptr);
}

void BuildingModifierHeroGachaPagePresenter::OnGachaButtonClicked() {
    // A refused roll shows nothing, and the null check also covers ShowRewards, which uses gacha_
    // unchecked.
    if (gacha_ && gacha_->TryRoll()) ShowRewards(true);
}

// Needs gacha_ set and the roll already made. With no reward, or one whose id leads to no hero, it
// returns before touching the view, so the controls stay as they are.
void BuildingModifierHeroGachaPagePresenter::ShowRewards(bool isImmediate) {
    // A draw that granted nothing has nothing to reveal.
    const auto rewards = gacha_->RollRewards();
    if (rewards.empty()) return;
    const auto& reward = rewards.front();
    const auto& heroes = settings_.assets.heroes->Value();
    const px::heroes::HeroPtr* found =
        heroes ? heroes->Find(ItemIds::Heroes::GetHeroIdFromHeroShard(reward.TypeId())) : nullptr;
    if (!found) return;
    const px::heroes::HeroPtr& hero = *found;
    if (HeroPresenterBase* view = settings_.heroDetailPresenter.Get()) {
        view->Model().Set(hero);
        // Off and on again, so that every animation that starts when it is enabled plays from its start.
        view->GetNode().SetActive(false);
        view->GetNode().SetActive(true);
    }
    const int32_t drawn = reward.Amount();
    const auto& inventory = settings_.assets.inventory->Value();
    // The inventory already includes the draw: 5 drawn and 12 held means 7 before. Without an
    // inventory the draw counts as the whole stock, giving 0 before.
    const int32_t owned = inventory ? inventory->GetStackableItemAmount<int32_t>(reward.TypeId()).Value() : drawn;
    if (ui_kit::TextView* text = settings_.heroShardChangeText.Get()) {
        text->Set(owned - drawn, 0);
        text->Set(owned, 2);
        if (hero->IsMaxStarLevel().Value()) {
            text->Set("MAX", 1);
            text->Set("MAX", 3);
        } else {
            const auto& next = hero->Config().starLevels.at(static_cast<size_t>(hero->StarLevel().Value()) + 1);
            text->Set(next.shardsRequired, 1);
            text->Set(next.shardsRequired, 3);
        }
    }
    SetActive(settings_.objectsDisabledDuringAnimation, false);
    const float duration = isImmediate ? settings_.fastAnimationDuration : settings_.animationDuration;
    // Both triggers are constants of the class, so the stored string_view stays valid.
    lastTrigger_ = isImmediate ? AnimationTriggerShowFast : AnimationTriggerShow;
    if (HeroRevealBurst* burst = settings_.burst.Get()) burst->Play(duration);
    if (settings_.assets.revealSound && settings_.assets.revealSound.HasValue()) {
        if (const auto sound = settings_.assets.revealSound.Value()) sound->Play();
    }
    waitsEnd_.push_back(GetEngine().Time().unscaledTime + duration);
}

// Ends at most one wait per call. The list is searched because its ends need not be in order: a 2
// s reveal from 10.0 ends at 12.0, a 0.3 s one from 10.5 at 10.8.
void BuildingModifierHeroGachaPagePresenter::Update() {
    if (waitsEnd_.empty()) return;
    const double now = GetEngine().Time().unscaledTime;
    const auto ended = std::ranges::find_if(waitsEnd_, [now](double end) { return end <= now; });
    if (ended == waitsEnd_.end()) return;
    waitsEnd_.erase(ended);
    SetActive(settings_.objectsDisabledDuringAnimation, true);
}

}  // namespace px::presentation::heroes
