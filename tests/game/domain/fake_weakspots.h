/*
 * Replaces the weakspot controller in battle tests with plain lists and a counter. Adding at a
 * position puts an entry into the observable list and notes the position, while adding without one
 * is only counted. Triggering does nothing, so a test that needs the event sends it through
 * `triggered`.
 */
#pragma once

#include <vector>

#include "game/domain/anomalies/weakspot_controller.h"

namespace px::battle_testing {

// Anomalies that only record what is asked of them; a test fills ActiveWeakspots through AddWeakspot(position).
class FakeWeakspots final : public anomalies::IWeakspotController {
public:
    const rx::ReactiveList<anomalies::Weakspot>& ActiveWeakspots() const override { return active; }
    rx::Observable<anomalies::WeakspotTriggeredPresentationData> OnWeakspotTriggered() const override {
        return triggered.AsObservable();
    }
    void TriggerWeakspot(uint64_t) override {}
    void AddWeakspot() override { ++randomAdds; }
    void AddWeakspot(Vec2 position) override {
        // The counter is raised before use, so ids start at 1.
        active.Add({++lastId, position});
        added.push_back(position);
    }

    rx::ReactiveList<anomalies::Weakspot> active;
    rx::Subject<anomalies::WeakspotTriggeredPresentationData> triggered;
    int randomAdds = 0;
    uint64_t lastId = 0;
    std::vector<Vec2> added;
};

}  // namespace px::battle_testing
