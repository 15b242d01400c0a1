#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/presentation/battle/battle_assets.h"
#include "game/presentation/battle/floating_text.h"
#include "game/presentation/battle/world_anchor.h"

namespace px::presentation::battle {

// A tappable marker over one anomaly; a tap triggers it. A marker without an anomaly waits far away, out of reach.
// The marker's node holds its button and the world anchor that keeps it over the anomaly.
class WeakspotPresenter final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<Slot<anomalies::IWeakspotController>> weakspotController;
        scene::Ref<ui::Button> button;
        scene::Ref<WorldAnchor> anchor;
        // The art that pulses at 1 Hz while the marker shows an anomaly.
        scene::Ref<scene::Node> pulse;
    };
    static constexpr Vec2 PooledPosition{10000, 10000};

    explicit WeakspotPresenter(Settings settings) : settings_(std::move(settings)) {}

    void Show(const anomalies::Weakspot& weakspot);
    void Park();
    const std::optional<anomalies::Weakspot>& Current() const { return weakspot_; }

protected:
    void Update() override;
    void OnDisabled() override { click_.Dispose(); }

private:
    void OnClick();

    Settings settings_;
    std::optional<anomalies::Weakspot> weakspot_;
    rx::Subscription click_;
};

// Places the fixed set of markers over the active anomalies, one to each while markers are free; an anomaly that
// finds none goes unmarked, with one warning per delivery of the controller. A freed marker goes back to the pool.
// What an anomaly earns, tapped or not, rises from where it was.
class WeakspotsCollectionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<anomalies::IWeakspotController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<FloatingTextCollectionPresenter> floatingTextPresenter;
        std::string floatingTextPrefix;
        std::vector<scene::Ref<WeakspotPresenter>> weakspotPresenters;
        SoundSlot triggeredSound;
    };

    explicit WeakspotsCollectionPresenter(Settings settings);

    int FreeCount() const { return static_cast<int>(pool_.size()); }
    int ActiveCount() const { return static_cast<int>(active_.size()); }

protected:
    void OnModelChanged(const std::shared_ptr<anomalies::IWeakspotController>& weakspots) override;
    void OnModelChangedToNull() override;

private:
    void ParkAll();
    void Mark(WeakspotPresenter& marker, const anomalies::Weakspot& weakspot);
    void OnWeakspotAdded(const anomalies::Weakspot& weakspot);
    void OnWeakspotRemoved(const anomalies::Weakspot& weakspot);
    void OnWeakspotTriggered(const anomalies::WeakspotTriggeredPresentationData& data);

    Settings settings_;
    std::vector<scene::Ref<WeakspotPresenter>> pool_;
    // By anomaly id.
    std::map<uint64_t, scene::Ref<WeakspotPresenter>> active_;
    bool hasWarnedNoPresenters_ = false;
};

}  // namespace px::presentation::battle
