#pragma once

#include <memory>

#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "engine/device/haptics.h"
#include "engine/preferences/preferences.h"

namespace px::haptics {

// The player's switch for haptic feedback.
class IHapticsEnabledController {
public:
    virtual ~IHapticsEnabledController() = default;
    virtual const rx::ReadOnlyProperty<bool>& HapticsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};

// Keeps the switch in the preferences (an int, 1 on, 0 off, on when absent) and mirrors it into the device's
// enabled flag, from Initialize on.
class HapticsEnabledController final : public IHapticsEnabledController, public initializables::IInitializable {
public:
    struct Settings {
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<device::Haptics> haptics;
    };

    // Throws std::invalid_argument without preferences or a device.
    explicit HapticsEnabledController(Settings settings);

    const rx::ReadOnlyProperty<bool>& HapticsEnabled() const override { return hapticsEnabled_; }
    // Stores and saves the choice, then sets the device's flag.
    void SetEnabled(bool isEnabled) override;
    void Initialize() override;

private:
    Settings settings_;
    rx::Property<bool> hapticsEnabled_;
};

using HapticsEnabledControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IHapticsEnabledController>>;

}  // namespace px::haptics
