#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/level_upgrades/level_upgrade_level_controller.h"
#include "game/domain/prestige/prestige_config.h"
#include "game/domain/ships/building.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::level_upgrades {

// The live text of what an upgrade does now and what its next level would add.
class ILevelUpgradeLevelStatTextProvider {
public:
    virtual ~ILevelUpgradeLevelStatTextProvider() = default;
    // The text of the upgrade, made on the first request and from then on the same property whatever override is
    // passed later. `levelOverride`, when given, is the level described instead of the upgrade's own; its last
    // value stays in use once it is gone. Throws std::invalid_argument for an unknown id, std::logic_error for an
    // upgrade kind that has no text, and the configuration errors of the text's first build.
    virtual const rx::ReadOnlyProperty<std::string>& GetCurrentValueStatText(
        std::string_view levelUpgradeId, const rx::ReadOnlyProperty<int32_t>* levelOverride = nullptr) = 0;
};

using StatPropertiesById =
    std::map<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStatProperty>, std::less<>>;

// A stat upgrade reads "<damage per second of its ship> dmg/s" (" dmg/tap" for the tap upgrade) and, below its
// top level, the gain of the next level; an item upgrade reads the held amount of the item it awards and, below
// its top level, what the next level awards. A text is rebuilt at most once a frame, at the update after any of
// its inputs changed; the estimates it shows are refreshed first in the same update. Needs an installed task
// scheduler from the first request on.
class LevelUpgradeLevelStatTextProvider final : public ILevelUpgradeLevelStatTextProvider {
public:
    static constexpr std::string_view TapDamageLevelUpgradeId = "TapDamage1";
    static constexpr std::string_view DpsSuffix = " dmg/s";
    static constexpr std::string_view TapDamageSuffix = " dmg/tap";
    // Filled with the gain or the next level's amount.
    static constexpr std::string_view BonusValueFormat = " <color=#ED849E>+{0}</color>";

    // Out-of-range levels of an item upgrade are reported to the crash reporter, or logged without one.
    LevelUpgradeLevelStatTextProvider(StatsById stats, UpgradesById upgrades, ships::BuildingsById buildings,
                                      StatPropertiesById statProperties,
                                      std::shared_ptr<ILevelUpgradeLevelController> levelController,
                                      std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                      prestige::PrestigeConfig prestigeConfig,
                                      std::shared_ptr<crash_reports::ICrashReporter> crashReporter = nullptr);
    ~LevelUpgradeLevelStatTextProvider() override;
    LevelUpgradeLevelStatTextProvider(const LevelUpgradeLevelStatTextProvider&) = delete;
    LevelUpgradeLevelStatTextProvider& operator=(const LevelUpgradeLevelStatTextProvider&) = delete;

    const rx::ReadOnlyProperty<std::string>& GetCurrentValueStatText(
        std::string_view levelUpgradeId, const rx::ReadOnlyProperty<int32_t>* levelOverride = nullptr) override;

    // The ship's estimated damage per second behind the upgrade's text, made once per upgrade. Throws
    // std::out_of_range for an upgrade whose ship deals no damage or a stat the estimate reads that is missing.
    const rx::ReadOnlyProperty<BigDouble>& GetDamageEstimate(std::string_view levelUpgradeId);
    // The estimate of the upgrade's ship with one stat set to `simulatedValue`, every other at its current value,
    // all in big numbers.
    BigDouble GetSimulatedDpsForLevelUpgrade(std::string_view levelUpgradeId, std::string_view simulatedStatId,
                                             const BigDouble& simulatedValue);

private:
    struct Estimate;
    struct Text;

    Estimate& EstimateOf(std::string_view levelUpgradeId);
    void SetUpStatText(Text& text, const ProcessingPipelineLevelUpgrade& upgrade);
    void SetUpItemText(Text& text, const AwardItemLevelUpgrade& upgrade);
    std::string BuildStatText(const Text& text, const ProcessingPipelineLevelUpgrade& upgrade);
    std::string BuildItemText(const Text& text, const AwardItemLevelUpgrade& upgrade);
    void Rebuild(Text& text);
    void OnUpdate();
    void EnsureTicking();
    BigDouble StatValue(std::string_view statId) const;
    int32_t CountOf(std::string_view itemId) const;
    void ReportNonFatal(std::exception_ptr error) const;

    StatsById stats_;
    UpgradesById upgrades_;
    ships::BuildingsById buildings_;
    StatPropertiesById statProperties_;
    std::shared_ptr<ILevelUpgradeLevelController> levelController_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    prestige::PrestigeConfig prestigeConfig_;
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter_;
    std::map<std::string, std::unique_ptr<Estimate>, std::less<>> estimates_;
    std::map<std::string, std::unique_ptr<Text>, std::less<>> texts_;
    // Cleared before each text is built.
    std::string builder_;
    rx::Subscription ticking_;
};

using LevelUpgradeLevelStatTextProviderReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<ILevelUpgradeLevelStatTextProvider>>;

}  // namespace px::level_upgrades
