/*
 * Edits one line of text at its end and mirrors it, or the placeholder, in a label. A click asks
 * the UI system for the focus; the system answers through FocusChanged and then feeds in typed
 * text and backspaces. New text passes through AppendClean, which drops control characters and
 * holds the length limit, before it is stored and shown.
 */
#include "engine/ui/text_input.h"

#include "engine/scene/node.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace px::ui {

namespace {

// Appends the characters of `typed` that a single line may hold, up to `maxLength` characters in all.
void AppendClean(std::string& text, std::string_view typed, int maxLength) {
    // Counts what is there already, as the limit covers the whole text: with maxLength 5, "abcd"
    // and typed "xy" give "abcdx".
    size_t count = 0;
    for (size_t position = 0; position < text.size();) {
        text::DecodeUtf8(text, position);
        ++count;
    }
    for (size_t position = 0; position < typed.size();) {
        const char32_t codepoint = text::DecodeUtf8(typed, position);
        // Skipped before the limit is checked, so control characters take up none of it.
        if (codepoint < 0x20 || codepoint == 0x7F) continue;
        if (maxLength > 0 && count >= static_cast<size_t>(maxLength)) break;
        text::AppendUtf8(text, codepoint);
        ++count;
    }
}

}  // namespace

TextInput::TextInput(Settings settings)
    : Selectable(std::move(settings.selectable)),
      placeholder_(std::move(settings.placeholder)),
      maxLength_(settings.maxLength),
      label_(settings.label) {
    std::string clean;
    AppendClean(clean, settings.text, maxLength_);
    text_.Set(std::move(clean));
}

void TextInput::SetText(std::string_view text) {
    std::string clean;
    AppendClean(clean, text, maxLength_);
    text_.Set(std::move(clean));
    Show();
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (UiSystem* system = FindSystem()) system->Focus(this);
}

void TextInput::FocusChanged(bool focused) {
    focused_ = focused;
    SetSelected(focused);
}

void TextInput::Type(std::string_view utf8) {
    std::string text = text_.Value();
    AppendClean(text, utf8, maxLength_);
    text_.Set(std::move(text));
    Show();
}

void TextInput::DeleteBack() {
    std::string text = text_.Value();
    if (text.empty()) return;
    // Back over continuation bytes to the start of the last character.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // For "aé" (61 C3 A9) end goes from 2 to 1, so both bytes of the last character go and "a"
    // stays.
    text.resize(end);
    text_.Set(std::move(text));
    Show();
}

void TextInput::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void TextInput::OnDisabled() {
    // Focus(nullptr) calls back FocusChanged(false), which clears the selection; the base resets
    // the state after that.
    if (focused_)
        if (UiSystem* system = FindSystem()) system->Focus(nullptr);
    Selectable::OnDisabled();
}

UiSystem* TextInput::FindSystem() const {
    const RectTransform* rect = RectOf(GetNode());
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->System() : nullptr;
}

void TextInput::Show() {
    if (Label* label = label_.Get()) label->SetText(text_.Value().empty() ? placeholder_ : text_.Value());
}

}  // namespace px::ui
