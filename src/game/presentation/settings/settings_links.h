#pragma once

#include <string>
#include <string_view>

#include "core/rx/subscription.h"
#include "engine/device/link_opener.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace px::presentation {

// The settings pop-up's way out to the game's web site and to its support mail.
class SettingsLinks final : public scene::Component {
public:
    struct Settings {
        // Must outlive the component.
        device::LinkOpener* links = nullptr;
        std::string websiteUrl = "https://example.com";
        std::string supportMail = "support@example.com";
        scene::Ref<ui::Button> website;
        scene::Ref<ui::Button> support;
    };

    explicit SettingsLinks(Settings settings) : settings_(std::move(settings)) {}

    // The support mail as a link, its subject naming the game and the version.
    static std::string MailLink(std::string_view address, std::string_view version);

protected:
    void OnEnabled() override;
    void OnDisabled() override { clicks_.Clear(); }

private:
    void Open(const std::string& url) const;

    Settings settings_;
    rx::SubscriptionBag clicks_;
};

}  // namespace px::presentation
