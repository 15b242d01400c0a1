/*
 * Hands the model reference to the base component, keeps the other slots, and does nothing when a
 * generator arrives.
 */
#include "game/presentation/income_generators/income_generator_upgrade_presenter.h"

#include <utility>

namespace px::presentation::income_generators {

// The base is built first and takes only the model, so the slots are still intact when settings is
// moved afterwards.
IncomeGeneratorUpgradePresenter::IncomeGeneratorUpgradePresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void IncomeGeneratorUpgradePresenter::OnModelChanged(const std::shared_ptr<px::income_generators::IIncomeGenerator>&) {}

}  // namespace px::presentation::income_generators
