#pragma once

#include <string>
#include <string_view>

namespace px::device {

// The system clipboard, text only.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    // Empty when the clipboard holds no text or cannot be read.
    virtual std::string Text() const = 0;
};

}  // namespace px::device
