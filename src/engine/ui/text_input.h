#pragma once

#include <string>
#include <string_view>

#include "core/rx/property.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_receiver.h"

namespace px::ui {

class UiSystem;

// One line of text the player types: a click gives it the focus, and then typed text and backspaces edit it at
// its end. It keeps valid UTF-8 of at most `maxLength` characters (0: no limit), without line breaks or other
// control characters; bad bytes become U+FFFD. `label` shows the text, or the placeholder while it is empty,
// and the input is selected while it has the focus.
class TextInput final : public Selectable, public TextReceiver {
public:
    struct Settings {
        std::string text;
        std::string placeholder;
        int maxLength = 0;
        scene::Ref<Label> label;
        Selectable::Settings selectable;
    };

    explicit TextInput(Settings settings);

    const rx::ReadOnlyProperty<std::string>& Text() const { return text_; }
    // Cleaned as typed text is.
    void SetText(std::string_view text);
    bool Focused() const { return focused_; }

    void OnPointerClick(const PointerEvent& event) override;
    void FocusChanged(bool focused) override;
    void Type(std::string_view utf8) override;
    void DeleteBack() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    UiSystem* FindSystem() const;
    void Show();

    rx::Property<std::string> text_;
    std::string placeholder_;
    int maxLength_;
    scene::Ref<Label> label_;
    bool focused_ = false;
};

}  // namespace px::ui
