#pragma once

#include <memory>
#include <string>

#include "common/views/reactive_asset_reference_component.h"
#include "engine/device/clipboard.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace px::ui_kit {

class TextView;

// Shows the player's id; with a copy button, each click copies the id shown to the clipboard.
class UserIdText final : public views::ReactiveAssetReferenceComponent<std::string> {
public:
    struct Settings {
        ModelSettings model;
        // Empty: the text view on the component's own node.
        scene::Ref<TextView> userIdTextView;
        scene::Ref<ui::Button> copyButton;
        std::shared_ptr<device::Clipboard> clipboard;
    };
    explicit UserIdText(Settings settings);

protected:
    void OnModelChanged(const std::string& userId) override;

private:
    Settings settings_;
};

}  // namespace px::ui_kit
