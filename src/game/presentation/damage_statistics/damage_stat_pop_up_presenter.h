#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/presentation/damage_statistics/damage_stat_entry_presenter.h"

namespace px::presentation::damage_statistics {

// The positions of the values from the highest to the lowest; of equal values the later comes first. Comparisons
// only: values of any size, ties included, order in one pass.
std::vector<size_t> OrderByFallingValue(std::span<const BigDouble> values);

// The damage statistics pop-up: hands the configured sources, in configuration order, to its rows (one each;
// the rows left over are hidden), then once a second shows the rows whose source deals more than 1 damage per
// second, ordered by damage per second (of equal ones the later configured first), and hides the rest. The rows share
// one parent. More sources than rows are logged and not shown; an id configured twice throws std::invalid_argument.
class DamageStatPopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::damage_statistics::IDamageStatProvider>> {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<DamageStatEntryPresenter>> statEntries;
        double reorderSeconds = 1;
    };

    explicit DamageStatPopUpPresenter(Settings settings);

protected:
    void OnModelChanged(const std::shared_ptr<px::damage_statistics::IDamageStatProvider>& provider) override;
    void OnModelChangedToNull() override;

private:
    void UpdateView(const px::damage_statistics::IDamageStatProvider& provider);

    Settings settings_;
    std::map<std::string, scene::Ref<DamageStatEntryPresenter>, std::less<>> activePresenters_;
    std::vector<BigDouble> values_;
};

// Writes the damage per second of every source, taps included ("Total" plus "TapDamage"), into a text view at
// once and then once a second.
class TotalDamagePerSecondPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::damage_statistics::IDamageStatProvider>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::TextView> dpsText;
        double refreshSeconds = 1;
    };

    explicit TotalDamagePerSecondPresenter(Settings settings);

protected:
    void OnModelChanged(const std::shared_ptr<px::damage_statistics::IDamageStatProvider>& provider) override;

private:
    void Write(const px::damage_statistics::IDamageStatProvider& provider);

    Settings settings_;
};

}  // namespace px::presentation::damage_statistics
