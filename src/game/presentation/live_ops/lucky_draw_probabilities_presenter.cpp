/*
 * Turns the slot weights of the board into the chances of the next spin and writes them into the
 * rows of the odds pop-up. When a board arrives, the chances are computed, sorted and matched to
 * rows by position, so a row stands for a rank and not for a slot. Claimed slots are read at that
 * moment and not observed.
 */
#include "game/presentation/live_ops/lucky_draw_probabilities_presenter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "common/scene_management/scene_management_extensions.h"
#include "engine/scene/node.h"
#include "game/presentation/live_ops/lucky_draw_texts.h"

namespace px::presentation::live_ops {

namespace {

struct Entry {
    std::optional<inventory::InventoryItem> item;
    float probability = 0;
    size_t slot = 0;
};

}  // namespace

// The base is initialised first and takes the model settings, so `settings_.model` is left
// moved-from and must not be read later.
LuckyDrawProbabilitiesPresenter::LuckyDrawProbabilitiesPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

std::string LuckyDrawProbabilitiesPresenter::PercentText(float probability) {
    // Halves round away from zero, so the rows need not add up to 100: 0.125 reads 13%, and three
    // equal chances read 33% each.
    return fmt::format("{}%", static_cast<int>(std::lround(static_cast<double>(probability) * 100)));
}

void LuckyDrawProbabilitiesPresenter::OnModelChanged(const std::shared_ptr<lucky_draw::ILuckyDrawController>& board) {
    const auto& slots = board->Config().items;
    // Weights of 50, 30 and 20 with slot 0 claimed give a sum of 50 and chances of 0, 0.6 and 0.4.
    // With every slot claimed the sum stays 0, and the test on it below avoids dividing by zero.
    float sum = 0;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (!board->ClaimedSlots().Contains(static_cast<int32_t>(slot))) sum += slots[slot].weight;
    }
    std::vector<Entry> entries;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const bool claimed = board->ClaimedSlots().Contains(static_cast<int32_t>(slot));
        const std::vector<inventory::InventoryItem> rewards = board->GetRewardsForSlot(static_cast<int32_t>(slot));
        entries.push_back({.item = rewards.empty() ? std::nullopt : std::optional(rewards.front()),
                           .probability = claimed || !(sum > 0) ? 0.0F : slots[slot].weight / sum,
                           .slot = slot});
    }
    // The slot breaks ties because this sort does not keep the order of equal elements.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return a.probability != b.probability ? a.probability > b.probability : a.slot < b.slot;
    });

    // Wired before the provider is looked up, so the pop-up can be closed even when no reward can
    // be presented.
    if (settings_.closeButton) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(
            settings_.closeButton->OnClick(), *this, [this] { GetNode().SetActive(false); });
    }
    const auto provider = settings_.presentationProvider ? settings_.presentationProvider->Value() : nullptr;
    for (size_t i = 0; i < settings_.rows.size(); ++i) {
        const LuckyDrawProbabilityRow& row = settings_.rows[i];
        if (row.node) row.node->SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const Entry& entry = entries[i];
        if (row.icon) row.icon->GetNode().SetLocalScale({1, 1});
        if (!entry.item || !provider) continue;
        const inventory::InventoryItem& item = *entry.item;
        const inventory::InventoryItemPresentationConfig& look = provider->GetConfig(item.TypeId());
        // Cleared first because an item without an amount writes none, and text from an earlier
        // board would remain.
        if (row.amount) row.amount->SetText("");
        if (row.claimedOverlay) row.claimedOverlay->SetActive(entry.probability == 0);
        if (row.probability) {
            row.probability->SetText(PercentText(entry.probability));
            row.probability->GetNode().SetActive(entry.probability > 0);
        }
        if (row.icon) row.icon->SetSprite(look.sprite);
        if (HasAmount(item)) {
            if (row.amount) row.amount->SetText(AmountText(item, *provider));
            // The amount is made whole before the name is chosen: 1.5 counts as 1 and takes the
            // singular, 2 takes the plural.
            if (row.name) row.name->SetText(WholeAmount(item) > 1 ? look.plural : look.singular);
        } else if (row.name) {
            row.name->SetText(look.singular);
        }
        if (row.outline) row.outline->SetColor(look.primaryPresentationColor);
        if (row.base) row.base->SetColor(look.secondaryPresentationColor);
    }
}

void LuckyDrawProbabilitiesPresenter::OnModelChangedToNull() {
    for (const LuckyDrawProbabilityRow& row : settings_.rows) {
        if (row.node) row.node->SetActive(false);
    }
}

}  // namespace px::presentation::live_ops
