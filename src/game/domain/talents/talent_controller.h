#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"
#include "game/domain/talents/talent_configs.h"

namespace px::talents {

// One talent of the tree, as the pages and other features see it.
class ITalentController {
public:
    virtual ~ITalentController() = default;

    virtual const TalentConfig& Config() const = 0;
    // Only ever changes from false to true.
    virtual const rx::ReadOnlyProperty<bool>& IsUnlocked() const = 0;
    // Marks the talent unlocked (its watchers run now) and then starts its effect. The tree calls it once it has
    // been paid; anyone else unlocks for free. Does nothing for an unlocked talent.
    virtual void OnUnlocked() = 0;
};

// The base of the talent kinds: the unlocked flag and the span in which the effect is active, from Initialize
// (for a talent unlocked already) or OnUnlocked until Dispose.
class TalentController : public ITalentController,
                         public initializables::IInitializable,
                         public dependency_injection::IDisposable {
public:
    TalentController(const TalentController&) = delete;
    TalentController& operator=(const TalentController&) = delete;

    const TalentConfig& Config() const override { return *config_; }
    const rx::ReadOnlyProperty<bool>& IsUnlocked() const override { return isUnlocked_; }
    void OnUnlocked() override;

    // Starts the effect of a talent unlocked already.
    void Initialize() override;
    // Ends the effect; the talent stays unlocked.
    void Dispose() override;

protected:
    TalentController(std::shared_ptr<const TalentConfig> config, bool isUnlocked);

    // Start and end the kind's effect; each is called only after the other (Enable first).
    virtual void Enable() = 0;
    virtual void Disable() = 0;

private:
    void SetEnabled(bool enabled);

    std::shared_ptr<const TalentConfig> config_;
    rx::Property<bool> isUnlocked_;
    bool isEnabled_ = false;
};

// The slot that holds the talent the talent page has selected.
using TalentControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<ITalentController>>;

}  // namespace px::talents
