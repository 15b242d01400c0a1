#pragma once

#include <memory>

#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/domain/income_generators/income_generator.h"

namespace px::presentation::income_generators {

// The upgrade view of one income generator. Generators are not installed, so no scene places it, and it draws
// nothing yet: its labels and button are the slots a scene would fill.
class IncomeGeneratorUpgradePresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::income_generators::IIncomeGenerator>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::TextView> incomeText;
        scene::Ref<ui_kit::TextView> incomeFrequencyText;
        scene::Ref<ui_kit::TextView> upgradeCostText;
        scene::Ref<ui_kit::TextView> levelText;
        scene::Ref<ui::Button> upgradeButton;
    };

    explicit IncomeGeneratorUpgradePresenter(Settings settings);

protected:
    void OnModelChanged(const std::shared_ptr<px::income_generators::IIncomeGenerator>& generator) override;

private:
    Settings settings_;
};

}  // namespace px::presentation::income_generators
