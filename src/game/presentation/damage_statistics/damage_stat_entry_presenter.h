#pragma once

#include <memory>
#include <string>

#include "common/big_numbers/big_double.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "core/tasks/task.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/kit/progress_bar.h"

namespace px::presentation::damage_statistics {

// One row of the damage statistics: the icon of its source (the model, a configured source id), the source's
// share of all damage as a bar that moves smoothly every frame, and its damage per second, rewritten at most once
// per textUpdateWaitSeconds. An empty id shows nothing new; an id that is not configured throws
// std::logic_error.
//
// The bar starts at the source's share of "Total" and then follows its share of "Total" plus "TapDamage", so
// the provider must know "TapDamage".
class DamageStatEntryPresenter final : public views::ReactiveAssetReferenceComponent<std::string> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<px::damage_statistics::IDamageStatProvider>> statProvider;
        scene::Ref<ui::Image> statIcon;
        scene::Ref<kit::ProgressBarView> damageStatSlider;
        scene::Ref<ui_kit::TextView> damageText;
        float sliderSmoothTime = 0.1f;
        // The bar never shows less than this, nor more than 1.
        float minSliderValue = 0.01f;
        // Engine frame time between two writes of the number.
        float textUpdateWaitSeconds = 0.5f;
    };

    explicit DamageStatEntryPresenter(Settings settings);

protected:
    void OnModelChanged(const std::string& sourceId) override;
    void OnComponentDisabled() override;

private:
    void UpdateViewImmediate();
    void UpdateView();
    tasks::Task<> WriteTextThenWait();
    void SetBar(float value);
    void Release();

    Settings settings_;
    // Held while the row shows its source: the properties below belong to it.
    std::shared_ptr<px::damage_statistics::IDamageStatProvider> provider_;
    const rx::ReadOnlyProperty<BigDouble>* damagePerSecond_ = nullptr;
    const rx::ReadOnlyProperty<BigDouble>* totalDamagePerSecond_ = nullptr;
    const rx::ReadOnlyProperty<BigDouble>* tapDamagePerSecond_ = nullptr;
    bool textRoutineRunning_ = false;
    float sliderVelocity_ = 0;
};

}  // namespace px::presentation::damage_statistics
