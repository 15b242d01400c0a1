#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/device/haptics.h"

namespace px::haptics {

// One preset pattern of the haptics device, for events to play; the device ignores it while switched off.
class HapticPatternReactiveAsset {
public:
    struct Settings {
        std::string pattern;
        std::shared_ptr<device::Haptics> haptics;
    };

    explicit HapticPatternReactiveAsset(Settings settings) : settings_(std::move(settings)) {}

    const std::string& Pattern() const { return settings_.pattern; }
    void Play() const {
        if (settings_.haptics) settings_.haptics->Play(settings_.pattern);
    }

private:
    Settings settings_;
};

}  // namespace px::haptics
