/*
 * Copies text to and from the system clipboard through SDL; a failed read yields an empty string.
 */
#include "platform/device/sdl_clipboard.h"

#include <memory>

#include <SDL.h>

#include "core/log/log.h"

namespace px::device {

void SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

std::string SdlClipboard::Text() const {
    if (SDL_HasClipboardText() != SDL_TRUE) return {};
    // SDL allocates the returned text, so it must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text != nullptr ? std::string(text.get()) : std::string();
}

}  // namespace px::device
