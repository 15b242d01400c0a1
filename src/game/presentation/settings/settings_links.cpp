#include "game/presentation/settings/settings_links.h"

#include <fmt/format.h>

#include "engine/device/app_info.h"
#include "engine/scene/node.h"

namespace px::presentation {

std::string SettingsLinks::MailLink(std::string_view address, std::string_view version) {
    return fmt::format("mailto:{}?subject={}%20{}", address, device::ProductName, version);
}

void SettingsLinks::OnEnabled() {
    clicks_.Clear();
    if (ui::Button* website = settings_.website.Get()) {
        clicks_ += website->OnClick().Subscribe([this] { Open(settings_.websiteUrl); });
    }
    if (ui::Button* support = settings_.support.Get()) {
        clicks_ +=
            support->OnClick().Subscribe([this] { Open(MailLink(settings_.supportMail, device::VersionText())); });
    }
}

void SettingsLinks::Open(const std::string& url) const {
    // The opener warns about a link it refuses; a link it accepts may still find no program to answer it.
    if (settings_.links) settings_.links->Open(url);
}

}  // namespace px::presentation
