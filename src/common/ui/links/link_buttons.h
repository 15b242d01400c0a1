#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/reactive_assets/reactive_asset_reference.h"
#include "core/rx/subscription.h"
#include "engine/device/app_info.h"
#include "engine/device/link_opener.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace px::ui_kit {

// Opens a web address on each click of its button while enabled.
class OpenLinkButton final : public scene::Component {
public:
    struct Settings {
        // Empty: the button on the component's own node.
        scene::Ref<ui::Button> button;
        std::string url;
        std::shared_ptr<device::LinkOpener> links;
    };
    explicit OpenLinkButton(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override { clicks_.Dispose(); }

private:
    Settings settings_;
    rx::Subscription clicks_;
};

// Opens the mail program with a prepared support mail on each click of its button while enabled. The body ends
// with the application's version and the player's id, each on a line of its own. The subject and body are used
// as written: they must already be safe inside a link.
class SendSupportMailLinkButton final : public scene::Component {
public:
    static constexpr std::string_view Format = "mailto:{0}?subject={1}&body={2}";
    static constexpr std::string_view VersionNumberFormat = "Version: {0}";
    static constexpr std::string_view UserIdFormat = "User ID: {0}";
    // A line break, already percent-encoded.
    static constexpr std::string_view LineBreak = "%0D%0A";
    static constexpr std::string_view AppNameToken = "{AppName}";

    struct Settings {
        scene::Ref<ui::Button> button;
        std::string mailAddress;
        // "{AppName}" becomes the product name.
        std::string subject;
        std::string body;
        bool includeVersionNumberInBody = true;
        reactive_assets::AssetOf<std::string> userIdAsset;
        bool includeUserIdInBody = true;
        std::shared_ptr<device::LinkOpener> links;
        std::string appName = std::string(device::ProductName);
        std::string version = std::string(device::VersionText());
    };
    explicit SendSupportMailLinkButton(Settings settings) : settings_(std::move(settings)) {}

    // The link a click opens.
    std::string MailLink() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override { clicks_.Dispose(); }

private:
    Settings settings_;
    rx::Subscription clicks_;
};

}  // namespace px::ui_kit
