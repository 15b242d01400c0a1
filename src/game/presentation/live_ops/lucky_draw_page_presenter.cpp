/*
 * Binds a lucky draw board to the page's buttons and labels, and plays the animation that reveals
 * a drawn slot. A click goes through Spin to the board's TrySpin, which is handed AnimateSelection
 * as a callback taking the slot: the board decides the result and the page shows it. isSpinning_
 * is raised at the start of RunSelection and lowered at its end, and it gates both clicks and
 * closing. Claims come back separately, through subscriptions that update the completed state and
 * send off the reward icon.
 */
#include "game/presentation/live_ops/lucky_draw_page_presenter.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "common/scene_management/scene_management_extensions.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/tasks/scheduler.h"
#include "engine/animation/ease.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/cost_label.h"
#include "game/presentation/live_ops/lucky_draw_texts.h"

namespace px::presentation::live_ops {

namespace {

using scene_management::SubscribeWhereSceneIsInteractable;

}  // namespace

LuckyDrawPagePresenter::LuckyDrawPagePresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void LuckyDrawPagePresenter::OnModelChanged(const std::shared_ptr<lucky_draw::ILuckyDrawController>& board) {
    board_ = board;
    closing_ = false;
    const auto provider = settings_.presentationProvider ? settings_.presentationProvider->Value() : nullptr;
    if (ui::Image* icon = settings_.mainRewardIcon.Get(); icon && provider) {
        icon->SetSprite(provider->GetSprite(board->Config().mainRewardItemId));
    }
    for (const scene::Ref<ui::Button>& button : settings_.closeButtons) {
        if (!button) continue;
        ModelSubscriptions() += SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this] {
            if (!isSpinning_) Close();
        });
    }

    const auto events = settings_.events ? settings_.events->Value() : nullptr;
    // The event is matched by the board's config id. Without a match there is no countdown and no
    // automatic close.
    const auto* found = events ? events->EventActiveControllers().Find(board->Config().id) : nullptr;
    if (found) {
        ModelSubscriptions() += (*found)->IsActive().Subscribe([this](bool active) {
            // closing_ lets a single CloseWhenIdle start, however often the window reports itself
            // inactive. Only binding a board resets it, so a window that reopens during the wait
            // does not cancel the close.
            if (!active && !closing_) {
                closing_ = true;
                StartRoutine(&LuckyDrawPagePresenter::CloseWhenIdle, this).Forget();
            }
        });
        if (ui_kit::TimeSpanView* time = settings_.timeRemaining.Get())
            time->SetTimespan((*found)->GetTimeUntilInActive());
    }

    if (settings_.spinButton) {
        // Weak, so the click handler does not keep the board alive. Spin takes the locked pointer
        // by value, which holds the board for the whole draw, and returns at once if it is null.
        std::weak_ptr<lucky_draw::ILuckyDrawController> weak = board;
        ModelSubscriptions() += SubscribeWhereSceneIsInteractable(
            settings_.spinButton->OnClick(), *this,
            std::function<tasks::Task<>(const rx::Unit&)>([this, weak](const rx::Unit&) {
                if (isSpinning_) return tasks::Task<>::Completed();
                return StartRoutine(&LuckyDrawPagePresenter::Spin, this, weak.lock());
            }),
            true);
    }
    if (settings_.probabilityButton) {
        ModelSubscriptions() +=
            SubscribeWhereSceneIsInteractable(settings_.probabilityButton->OnClick(), *this, [this] {
                if (scene::Node* panel = settings_.probabilities.Get(); panel && !isSpinning_) panel->SetActive(true);
            });
    }
    ModelSubscriptions() += board->NextSpinCost().Subscribe(
        [this](const inventory::SerializableInventoryItemCollection& cost) { ShowCost(cost); });
    lucky_draw::ILuckyDrawController* raw = board.get();
    ModelSubscriptions() +=
        board->ClaimedSlots().ObserveCountChanged().Subscribe([this, raw](size_t) { UpdateClaimedAll(*raw); });
    // Purely visual: the slot's first reward flies from the centre of its entry. If the icons
    // controller, entry, reward or screen rectangle is missing, only the effect is dropped.
    ModelSubscriptions() += board->OnSlotClaimed().Subscribe([this, raw](int32_t slot) {
        const auto icons = settings_.flyingIcons ? settings_.flyingIcons->Value() : nullptr;
        const LuckyDrawEntryPresenter* entry = EntryOf(slot);
        if (!icons || !entry) return;
        const std::vector<inventory::InventoryItem> rewards = raw->GetRewardsForSlot(slot);
        const ui::RectTransform* rect = ui::RectOf(entry->GetNode());
        const auto pixels = rect ? rect->PixelRect() : std::nullopt;
        if (!rewards.empty() && pixels) icons->Show(pixels->Center(), rewards.front());
    });
    // The subscription above covers later changes; this call draws the state the board starts
    // with, which may already be complete.
    UpdateClaimedAll(*board);
}

void LuckyDrawPagePresenter::Close() {
    const auto loader = settings_.sceneLoader ? settings_.sceneLoader->Value() : nullptr;
    if (loader) loader->Unload();
}

tasks::Task<> LuckyDrawPagePresenter::CloseWhenIdle() {
    co_await tasks::WaitWhile([this] { return isSpinning_; });
    Close();
}

void LuckyDrawPagePresenter::ShowCost(const inventory::SerializableInventoryItemCollection& cost) {
    ui::Label* label = settings_.spinCost.Get();
    const auto provider = settings_.presentationProvider ? settings_.presentationProvider->Value() : nullptr;
    if (!label || !provider || cost.Items().empty()) return;
    const inventory::InventoryItem& first = cost.Items().front();
    label->SetText(kit::CostText(provider->GetSprite(first), AmountText(first, *provider)));
}

void LuckyDrawPagePresenter::UpdateClaimedAll(const lucky_draw::ILuckyDrawController& board) {
    // Measured against the entries on the page, not the board's config, so the page needs one
    // entry for each slot. With 8 entries, 7 claimed keep the spin button up and 8 swap it for the
    // completed view.
    const bool complete = board.ClaimedSlots().Count() >= settings_.itemEntries.size();
    if (settings_.spinButton) settings_.spinButton->GetNode().SetActive(!complete);
    if (settings_.probabilityButton) settings_.probabilityButton->GetNode().SetActive(!complete);
    if (scene::Node* done = settings_.claimedAllRewardsView.Get()) done->SetActive(complete);
}

LuckyDrawEntryPresenter* LuckyDrawPagePresenter::EntryOf(int32_t slot) const {
    for (const scene::Ref<LuckyDrawEntryPresenter>& entry : settings_.itemEntries) {
        if (entry && entry->SlotIndex() == slot) return entry.Get();
    }
    return nullptr;
}

size_t LuckyDrawPagePresenter::UnclaimedEntries() const {
    const auto board = board_.lock();
    const size_t claimed = board ? board->ClaimedSlots().Count() : 0;
    // Compared before subtracting because size_t cannot go negative: 8 entries and 9 claimed give
    // 0, not a huge number.
    return settings_.itemEntries.size() > claimed ? settings_.itemEntries.size() - claimed : 0;
}

LuckyDrawEntryPresenter* LuckyDrawPagePresenter::RandomHighlightEntry(const LuckyDrawEntryPresenter* previous) const {
    const auto board = board_.lock();
    std::vector<LuckyDrawEntryPresenter*> candidates;
    for (const scene::Ref<LuckyDrawEntryPresenter>& entry : settings_.itemEntries) {
        if (!entry || entry.Get() == previous) continue;
        if (board && board->ClaimedSlots().Contains(entry->SlotIndex())) continue;
        candidates.push_back(entry.Get());
    }
    // Each candidate takes 1 off the roll, and the one that brings it to 0 or below wins: with 3
    // candidates a roll of 1.4 becomes 0.4, then -0.6, so the second is returned. An empty list
    // ends in the throw, so callers must make sure an unclaimed entry besides `previous` exists.
    float roll = CurrentRandom().Range(0.0F, static_cast<float>(candidates.size()));
    for (LuckyDrawEntryPresenter* candidate : candidates) {
        roll -= 1;
        if (roll <= 0) return candidate;
    }
    throw std::logic_error("No valid slot found!");
}

tasks::Task<> LuckyDrawPagePresenter::Spin(std::shared_ptr<lucky_draw::ILuckyDrawController> board) {
    if (!board) co_return;
    co_await board->TrySpin([this](int32_t slot) { return AnimateSelection(slot); });
}

tasks::Task<> LuckyDrawPagePresenter::AnimateSelection(int32_t resultIndex) {
    return StartRoutine(&LuckyDrawPagePresenter::RunSelection, this, resultIndex);
}

tasks::Task<> LuckyDrawPagePresenter::RunSelection(int32_t resultIndex) {
    isSpinning_ = true;
    LuckyDrawEntryPresenter* resultEntry = EntryOf(resultIndex);
    // The last key sets both limits: the default one, at 2.4 seconds with value 16, gives duration
    // 2.4 and lastStep 16. A curve without keys gives duration 0, which skips the hopping.
    const auto keys = settings_.selectionAnimationCurve.Keys();
    const float duration = keys.empty() ? 0 : keys.back().time;
    const int lastStep = keys.empty() ? 0 : static_cast<int>(std::floor(keys.back().value));
    // Hopping needs a second unclaimed entry to move to. With one left, RandomHighlightEntry would
    // run out of candidates, so the animation goes straight to the blinking.
    if (UnclaimedEntries() >= 2) {
        float t = 0;
        int current = -1;
        scene::Ref<LuckyDrawEntryPresenter> highlighted;
        while (t < duration) {
            const int step = static_cast<int>(std::floor(settings_.selectionAnimationCurve.Evaluate(t)));
            // The floored curve value is the hop number: 3.0 to 3.9 keeps the highlight in place
            // and 4.0 moves it. A long frame that passes several numbers makes one hop. Starting
            // `current` at -1 makes step 0 count as a hop.
            if (step != current) {
                LuckyDrawEntryPresenter* previous = highlighted.Get();
                if (previous) previous->SetHighlightEnabled(false, false);
                LuckyDrawEntryPresenter* next =
                    step == lastStep && resultEntry ? resultEntry : RandomHighlightEntry(previous);
                next->SetHighlightEnabled(true, false);
                highlighted = next;
                current = step;
            }
            co_await tasks::NextFrame();
            t += Time().delta;
        }
        if (highlighted) highlighted->SetHighlightEnabled(false, false);
    }
    if (resultEntry) {
        // Refs, because the entry may be destroyed during the waits below; they are tested before
        // each later use.
        const scene::Ref<LuckyDrawEntryPresenter> entry(*resultEntry);
        const scene::Ref<scene::Node> node(resultEntry->GetNode());
        // Not awaited: the blinking fills the wait on the next line and, at the defaults, about
        // 0.1 second of the enlarging. It must end before the highlight is switched off below, or
        // it would light the entry again.
        StartRoutine(&LuckyDrawPagePresenter::Blink, this, entry).Forget();
        co_await tasks::Delay(static_cast<double>(settings_.waitBeforeHighlight));
        co_await StartRoutine(&LuckyDrawPagePresenter::ScaleOver, this, node, 1.0F, settings_.highlightScale,
                              settings_.highlightScaleTime);
        co_await tasks::Delay(static_cast<double>(settings_.highlightHoldDuration));
        if (entry) {
            entry->SetIsClaimed(true);
            entry->SetHighlightEnabled(false, false);
        }
        // Started without awaiting, so that the punch falls halfway through the shrinking, 0.15
        // second in at the defaults.
        auto shrink = StartRoutine(&LuckyDrawPagePresenter::ScaleOver, this, node, settings_.highlightScale, 1.0F,
                                   settings_.highlightDescaleTime);
        co_await tasks::Delay(static_cast<double>(settings_.highlightDescaleTime) * 0.5);
        if (entry) PunchOthers(*entry);
        co_await std::move(shrink);
        if (entry) entry->SetHighlightEnabled(false, true);
    }
    // The buttons and CloseWhenIdle depend on this flag, so a new early return above must lower it
    // too.
    isSpinning_ = false;
}

tasks::Task<> LuckyDrawPagePresenter::Blink(scene::Ref<LuckyDrawEntryPresenter> entry) {
    if (!entry) co_return;
    entry->SetHighlightEnabled(true, true);
    // blinkFrequency is an interval in seconds and must be above 0, or the counter never advances.
    // With a wait of 0.8 and an interval of 0.3 the highlight toggles at 0.3, 0.6 and 0.9 (off,
    // on, off), and the line after the loop leaves it lit.
    for (float counter = 0; counter < settings_.waitBeforeHighlight; counter += settings_.blinkFrequency) {
        co_await tasks::Delay(static_cast<double>(settings_.blinkFrequency));
        if (!entry) co_return;
        entry->SetHighlightEnabled(!entry->IsHighlighted(), false);
    }
    if (entry) entry->SetHighlightEnabled(true, true);
}

tasks::Task<> LuckyDrawPagePresenter::ScaleOver(scene::Ref<scene::Node> node, float from, float to, float seconds) {
    for (float t = 0; node && t < seconds; t += Time().delta) {
        // OutBack runs past its end before settling, so going from 1 to 1.4 briefly exceeds 1.4;
        // the line after the loop sets the exact value. Zero seconds skips the loop, and with it
        // the division.
        const float scale = from + (to - from) * animation::Evaluate(animation::Ease::OutBack, t / seconds);
        node->SetLocalScale({scale, scale});
        co_await tasks::NextFrame();
    }
    if (node) node->SetLocalScale({to, to});
}

tasks::Task<> LuckyDrawPagePresenter::Punch(scene::Ref<scene::Node> node, Vec2 offset, float seconds) {
    ui::RectTransform* rect = node ? ui::RectOf(*node) : nullptr;
    if (!rect) co_return;
    // The place to return to is read at the start, so two punches on one node must not overlap:
    // the second would take a displaced position for the resting one.
    const Vec2 rest = rect->AnchoredPosition();
    for (float t = 0; node && t < seconds; t += Time().delta) {
        const float phase = t / seconds;
        // Zero at both ends: an offset of 36 units gives 0 at phase 0, 36 * 1 * 0.5 = 18 at phase
        // 0.5 and 0 again at phase 1.
        rect->SetAnchoredPosition(rest + offset * (std::sin(phase * 3.14159265F) * (1 - phase)));
        co_await tasks::NextFrame();
    }
    if (node) rect->SetAnchoredPosition(rest);
}

void LuckyDrawPagePresenter::PunchOthers(const LuckyDrawEntryPresenter& result) {
    const ui::RectTransform* resultRect = ui::RectOf(result.GetNode());
    if (!resultRect) return;
    for (const scene::Ref<LuckyDrawEntryPresenter>& entry : settings_.itemEntries) {
        if (!entry || entry.Get() == &result) continue;
        const ui::RectTransform* rect = ui::RectOf(entry->GetNode());
        if (!rect) continue;
        const Vec2 away = rect->AnchoredPosition() - resultRect->AnchoredPosition();
        const float length = std::sqrt(away.x * away.x + away.y * away.y);
        // A difference of (30, 40) has length 50 and direction (0.6, 0.8), so a strength of 36
        // pushes by (21.6, 28.8). Entries at the same spot get no push instead of a division by
        // zero.
        const Vec2 direction = length < 0.00001F ? Vec2(0, 0) : away / length;
        StartRoutine(&LuckyDrawPagePresenter::Punch, this, scene::Ref<scene::Node>(entry->GetNode()),
                     direction * settings_.punchStrength, settings_.punchDuration)
            .Forget();
    }
}

}  // namespace px::presentation::live_ops
