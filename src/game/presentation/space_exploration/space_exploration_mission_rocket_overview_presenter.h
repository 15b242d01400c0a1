#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/sprites/sprite_sheet_animator.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "core/time/time_span.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "game/kit/progress_bar.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"
#include "game/presentation/space_exploration/space_exploration_mission_rocket_upgrade_presenter.h"

namespace px::presentation::explore {

// A time span as the rocket tab prints it: "1d 1h", "1h 1m", "2m 5s" or "42s", smaller units dropped.
std::string GetFormattedTimeSpan(TimeSpan span);
// A chance as a percentage with at most one decimal: 0.125 is "12.5%", 0.5 is "50%".
std::string FormatPercentage(float value);

// One crafting-item rarity's line: its chance of being drawn and what the next level of the luck track would add.
class CraftingItemChancePresenter {
public:
    struct Settings {
        // One of the crafting rarities ("Essential", "Rare", "Epic", "Legendary").
        std::string rarity;
        scene::Ref<ui_kit::TextView> chanceText;
    };
    explicit CraftingItemChancePresenter(Settings settings) : settings_(std::move(settings)) {}

    const std::string& RarityId() const { return settings_.rarity; }
    // Follows the rarity's weight stat and the luck track's level until Dispose.
    void SetUp(UpgradePtr upgrade, std::shared_ptr<const StatPropertiesById> stats);
    void UpdateView();
    // The chance a weight would have against the other rarities' current weights.
    float GetChanceFromWeight(int32_t weight) const;
    void Dispose() { disposables_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag disposables_;
    UpgradePtr upgrade_;
    std::shared_ptr<const StatPropertiesById> stats_;
};

// The rocket tab: the rocket of its tier, animated, with the tier's progress; a row per upgrade track; the speed
// and idle-time lines with the next level's gain; and a chance line per crafting rarity.
class SpaceExplorationMissionRocketOverviewPresenter final : public views::ReactiveAssetReferenceComponent<RocketPtr> {
public:
    static constexpr std::string_view ChanceRocketUpgradeStatId = "LuckyChance";
    static constexpr std::string_view MaxLevelFormat = "{0}";
    // A value with what the next level adds: {0} the value, {1} the gain, tinted.
    static constexpr std::string_view NotMaxLevelFormat = "{0} <color=#ED849E>+{1}</color>";

    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::SpriteSheetAnimator> rocketImage;
        scene::Ref<ui_kit::TextView> rocketNameText;
        // Argument 0: the tier.
        scene::Ref<ui_kit::TextView> tierText;
        // Arguments: the "rocket-xp" gathered in this tier, and what the tier spans.
        scene::Ref<ui_kit::TextView> tierProgressText;
        scene::Ref<kit::ProgressBarView> tierSlider;
        std::vector<scene::Ref<scene::Node>> maxTierObjects;
        std::vector<scene::Ref<scene::Node>> notMaxTierObjects;
        std::vector<scene::Ref<SpaceExplorationMissionRocketUpgradePresenter>> upgrades;
        // MaxLevelFormat at the track's last level, else NotMaxLevelFormat.
        scene::Ref<ui_kit::TextView> explorationSpeedStatText;
        scene::Ref<ui_kit::TextView> maxIdleTimeStatText;
        std::vector<CraftingItemChancePresenter::Settings> craftingItemChances;
        reactive_assets::AssetOf<UpgradesPtr> allUpgrades;
        reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemCollection>> inventory;
        reactive_assets::AssetOf<std::shared_ptr<StatPropertiesById>> stats;
    };
    explicit SpaceExplorationMissionRocketOverviewPresenter(Settings settings);

protected:
    void OnModelChanged(const RocketPtr& rocket) override;
    void OnModelChangedToNull() override;

private:
    void UpdateView(const RocketPtr& rocket);
    void UpdateExplorationSpeedStatText();
    void UpdateMaxIdleTimeStatText();

    Settings settings_;
    std::vector<CraftingItemChancePresenter> chances_;
    UpgradesPtr upgrades_;
    std::shared_ptr<StatPropertiesById> stats_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
};

}  // namespace px::presentation::explore
