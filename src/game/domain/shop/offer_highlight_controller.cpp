/*
 * Turns the offers' availability into a short ranked list of bubbles, and their pop-up requests
 * into a run shown one by one. EarlyInitialize subscribes to both signals; the first request of a
 * burst starts CollectBurst, which picks from what has gathered and hands it to Show. While
 * isShowingPopUps_ is set, the request callback drops new requests. Dispose ends the subscriptions
 * and cancels the scope's tasks.
 */
#include "game/domain/shop/offer_highlight_controller.h"

#include <algorithm>
#include <utility>

#include "core/log/log.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"

namespace px::shop {

namespace {

// Highest priority first; offers of equal priority keep their order.
void SortByPriority(std::vector<HighlightableOfferPtr>& offers) {
    // The starting index breaks ties because std::ranges::sort is not stable: priorities 5, 9, 5
    // come out as 9, first 5, second 5.
    std::vector<std::pair<HighlightableOfferPtr, size_t>> ranked;
    ranked.reserve(offers.size());
    for (size_t i = 0; i < offers.size(); ++i) ranked.emplace_back(std::move(offers[i]), i);
    std::ranges::sort(ranked, [](const auto& a, const auto& b) {
        const int32_t pa = a.first->HighlightPriority();
        const int32_t pb = b.first->HighlightPriority();
        return pa != pb ? pa > pb : a.second < b.second;
    });
    for (size_t i = 0; i < offers.size(); ++i) offers[i] = std::move(ranked[i].first);
}

}  // namespace

OfferHighlightController::OfferHighlightController(
    dependency_injection::LiveSequence<HighlightableOfferPtr> allHighlightableOffers)
    : offers_(std::move(allHighlightableOffers)) {}

std::vector<HighlightableOfferPtr> OfferHighlightController::HighlightedOfferBubbles() const {
    std::vector<HighlightableOfferPtr> available;
    for (const HighlightableOfferPtr& offer : offers_) {
        if (offer->IsOfferBubbleHighlightAvailable().Value()) available.push_back(offer);
    }
    SortByPriority(available);
    if (available.size() > BubbleAmount) available.resize(BubbleAmount);
    return available;
}

void OfferHighlightController::EarlyInitialize() {
    for (const HighlightableOfferPtr& offer : offers_) {
        subscriptions_ += offer->IsOfferBubbleHighlightAvailable().Subscribe([this](bool) { changed_.OnNext(); });
    }
    for (const HighlightableOfferPtr& offer : offers_) {
        // The callback holds the offer weakly, so it does not keep the offer alive.
        const std::weak_ptr<IHighlightableOffer> weak = offer;
        subscriptions_ += offer->OnOfferPopUpTriggerRequested().Subscribe([this, weak](rx::Unit) {
            if (isShowingPopUps_) return;
            if (auto live = weak.lock()) Request(live);
        });
    }
}

void OfferHighlightController::Dispose() {
    subscriptions_.Clear();
    scope_.Cancel();
}

void OfferHighlightController::Request(const HighlightableOfferPtr& offer) {
    if (std::ranges::find(requests_, offer) != requests_.end()) return;
    requests_.push_back(offer);
    // Only the request that makes the list non-empty starts a task; later ones join the list that
    // task will read.
    if (requests_.size() == 1) scope_.Start(&OfferHighlightController::CollectBurst, this).Forget();
}

tasks::Task<> OfferHighlightController::CollectBurst() {
    co_await tasks::DelayFrames(1);
    // Computed after the wait, so an offer that lost its place meanwhile is dropped. With
    // available priorities 9, 7, 5 and 2 the bubbles are 9, 7 and 5; requests from 2, 5 and 7 then
    // show 7, then 5.
    const std::vector<HighlightableOfferPtr> bubbles = HighlightedOfferBubbles();
    std::vector<HighlightableOfferPtr> selection;
    for (const HighlightableOfferPtr& offer : requests_) {
        if (std::ranges::find(bubbles, offer) != bubbles.end()) selection.push_back(offer);
    }
    SortByPriority(selection);
    if (selection.size() > PopUpAmount) selection.resize(PopUpAmount);
    // Emptying the list lets a later request start a new burst.
    requests_.clear();
    scope_.Start(&OfferHighlightController::Show, this, std::move(selection)).Forget();
}

tasks::Task<> OfferHighlightController::Show(std::vector<HighlightableOfferPtr> selection) {
    isShowingPopUps_ = true;
    // The destructor resets the flag however the coroutine ends: by finishing, by break or by an
    // exception.
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{isShowingPopUps_};
    for (const HighlightableOfferPtr& offer : selection) {
        // Pausing is tested between pop-ups, so one already open is left to finish.
        if (!isEnabled_.Value()) break;
        try {
            co_await offer->ShowPopUp();
        } catch (const tasks::CancelledError&) {
            throw;
        } catch (const std::exception& error) {
            log::Error("An offer's pop-up failed: {}", error.what());
            break;
        }
    }
}

}  // namespace px::shop
