#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "game/presentation/battle/battle_assets.h"
#include "game/presentation/battle/floating_text.h"
#include "game/presentation/battle/target_rim.h"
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
    // Called with the anomaly's id on a tap, in place of triggering it on the controller.
    void SetTapHandler(std::function<void(uint64_t)> handler) { tapHandler_ = std::move(handler); }

protected:
    void Update() override;
    void OnDisabled() override { click_.Dispose(); }

private:
    void OnClick();

    Settings settings_;
    std::optional<anomalies::Weakspot> weakspot_;
    rx::Subscription click_;
    std::function<void(uint64_t)> tapHandler_;
};

// Places the fixed set of markers over the active anomalies and tells what they earn. An anomaly gets a marker
// when it appears at least `markerSpacing` from every marked one, so that markers never hide one another or the
// crystal (a hundred drones keep some 4,000 anomalies alive at once): spaced so, the anomalies marked at once are
// few, and a set of markers for that many never runs out. Should it, the anomaly goes unmarked and one warning is
// logged per delivery of the controller. A freed marker goes back to the pool.
//
// What an anomaly earns shows on the crystal's rim above it: at once for one the player tapped; of those that go
// off by themselves, the largest of each interval.
class WeakspotsCollectionPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<anomalies::IWeakspotController>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<FloatingTextCollectionPresenter> floatingTextPresenter;
        std::string floatingTextPrefix;
        std::vector<scene::Ref<WeakspotPresenter>> weakspotPresenters;
        SoundSlot triggeredSound;
        // World units; 0 marks every anomaly while markers last.
        float markerSpacing = 0;
        TargetRim rim;
        // In game seconds.
        float minTimeBetweenTexts = 0.5f;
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
    bool NearAMarked(Vec2 position) const;
    void OnTapped(uint64_t id);
    void OnTriggered(const anomalies::WeakspotTriggeredPresentationData& data);
    void Show(const anomalies::WeakspotTriggeredPresentationData& data, FloatingTextWeight weight);
    tasks::Task<> ShowLargest();

    Settings settings_;
    std::vector<scene::Ref<WeakspotPresenter>> pool_;
    // By anomaly id.
    std::map<uint64_t, scene::Ref<WeakspotPresenter>> active_;
    std::weak_ptr<anomalies::IWeakspotController> controller_;
    bool hasWarnedNoPresenters_ = false;
    bool playerTapping_ = false;
    // The largest that went off by itself since the last number, while numbers wait out their interval.
    std::optional<anomalies::WeakspotTriggeredPresentationData> largest_;
    bool showingLargest_ = false;
};

}  // namespace px::presentation::battle
