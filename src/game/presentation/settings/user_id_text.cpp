/*
 * Turns the id from the model into the label's text, and an empty id into a hidden label.
 */
#include "game/presentation/settings/user_id_text.h"

#include "engine/scene/node.h"

namespace px::presentation {

void UserIdText::OnModelChanged(const std::string& userId) {
    ui::Label* label = label_.Get();
    if (!label) return;
    label->SetText("User ID: " + userId);
    label->GetNode().SetActive(!userId.empty());
}

}  // namespace px::presentation
