#pragma once

#include <string_view>

namespace px::ui {

// Implemented beside scene::Component by what takes typed text while it has the focus (see UiSystem::Focus).
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void FocusChanged(bool focused) = 0;
    // Text as typed this frame, in UTF-8.
    virtual void Type(std::string_view utf8) = 0;
    // Deletes the character before the caret.
    virtual void DeleteBack() = 0;
};

}  // namespace px::ui
