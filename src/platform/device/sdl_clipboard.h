#pragma once

#include "engine/device/clipboard.h"

namespace px::device {

// The desktop clipboard. Needs SDL's video subsystem running; without it, setting logs a warning and reading
// gives nothing.
class SdlClipboard final : public Clipboard {
public:
    void SetText(std::string_view text) override;
    std::string Text() const override;
};

}  // namespace px::device
