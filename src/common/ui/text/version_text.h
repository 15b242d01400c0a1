#pragma once

#include "common/ui/text/text_view.h"
#include "engine/device/app_info.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

// Writes the application's version into its text view when it is created.
class VersionText final : public scene::Component {
public:
    struct Settings {
        scene::Ref<TextView> textView;
    };
    explicit VersionText(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnCreated() override { settings_.textView->Set(device::VersionText(), 0); }

private:
    Settings settings_;
};

}  // namespace px::ui_kit
