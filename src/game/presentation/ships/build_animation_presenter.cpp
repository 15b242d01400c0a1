/*
 * Builds a ship out of flying blocks and later removes them, as two awaitable halves that share
 * one cancellation source. The hide half makes a new source and plays the flight; the reveal half
 * takes the token of that same source, so a restart or a disable ends both. Whether cts_ is filled
 * tells a cancelled reveal who owns the blocks: a new build, or nobody, in which case it must hide
 * them itself.
 */
#include "game/presentation/ships/build_animation_presenter.h"

#include <numeric>
#include <utility>

#include "core/runtime.h"
#include "core/tasks/scheduler.h"
#include "engine/animation/sequence.h"
#include "engine/animation/tween_runner.h"
#include "engine/app/engine.h"

namespace px::presentation::ships {

std::vector<int> BuildAnimationPresenter::GetRandomizedOrder(int count) {
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    Random& random = CurrentRandom();
    // For a count of 3, slot 2 swaps with one of 0..2 and slot 1 with one of 0..1. The upper bound
    // of Range has to be exclusive, or the first swap could index past the end. A count of zero or
    // less gives an empty order.
    for (int i = count - 1; i >= 1; --i) {
        const int j = random.Range(0, i + 1);
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
    }
    return order;
}

void BuildAnimationPresenter::OnCreated() {
    blockStartPositions_.clear();
    for (const scene::Ref<scene::Node>& block : settings_.blocks) {
        scene::Node* node = block.Get();
        // A missing block still gets an entry, so that this list and settings_.blocks share their
        // indexes.
        blockStartPositions_.push_back(node ? node->LocalPosition() : Vec2{0, 0});
        if (node) node->SetActive(false);
    }
}

void BuildAnimationPresenter::OnEnabled() {
    if (settings_.playOnEnable) StartRoutine(&BuildAnimationPresenter::PlayHideAnimation, this).Forget();
}

void BuildAnimationPresenter::OnDisabled() {
    buildSequence_.Stop();
    revealSequence_.Stop();
    // Cleared before the cancel: an awaiting half that resumes inside it must see that no build owns the blocks.
    std::optional<tasks::CancellationSource> cancelled = std::exchange(cts_, std::nullopt);
    if (cancelled) cancelled->Cancel();
}

// A cancelled wait becomes false instead of an exception. The token is checked again at the end
// because OnDisabled stops the sequences before it cancels, so a sequence that no longer plays may
// have been cut short.
tasks::Task<bool> BuildAnimationPresenter::AwaitSequence(animation::Tween sequence, tasks::CancellationToken token) {
    try {
        co_await tasks::WaitUntil([sequence] { return !sequence.IsPlaying(); }, token);
    } catch (const tasks::CancelledError&) {
        co_return false;
    }
    co_return !token.IsCancelled();
}

tasks::Task<> BuildAnimationPresenter::PlayHideAnimation() {
    // cts_ stays filled during this cancel, so a reveal that resumes inside it sees that a build
    // owns the blocks and leaves them visible.
    if (cts_) cts_->Cancel();
    cts_.emplace();
    const tasks::CancellationToken token = cts_->Token();
    buildSequence_.Stop();
    revealSequence_.Stop();
    scene::SetActive(settings_.objectsToEnablePreReveal, false);

    const scene::Node* origin = settings_.blockOrigin.Get();
    const Vec2 from = origin ? origin->LocalPosition() : Vec2{0, 0};
    for (const scene::Ref<scene::Node>& block : settings_.blocks) {
        if (scene::Node* node = block.Get()) {
            node->SetLocalScale({1, 1});
            node->SetLocalPosition(from);
            node->SetActive(true);
        }
    }
    const int count = static_cast<int>(settings_.blocks.size());
    // The order is shuffled even when it is not used; the setting is only read per block below.
    const std::vector<int> order = GetRandomizedOrder(count);
    animation::Sequence sequence;
    for (int i = 0; i < count; ++i) {
        const size_t index = static_cast<size_t>(settings_.randomizeBuildOrder ? order[static_cast<size_t>(i)] : i);
        scene::Node* node = settings_.blocks[index].Get();
        if (!node) continue;
        // The delay follows the slot, not the block, so a missing block leaves a gap. With the
        // defaults, the last of five blocks starts at 0.4 s and lands at 0.7 s.
        const float delay = settings_.delayBetweenBlocks * static_cast<float>(i);
        sequence.Insert(delay, animation::TweenSettings<Vec2>{
                                   .get = [node] { return node->LocalPosition(); },
                                   .set = [node](const Vec2& position) { node->SetLocalPosition(position); },
                                   .to = blockStartPositions_[index],
                                   .from = from,
                                   .duration = settings_.blockFlyDurationToTarget,
                                   .ease = settings_.blockBuildAnimationEase,
                                   .lifetime = node->Lifetime()});
    }
    buildSequence_ = GetEngine().Tweens().Play(std::move(sequence));
    // The result is dropped: a cut-short build ends like a finished one for whoever awaits it.
    co_await AwaitSequence(buildSequence_, token);
}

tasks::Task<> BuildAnimationPresenter::PlayRevealAnimation() {
    scene::SetActive(settings_.objectsToEnablePreReveal, true);
    // cts_ is filled from construction on and only OnDisabled empties it, so an empty one means
    // that no build has started since the last disable.
    if (!cts_) {
        HideAllBlocks();
        co_return;
    }
    const tasks::CancellationToken token = cts_->Token();
    if (settings_.timeBeforeReveal > 0) {
        try {
            co_await tasks::Delay(settings_.timeBeforeReveal, tasks::DelayClock::Scaled, token);
        } catch (const tasks::CancelledError&) {
        }
        // Checked outside the catch, so that both ways out of the delay are covered. An empty cts_
        // here means a disable, a filled one a new build.
        if (token.IsCancelled()) {
            if (!cts_) HideAllBlocks();
            co_return;
        }
    }
    const int count = static_cast<int>(settings_.blocks.size());
    const std::vector<int> order = GetRandomizedOrder(count);
    animation::Sequence sequence;
    for (int i = 0; i < count; ++i) {
        const size_t index = static_cast<size_t>(settings_.randomizeRevealOrder ? order[static_cast<size_t>(i)] : i);
        scene::Ref<scene::Node> block = settings_.blocks[index];
        // The callback keeps the reference and looks the node up when it runs, since the block may
        // be gone by then.
        sequence.InsertCallback(settings_.delayBetweenBlockReveals * static_cast<float>(i), [block] {
            if (scene::Node* node = block.Get()) node->SetActive(false);
        });
    }
    revealSequence_ = GetEngine().Tweens().Play(std::move(sequence));
    // Cut short by disabling: the ship must not stay behind its blocks. A new build owns them instead.
    if (!co_await AwaitSequence(revealSequence_, token) && !cts_) HideAllBlocks();
}

void BuildAnimationPresenter::HideAllBlocks() {
    scene::SetActive(settings_.blocks, false);
}

}  // namespace px::presentation::ships
