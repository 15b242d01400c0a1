/*
 * Orders the rows of the damage statistics by what their sources deal, and writes the overall
 * figure elsewhere. DamageStatPopUpPresenter pairs sources with rows once per provider, and a
 * timer then calls UpdateView to sort, show and hide them. TotalDamagePerSecondPresenter uses the
 * same pattern for a single text. Both run once immediately, and their timers hold the provider
 * weakly.
 */
#include "game/presentation/damage_statistics/damage_stat_pop_up_presenter.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/log/log.h"
#include "core/rx/frame_streams.h"
#include "core/time/time_span.h"
#include "engine/scene/node.h"
#include "game/domain/ids/attacker_ids.h"

namespace px::presentation::damage_statistics {

// Returns indices and leaves the values alone: {5, 9, 5} gives {1, 2, 0}. Since no two positions
// are equal, the comparison never reports a tie and the result is the same on every run, although
// the sort itself is not stable.
std::vector<size_t> OrderByFallingValue(std::span<const BigDouble> values) {
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Equal values fall back on their positions, the later first: the order a list keyed by value gives when each
    // later tie is nudged just above the ones before it. Comparing positions instead of nudging also ends for
    // numbers too large to move by a nudge.
    std::ranges::sort(order, [&values](size_t a, size_t b) {
        if (values[b] < values[a]) return true;
        if (values[a] < values[b]) return false;
        return a > b;
    });
    return order;
}

DamageStatPopUpPresenter::DamageStatPopUpPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void DamageStatPopUpPresenter::OnModelChanged(
    const std::shared_ptr<px::damage_statistics::IDamageStatProvider>& provider) {
    activePresenters_.clear();
    const auto& entries = provider->Config().damageStats;
    const auto& rows = settings_.statEntries;
    if (entries.size() > rows.size()) {
        log::Warning("The damage statistics show {} of {} sources: there are no more rows", rows.size(),
                     entries.size());
    }
    // The index is shared by both loops: the first pairs sources with rows, the second clears the
    // rows that remain.
    size_t i = 0;
    for (; i < entries.size() && i < rows.size(); ++i) {
        const std::string& id = entries[i].id;
        // The id is entered even when the row reference is empty, so a duplicate is still caught.
        // UpdateView later skips such an entry.
        if (!activePresenters_.try_emplace(id, rows[i]).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
        }
        if (!rows[i]) continue;
        rows[i]->GetNode().SetActive(true);
        rows[i]->Model().Set(id);
    }
    for (; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        rows[i]->GetNode().SetActive(false);
        rows[i]->Model().Set(std::string());
    }
    // The weak pointer keeps the timer from prolonging the provider's life; a tick after it is
    // gone does nothing.
    ModelSubscriptions() += rx::Interval(TimeSpan::FromSeconds(settings_.reorderSeconds))
                                .Subscribe([this, weak = std::weak_ptr(provider)](int64_t) {
                                    if (auto live = weak.lock()) UpdateView(*live);
                                });
    // Sorts now, so the rows do not stand in configuration order until the first tick.
    UpdateView(*provider);
}

void DamageStatPopUpPresenter::OnModelChangedToNull() {
    activePresenters_.clear();
    for (const auto& row : settings_.statEntries) {
        if (row) row->Model().Set(std::string());
    }
}

void DamageStatPopUpPresenter::UpdateView(const px::damage_statistics::IDamageStatProvider& provider) {
    const auto& entries = provider.Config().damageStats;
    // The same limit as in OnModelChanged, so values_[i], entries[i] and the row registered for
    // that id belong together.
    const size_t shown = std::min(entries.size(), settings_.statEntries.size());
    values_.clear();
    for (size_t i = 0; i < shown; ++i) values_.push_back(provider.GetDamagePerSecond(entries[i].id).Value());
    const BigDouble one = BigDouble::One();
    size_t position = 0;
    // Values of 40, 0.5 and 90 come out as indices 2, 0, 1: the third row goes to sibling 0, the
    // first to sibling 1, and the second is hidden.
    for (const size_t index : OrderByFallingValue(values_)) {
        const auto found = activePresenters_.find(entries[index].id);
        const size_t n = position++;
        if (found == activePresenters_.end() || !found->second) continue;
        scene::Node& row = found->second->GetNode();
        const bool active = one < values_[index];
        row.SetActive(active);
        // Values fall along the loop, so the visible rows come before the hidden ones. Placing
        // them from the front upwards leaves the rows already placed where they are.
        if (active) row.SetSiblingIndex(n);
    }
}

TotalDamagePerSecondPresenter::TotalDamagePerSecondPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void TotalDamagePerSecondPresenter::OnModelChanged(
    const std::shared_ptr<px::damage_statistics::IDamageStatProvider>& provider) {
    ModelSubscriptions() += rx::Interval(TimeSpan::FromSeconds(settings_.refreshSeconds))
                                .Subscribe([this, weak = std::weak_ptr(provider)](int64_t) {
                                    if (auto live = weak.lock()) Write(*live);
                                });
    Write(*provider);
}

void TotalDamagePerSecondPresenter::Write(const px::damage_statistics::IDamageStatProvider& provider) {
    if (!settings_.dpsText) return;
    // The provider's total does not count taps, so they are added: 900 and 100 are written as
    // 1000.
    settings_.dpsText->Set(px::damage_statistics::GetTotalDamagePerSecond(provider).Value() +
                           provider.GetDamagePerSecond(ids::AttackerIds::TapDamage).Value());
}

}  // namespace px::presentation::damage_statistics
