/*
 * Fills the rocket tab: the tier with its progress, a row per upgrade, two stats with their gain
 * at the next level, and a chance for each listed crafting item rarity. OnModelChanged first takes
 * upgrades, inventory and stats out of their assets into members, and the update methods read
 * those members. The two stat texts use upgrades and stats without a null check, which holds
 * because they are subscribed only when both exist. Their gain is simulated: the stat is valued
 * with the current level's modifier replaced by the next level's, and the present value is
 * subtracted.
 */
#include "game/presentation/space_exploration/space_exploration_mission_rocket_overview_presenter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/ui/time_spans/time_span_view.h"
#include "core/rx/combine.h"
#include "core/text/number_format.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/ids/rarity_ids.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::explore {

namespace {

using processing_pipelines::ProcessingPipelineStatProperty;
using processing_pipelines::SimulationChange;
using px::space_exploration::RocketModifierConfig;
using px::space_exploration::SpaceExplorationMissionRocketUpgradeConfig;

// Finds a stat and casts it to the value type the caller expects. A missing id and a stat of
// another type both end in std::out_of_range, so a returned reference is never null. It points
// into an object the map shares, so the map should be kept alive while it is used.
template <typename T>
ProcessingPipelineStatProperty<T>& StatOf(const StatPropertiesById& stats, std::string_view id) {
    const auto* found = stats.Find(std::string(id));
    auto* typed = found ? dynamic_cast<ProcessingPipelineStatProperty<T>*>(found->get()) : nullptr;
    if (!typed) throw std::out_of_range(fmt::format("No stat {} of the rocket tab's type", id));
    return *typed;
}

// Levels index config.levels from 0 to MaxLevel() inclusive. A level outside that range gives null
// instead of reading past the list, so a caller may ask for level + 1 unchecked. If a level lists
// the stat twice, the first entry counts. The pointer leads into the config and is valid only as
// long as that is.
const RocketModifierConfig* FirstModifier(const SpaceExplorationMissionRocketUpgradeConfig& config, int32_t level,
                                          std::string_view statId) {
    if (level < 0 || level > config.MaxLevel()) return nullptr;
    for (const RocketModifierConfig& modifier : config.levels[static_cast<size_t>(level)].modifiers) {
        if (modifier.id == statId) return &modifier;
    }
    return nullptr;
}

// The value a stat would take at the track's next level, its current row's modifier taken away.
template <typename T>
T NextLevelValue(const ProcessingPipelineStatProperty<T>& stat,
                 const SpaceExplorationMissionRocketUpgradeConfig& config, int32_t level, std::string_view statId) {
    // Both levels must have a modifier of the stat. At the top level there is no next one, so a
    // call there throws; callers test for the top level first.
    const RocketModifierConfig* current = FirstModifier(config, level, statId);
    const RocketModifierConfig* next = FirstModifier(config, level + 1, statId);
    if (!current || !next) {
        throw std::logic_error(
            fmt::format("Upgrade {} has no modifier of {} at level {} or {}", config.id, statId, level, level + 1));
    }
    // The current modifier is reverted so that the next one replaces it and doesn't stack on top.
    // If both were plain additions of 10 and 15 and the stat stood at 110, the result would be 115
    // and not 125.
    const SimulationChange changes[] = {{.mode = current->mode, .value = current->value, .revert = true},
                                        {.mode = next->mode, .value = next->value, .revert = false}};
    return stat.SimulateChanges(changes);
}

// The format arrives as a run-time value, hence fmt::runtime. Both arguments are always passed:
// fmt ignores one that the format doesn't use, so a format without a gain works with the empty
// default.
std::string Render(std::string_view format, std::string_view value, std::string_view gain = {}) {
    return fmt::format(fmt::runtime(format), value, gain);
}

// Hands back a reference to the map's own entry, so it must not outlive the map. A missing upgrade
// throws, which spares callers a null check.
const UpgradePtr& UpgradeNamed(const px::space_exploration::RocketUpgradesById& upgrades, std::string_view id) {
    const auto* found = upgrades.Find(std::string(id));
    if (!found) throw std::out_of_range(fmt::format("No rocket upgrade {}", id));
    return *found;
}

}  // namespace

std::string GetFormattedTimeSpan(TimeSpan span) {
    return ui_kit::FormatTimeSpan(span);
}

// Expects a fraction, not a percentage: 0.125 becomes 12.5 before formatting, and the pattern
// keeps at most one decimal.
std::string FormatPercentage(float value) {
    return text::FormatNumber(value * 100.0f, "0.#") + "%";
}

void CraftingItemChancePresenter::SetUp(UpgradePtr upgrade, std::shared_ptr<const StatPropertiesById> stats) {
    // SetUp can run again for another model. The old subscriptions go first, so none of them can
    // redraw while the members are being replaced.
    disposables_.Clear();
    upgrade_ = std::move(upgrade);
    stats_ = std::move(stats);
    const auto& weight = StatOf<int32_t>(*stats_, crafting_rarities::RarityWeightStatId(RarityId()));
    disposables_ += rx::Merge(weight.Pipeline().OnUpdated(), ship_detail::AsSignal(upgrade_->CurrentLevel()))
                        .Subscribe([this](const rx::Unit&) { UpdateView(); });
    UpdateView();
}

void CraftingItemChancePresenter::UpdateView() {
    ui_kit::TextView* text = settings_.chanceText.Get();
    // Until SetUp has supplied both upgrade and stats there is nothing to work out.
    if (!text || !upgrade_ || !stats_) return;
    const std::string id = crafting_rarities::RarityWeightStatId(RarityId());
    const auto& weight = StatOf<int32_t>(*stats_, id);
    const auto& config = upgrade_->Config();
    const int32_t level = upgrade_->CurrentLevel().Value();
    const int32_t now = weight.Value();
    // Null at the top level, and also when the next level has no modifier for this rarity's
    // weight. Either way there is no gain to show, and the text uses the max-level format.
    const RocketModifierConfig* next = level < config.MaxLevel() ? FirstModifier(config, level + 1, id) : nullptr;
    if (!next) {
        text->Set(Render(SpaceExplorationMissionRocketOverviewPresenter::MaxLevelFormat,
                         FormatPercentage(GetChanceFromWeight(now))));
        return;
    }
    std::vector<SimulationChange> changes;
    // Unlike in NextLevelValue, a missing current modifier is allowed here: the upgrade may touch
    // this weight for the first time at the next level, and then there is nothing to revert.
    if (const RocketModifierConfig* current = FirstModifier(config, level, id)) {
        changes.push_back({.mode = current->mode, .value = current->value, .revert = true});
    }
    changes.push_back({.mode = next->mode, .value = next->value, .revert = false});
    const int32_t simulated = weight.SimulateChanges(changes);
    text->Set(Render(SpaceExplorationMissionRocketOverviewPresenter::NotMaxLevelFormat,
                     FormatPercentage(GetChanceFromWeight(now)),
                     FormatPercentage(GetChanceFromWeight(simulated - now))));
}

// Sets the given weight against itself plus the current weights of the other rarities. This rarity
// is skipped in the loop, since its weight is already in the total. A weight of 20 beside others
// of 50 and 30 gives 20 / 100 = 0.2.
float CraftingItemChancePresenter::GetChanceFromWeight(int32_t weight) const {
    double total = weight;
    for (std::string_view rarity : ids::EquipmentCraftingItemRarityIds::All) {
        if (rarity == RarityId()) continue;
        total += StatOf<int32_t>(*stats_, crafting_rarities::RarityWeightStatId(rarity)).Value();
    }
    // With all weights at zero the chance is 0, which avoids dividing by zero. The total is a
    // double, so the division isn't cut to a whole number.
    return total == 0 ? 0.0f : static_cast<float>(weight / total);
}

SpaceExplorationMissionRocketOverviewPresenter::SpaceExplorationMissionRocketOverviewPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {
    // The lines are made once, without data; OnModelChanged sets them up for each rocket.
    for (const CraftingItemChancePresenter::Settings& line : settings_.craftingItemChances) chances_.emplace_back(line);
}

void SpaceExplorationMissionRocketOverviewPresenter::OnModelChanged(const RocketPtr& rocket) {
    using ids::ProcessingPipelineIds;
    using ship_detail::AsSignal;
    // An unfilled asset becomes null, and the blocks below check for what they need, so the rest
    // of the tab can still be drawn.
    upgrades_ = settings_.allUpgrades.HasValue() ? settings_.allUpgrades.Value() : nullptr;
    inventory_ = settings_.inventory.HasValue() ? settings_.inventory.Value() : nullptr;
    stats_ = settings_.stats.HasValue() ? settings_.stats.Value() : nullptr;

    // Rows take the upgrades in map order. The counter moves on even where a row's view is gone,
    // so later upgrades keep their places. Rows left over lose their model and are hidden, as an
    // earlier model may have used them.
    size_t row = 0;
    if (upgrades_) {
        for (const auto& [id, upgrade] : *upgrades_) {
            if (row >= settings_.upgrades.size()) break;
            if (auto* presenter = settings_.upgrades[row].Get()) {
                presenter->GetNode().SetActive(true);
                presenter->Model().Set(upgrade);
            }
            ++row;
        }
    }
    for (; row < settings_.upgrades.size(); ++row) {
        if (auto* presenter = settings_.upgrades[row].Get()) {
            presenter->Model().Set(nullptr);
            presenter->GetNode().SetActive(false);
        }
    }

    if (upgrades_ && stats_) {
        // Fires once on subscription and holds nothing afterwards. Merged into both stat signals,
        // it draws each text straight away, even if no other source fires then.
        const auto once = rx::Observable<rx::Unit>([](const rx::Observer<rx::Unit>& observer) {
            observer.OnNext({});
            return rx::Subscription{};
        });
        const auto& speed = StatOf<BigDouble>(*stats_, ProcessingPipelineIds::SpaceExplorationMissionRocketSpeed);
        // The pipeline changes the value shown, while the level decides the format and the gain,
        // so either must trigger a redraw.
        ModelSubscriptions() +=
            rx::Merge(speed.Pipeline().OnUpdated(),
                      AsSignal(UpgradeNamed(*upgrades_, ProcessingPipelineIds::SpaceExplorationMissionRocketSpeed)
                                   ->CurrentLevel()),
                      once)
                .Subscribe([this](const rx::Unit&) { UpdateExplorationSpeedStatText(); });
        const auto& idle = StatOf<int32_t>(*stats_, ProcessingPipelineIds::MaxIdleTimeSeconds);
        ModelSubscriptions() +=
            rx::Merge(idle.Pipeline().OnUpdated(),
                      AsSignal(UpgradeNamed(*upgrades_, ProcessingPipelineIds::MaxIdleTimeSeconds)->CurrentLevel()),
                      once)
                .Subscribe([this](const rx::Unit&) { UpdateMaxIdleTimeStatText(); });
    }
    if (inventory_) {
        // Xp moves the slider within a tier, and a new tier changes the name, picture and
        // thresholds; both go through the same full redraw.
        ModelSubscriptions() +=
            rx::Merge(AsSignal(rocket->Tier()),
                      AsSignal(inventory_->GetStackableItemAmount<int32_t>(px::space_exploration::RocketXpItemId)))
                .Subscribe([this, rocket](const rx::Unit&) { UpdateView(rocket); });
    }
    if (upgrades_ && stats_) {
        const UpgradePtr& luck = UpgradeNamed(*upgrades_, ChanceRocketUpgradeStatId);
        for (CraftingItemChancePresenter& line : chances_) line.SetUp(luck, stats_);
    }
    // Stands outside the inventory check, so name, picture and tier appear without an inventory
    // too, with xp taken as 0.
    UpdateView(rocket);
}

void SpaceExplorationMissionRocketOverviewPresenter::OnModelChangedToNull() {
    for (const auto& row : settings_.upgrades) {
        if (auto* presenter = row.Get()) presenter->Model().Set(nullptr);
    }
    // The chance lines keep their subscriptions in their own bags, so clearing this presenter's
    // model wouldn't end them; they are disposed of by hand.
    for (CraftingItemChancePresenter& line : chances_) line.Dispose();
}

void SpaceExplorationMissionRocketOverviewPresenter::UpdateView(const RocketPtr& rocket) {
    const auto& config = rocket->Config();
    const int32_t tier = rocket->Tier().Value();
    const auto& row = config.tiers.at(static_cast<size_t>(tier));
    if (auto* name = settings_.rocketNameText.Get()) name->Set(row.displayName);
    if (auto* image = settings_.rocketImage.Get()) image->SetSprites(row.rocketSprite);
    if (auto* text = settings_.tierText.Get()) text->Set(tier);
    const bool isMaxTier = tier >= config.MaxTier();
    ship_detail::SetActive(settings_.maxTierObjects, isMaxTier);
    ship_detail::SetActive(settings_.notMaxTierObjects, !isMaxTier);
    kit::ProgressBarView* slider = settings_.tierSlider.Get();
    // The top tier has no next row to measure against, so the slider is filled and the method ends
    // before the lookup of tier + 1, which would throw.
    if (isMaxTier) {
        if (slider) slider->SetValue(1);
        return;
    }
    const auto& next = config.tiers.at(static_cast<size_t>(tier) + 1);
    const int32_t xp =
        inventory_ ? inventory_->GetStackableItemAmount<int32_t>(px::space_exploration::RocketXpItemId).Value() : 0;
    // Progress counts from this tier's threshold, not from zero. With thresholds of 100 and 250
    // and 160 xp, 60 of 150 are gathered and the slider stands at 0.4.
    const int32_t gathered = xp - row.rocketXpRequired;
    const int32_t span = next.rocketXpRequired - row.rocketXpRequired;
    if (auto* progress = settings_.tierProgressText.Get()) {
        progress->Set(gathered, 0);
        progress->Set(span, 1);
    }
    // Two neighbouring tiers with equal thresholds leave a span of 0, shown as a full slider
    // instead of being divided by.
    if (slider) slider->SetValue(span == 0 ? 1.0f : static_cast<float>(gathered) / static_cast<float>(span));
}

void SpaceExplorationMissionRocketOverviewPresenter::UpdateExplorationSpeedStatText() {
    using ids::ProcessingPipelineIds;
    ui_kit::TextView* text = settings_.explorationSpeedStatText.Get();
    if (!text) return;
    const auto id = ProcessingPipelineIds::SpaceExplorationMissionRocketSpeed;
    const auto& stat = StatOf<BigDouble>(*stats_, id);
    const UpgradePtr& upgrade = UpgradeNamed(*upgrades_, id);
    const int32_t level = upgrade->CurrentLevel().Value();
    const BigDouble now = stat.Value();
    // Must come before NextLevelValue, which throws when there is no next level.
    if (level >= upgrade->Config().MaxLevel()) {
        text->Set(Render(MaxLevelFormat, now.ToString()));
        return;
    }
    const BigDouble gain = NextLevelValue(stat, upgrade->Config(), level, id) - now;
    text->Set(Render(NotMaxLevelFormat, now.ToString(), gain.ToString()));
}

void SpaceExplorationMissionRocketOverviewPresenter::UpdateMaxIdleTimeStatText() {
    using ids::ProcessingPipelineIds;
    ui_kit::TextView* text = settings_.maxIdleTimeStatText.Get();
    if (!text) return;
    const auto id = ProcessingPipelineIds::MaxIdleTimeSeconds;
    const auto& stat = StatOf<int32_t>(*stats_, id);
    const UpgradePtr& upgrade = UpgradeNamed(*upgrades_, id);
    const int32_t level = upgrade->CurrentLevel().Value();
    const int32_t now = stat.Value();
    if (level >= upgrade->Config().MaxLevel()) {
        text->Set(Render(MaxLevelFormat, GetFormattedTimeSpan(TimeSpan::FromSeconds(now))));
        return;
    }
    // The gain is taken in whole seconds and only then turned into a time span: 7200 now and 9000
    // at the next level show two hours and a gain of half an hour.
    const int32_t gain = NextLevelValue(stat, upgrade->Config(), level, id) - now;
    text->Set(Render(NotMaxLevelFormat, GetFormattedTimeSpan(TimeSpan::FromSeconds(now)),
                     GetFormattedTimeSpan(TimeSpan::FromSeconds(gain))));
}

}  // namespace px::presentation::explore
