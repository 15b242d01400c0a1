#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::talents {

// What every talent's configuration holds. The four kinds below add their effect's settings; a talent's kind is
// the first of empty, pipeline, effectivity and bonus-unit that its record is.
struct TalentConfig {
    virtual ~TalentConfig() = default;

    // Unique over the whole game; the key of every lookup.
    std::string id;
    std::string displayName;
    std::string description;
    // A sprite name.
    std::string icon;
    // "singularity" paid once to unlock.
    int32_t singularityUnlockCost = 0;
    // Not configured: the tree fills it while it is built (the first talent of the talent's cluster, for every
    // talent but the first). Build the tree from a Clone, never from a stored configuration.
    std::vector<std::string> talentsWithinClusterRequiredIds;

    // A copy of the same kind.
    virtual std::shared_ptr<TalentConfig> Clone() const = 0;

    // Adds the id unless it is there already.
    void AddWithinClusterRequiredId(std::string_view requiredId);

protected:
    TalentConfig() = default;
    TalentConfig(const TalentConfig&) = default;
    TalentConfig& operator=(const TalentConfig&) = default;
};

// No effect of its own: other features read whether it is unlocked.
struct EmptyTalentConfig : TalentConfig {
    std::shared_ptr<TalentConfig> Clone() const override { return std::make_shared<EmptyTalentConfig>(*this); }
};

struct ModifierConfig {
    // The stat the modifier goes onto.
    std::string id;
    BigDouble value;
    processing_pipelines::Mode mode = processing_pipelines::Mode::Add;
    bool operator==(const ModifierConfig&) const = default;
};

// Puts fixed modifiers onto named stats while unlocked.
struct ProcessingPipelineTalentConfig : TalentConfig {
    // Applied in this order.
    std::vector<ModifierConfig> modifiers;

    std::shared_ptr<TalentConfig> Clone() const override {
        return std::make_shared<ProcessingPipelineTalentConfig>(*this);
    }
};

// Puts (mode, value × n) onto one big-number stat, n following a live count that valueMultiplierId names.
struct LevelUpgradeEffectivityTalentConfig : TalentConfig {
    struct MultiplierIds {
        // Extractors in the extractor collection.
        static constexpr std::string_view Extractors = "Extractors";
        // Attacker drones in the drone collection.
        static constexpr std::string_view Drones = "Drones";
        // The held int stacks "operators", "researchers" and "sanctuary-preacher".
        static constexpr std::string_view Operators = "Operators";
        static constexpr std::string_view Researchers = "Researchers";
        static constexpr std::string_view SanctuaryPreacher = "SanctuaryPreacher";
        // The "singularity" of the completion rewards of every level before the current one.
        static constexpr std::string_view SingularityTotal = "SingularityTotal";
    };

    std::string pipelineId;
    std::string valueMultiplierId;
    BigDouble value;
    processing_pipelines::Mode mode = processing_pipelines::Mode::Add;

    std::shared_ptr<TalentConfig> Clone() const override {
        return std::make_shared<LevelUpgradeEffectivityTalentConfig>(*this);
    }
};

// Grants bonusSpaceUnits of a crew unit for every hireIncrement hires of it made while unlocked.
struct BonusSpaceUnitTalentConfig : TalentConfig {
    // The unit granted, for example "operators".
    std::string spaceUnitId;
    // The counter of its hires, for example "operators-hired-count".
    std::string spaceUnitHiredCountId;
    // At least 1; a smaller one grants nothing.
    int32_t hireIncrement = 1;
    int32_t bonusSpaceUnits = 0;

    std::shared_ptr<TalentConfig> Clone() const override { return std::make_shared<BonusSpaceUnitTalentConfig>(*this); }
};

// The names of the kinds in the talent sheet's "Kind" column.
struct TalentKinds {
    static constexpr std::string_view Empty = "Empty";
    static constexpr std::string_view ProcessingPipeline = "ProcessingPipeline";
    static constexpr std::string_view LevelUpgradeEffectivity = "LevelUpgradeEffectivity";
    static constexpr std::string_view BonusSpaceUnit = "BonusSpaceUnit";
};

// One talent per item keyed by "Id", in sheet order, of the kind its "Kind" cell names. Every kind reads
// "DisplayName", "Description", "Icon" and "SingularityUnlockCost"; a pipeline talent its modifiers from the
// sub-rows "Modifier.Id", "Modifier.Value" and "Modifier.Mode" of its rows; an effectivity talent "PipelineId",
// "ValueMultiplierId", "Value" and "Mode"; a bonus-unit talent "BonusUnits.UnitId", "BonusUnits.UnitHiredCountId",
// "BonusUnits.HireIncrement" and "BonusUnits.BonusUnitsCount". Throws sheets::SheetError naming the file, row and
// column of a missing or bad cell or an unknown kind.
std::vector<std::shared_ptr<TalentConfig>> ReadTalentConfigs(const sheets::Table& table);

// Configuration slots, one talent each, whose stored value is bound under its id.
using EmptyTalentConfigReactiveAsset = reactive_assets::ReactiveAsset<EmptyTalentConfig>;
using ProcessingPipelineTalentConfigReactiveAsset = reactive_assets::ReactiveAsset<ProcessingPipelineTalentConfig>;
using LevelUpgradeEffectivityTalentConfigReactiveAsset =
    reactive_assets::ReactiveAsset<LevelUpgradeEffectivityTalentConfig>;
using BonusSpaceUnitTalentConfigReactiveAsset = reactive_assets::ReactiveAsset<BonusSpaceUnitTalentConfig>;

}  // namespace px::talents
