/*
 * Both components listen to their button while enabled and hand a link to the opener on each
 * click; without an opener a click does nothing. The web address is taken from the settings as it
 * stands, while the mail link is built anew on each click, so it carries the user id held at that
 * moment.
 */
#include "common/ui/links/link_buttons.h"

#include "core/text/composite_format.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

namespace {

ui::Button& ButtonOf(scene::Ref<ui::Button>& button, const scene::Node& node) {
    // The button found on the node is kept in the settings, so later enables skip the search.
    if (!button) button = node.Get<ui::Button>();
    return *button;
}

std::string ReplaceAll(std::string text, std::string_view token, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that contains the token is not
    // replaced again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
    return text;
}

}  // namespace

void OpenLinkButton::OnEnabled() {
    clicks_ = ButtonOf(settings_.button, GetNode()).OnClick().Subscribe([this](rx::Unit) {
        if (settings_.links) settings_.links->Open(settings_.url);
    });
}

std::string SendSupportMailLinkButton::MailLink() const {
    std::string body = settings_.body;
    if (settings_.includeVersionNumberInBody) {
        body += LineBreak;
        body += text::Format(VersionNumberFormat, {settings_.version});
    }
    if (settings_.includeUserIdInBody) {
        const auto& asset = settings_.userIdAsset;
        const std::string userId = asset && asset.HasValue() ? asset.Value() : std::string();
        body += LineBreak;
        body += text::Format(UserIdFormat, {userId});
    }
    const std::string subject = ReplaceAll(settings_.subject, AppNameToken, settings_.appName);
    return text::Format(Format, {settings_.mailAddress, subject, body});
}

void SendSupportMailLinkButton::OnEnabled() {
    clicks_ = ButtonOf(settings_.button, GetNode()).OnClick().Subscribe([this](rx::Unit) {
        if (settings_.links) settings_.links->Open(MailLink());
    });
}

}  // namespace px::ui_kit
