/*
 * Keeps a label showing the number of the level being played: once a level controller arrives as
 * the model, each level its stream delivers is formatted into the label.
 */
#pragma once

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"
#include "game/domain/levels/level_controller.h"

namespace px::presentation::game_screen {

// "Level N" of the level being played.
class LevelLabel final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<levels::ILevelController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Label> label;
    };

    explicit LevelLabel(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), label_(std::move(settings.label)) {}

protected:
    void OnModelChanged(const std::shared_ptr<levels::ILevelController>& levels) override {
        // The subscription goes into the model's bag, and the label is looked up anew for each
        // value, so a level that arrives when the label is gone is simply dropped.
        ModelSubscriptions() += levels->CurrentLevel().Subscribe([this](int32_t level) {
            if (ui::Label* label = label_.Get()) label->SetText(fmt::format("Level {}", level));
        });
    }

private:
    scene::Ref<ui::Label> label_;
};

}  // namespace px::presentation::game_screen
