#pragma once

#include <string_view>

namespace px::device {

// Plays named vibration patterns. While disabled, Play does nothing.
class Haptics {
public:
    virtual ~Haptics() = default;

    void Play(std::string_view pattern) {
        if (enabled_) PlayPattern(pattern);
    }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

protected:
    virtual void PlayPattern(std::string_view pattern) = 0;

private:
    bool enabled_ = true;
};

}  // namespace px::device
