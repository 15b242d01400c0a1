/*
 * Writes each new id to the text view and, when both a button and a clipboard are set, subscribes
 * a click handler that holds its own copy of that id.
 */
#include "common/ui/text/user_id_text.h"

#include "common/ui/text/text_view.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

UserIdText::UserIdText(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

void UserIdText::OnModelChanged(const std::string& userId) {
    // The text view found on the node is kept for later ids.
    if (!settings_.userIdTextView) settings_.userIdTextView = GetNode().Get<TextView>();
    settings_.userIdTextView->Set(userId, 0);
    if (settings_.copyButton && settings_.clipboard) {
        ModelSubscriptions() += settings_.copyButton->OnClick().Subscribe(
            [clipboard = settings_.clipboard, userId](const rx::Unit&) { clipboard->SetText(userId); });
    }
}

}  // namespace px::ui_kit
