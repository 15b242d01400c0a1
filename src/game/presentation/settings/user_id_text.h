#pragma once

#include <string>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"

namespace px::presentation {

// "User ID: …" for the player's id, so that support can find the player; hidden while there is no id.
class UserIdText final : public views::ReactiveAssetReferenceComponent<std::string> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Label> label;
    };

    explicit UserIdText(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), label_(std::move(settings.label)) {}

protected:
    bool InvokeOnModelChangedWhenModelIsNull() const override { return true; }
    void OnModelChanged(const std::string& userId) override;

private:
    scene::Ref<ui::Label> label_;
};

}  // namespace px::presentation
