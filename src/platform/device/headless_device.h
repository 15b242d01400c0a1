#pragma once

#include <string>
#include <vector>

#include "engine/device/clipboard.h"
#include "engine/device/haptics.h"
#include "engine/device/link_opener.h"

namespace px::device {

// Device services for a game without a window: they remember what they were asked, so a scripted game can check it.

// Keeps the text in memory.
class HeadlessClipboard final : public Clipboard {
public:
    void SetText(std::string_view text) override { text_ = text; }
    std::string Text() const override { return text_; }

private:
    std::string text_;
};

// Records the links it accepted and opens none.
class HeadlessLinkOpener final : public LinkOpener {
public:
    const std::vector<std::string>& Opened() const { return opened_; }

protected:
    bool Launch(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string> opened_;
};

// Records the patterns played while enabled.
class HeadlessHaptics final : public Haptics {
public:
    const std::vector<std::string>& Played() const { return played_; }

protected:
    void PlayPattern(std::string_view pattern) override { played_.emplace_back(pattern); }

private:
    std::vector<std::string> played_;
};

}  // namespace px::device
