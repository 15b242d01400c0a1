#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/flying_icons/flying_icons_consumer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/property.h"
#include "core/tasks/task.h"
#include "engine/math/rect.h"
#include "engine/particles/homing_icons.h"
#include "engine/scene/ref.h"

namespace px::flying_icons {

// The start size of an icon whose larger side is `baseSize`, keeping the sprite's width over height.
Vec2 IconSizeFor(float aspect, float baseSize);

// Flies bursts of icons from where a reward came from to its own node (usually an item's counter) and counts the
// worth still on the way, so that the counter can show the owned amount less what has not yet arrived. A burst
// flies at most maxParticleCountPerBurst icons, spread over the emission time, each worth an equal share.
//
// While the controller is its model it registers under `key` (none for an empty key: a multi presenter drives it
// then). When the model goes, the bursts end and the outstanding amount is 0.
class FlyingIconsPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IFlyingIconsController>>,
      public IFlyingIconsConsumer {
public:
    struct Settings {
        ModelSettings model;
        std::string key;
        int32_t maxParticleCountPerBurst = 50;
        FlyingIcon defaultIcon;
        // The look and flight of the icons; its sprite is each burst's and its larger icon side the base size.
        particles::HomingIcons::Settings icons;
        // The time a burst's icons are spread over, at the target frame rate.
        float emissionSeconds = 0.5f;
        int32_t targetFrameRate = 60;
        // Takes a burst's source into the icons' space; none when they fly in the source's own space.
        std::function<Vec2(Vec2 source)> projectSource;
    };

    explicit FlyingIconsPresenter(Settings settings);

    using IFlyingIconsConsumer::Show;
    void Show(Vec2 source, int32_t amount, const FlyingIcon& icon) override;

    // The worth of every icon not yet arrived; exactly 0 whenever none is on the way.
    const rx::ReadOnlyProperty<float>& TotalOutstandingAmount() const { return totalOutstandingAmount_; }
    // The worth of one icon of the last burst.
    float AmountPerParticle() const { return amountPerParticle_; }
    // The icon emitters made so far, one for each sprite and size shown.
    std::vector<particles::HomingIcons*> Emitters() const;

protected:
    void OnModelChanged(const std::shared_ptr<IFlyingIconsController>& controller) override;
    void OnModelChangedToNull() override;

private:
    // One burst's worth, taken off as its icons end; its last icon takes whatever is left.
    struct Burst {
        double amount = 0;
        int32_t count = 0;
        int32_t ended = 0;
        double Outstanding() const { return amount * (count - ended) / count; }
    };

    particles::HomingIcons& EmitterFor(const FlyingIcon& icon);
    tasks::Task<> Emit(scene::Ref<particles::HomingIcons> emitter, Vec2 from, int32_t frames, int32_t count,
                       std::shared_ptr<Burst> burst);
    void Launch(particles::HomingIcons& emitter, Vec2 from, int32_t count, const std::shared_ptr<Burst>& burst);
    void OnIconEnded(const std::shared_ptr<Burst>& burst);
    void UpdateOutstanding();

    Settings settings_;
    float baseScale_;
    float amountPerParticle_ = 1;
    rx::Property<float> totalOutstandingAmount_{0.0f};
    std::vector<std::shared_ptr<Burst>> bursts_;
    std::map<std::pair<std::string, float>, scene::Ref<particles::HomingIcons>> emitters_;
    std::shared_ptr<IFlyingIconsController> lastModel_;
};

}  // namespace px::flying_icons
