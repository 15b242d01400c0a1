/*
 * Replaces the controllers that the battle views observe with ones a test moves by hand. A test
 * puts one into a slot of the assets, then changes its public properties, lists and subjects; the
 * views see those same members through the interface's const getters. Nothing here advances by
 * itself, so what a view shows follows from what the test pushed. The getters return references to
 * members, so a fake has to stay alive for as long as a view reads from it.
 */
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/flying_icons/flying_icons_consumer.h"
#include "core/rx/subject.h"
#include "game/presentation/battle/battle_assets.h"

// Stand-ins for the battle's controllers that the views are tested against.
namespace px::presentation::battle::testing {

// Anomalies that go off when triggered: the trigger event first, then the removal, as the game's do.
class TriggeringWeakspots final : public anomalies::IWeakspotController {
public:
    const rx::ReactiveList<anomalies::Weakspot>& ActiveWeakspots() const override { return active; }
    rx::Observable<anomalies::WeakspotTriggeredPresentationData> OnWeakspotTriggered() const override {
        return triggered.AsObservable();
    }
    // Records the id before searching, so a call that ends in the throw is still in triggeredIds.
    // The event goes out while the anomaly is still listed, and only then is it removed.
    // Subscribers must not change the list during OnNext, because the same index is used again for
    // RemoveAt. Returning straight after the removal keeps the loop from running on over shifted
    // indices.
    void TriggerWeakspot(uint64_t id) override {
        triggeredIds.push_back(id);
        for (size_t i = 0; i < active.Count(); ++i) {
            if (active.At(i).id != id) continue;
            triggered.OnNext({.position = active.At(i).position, .shardAmountEarned = BigDouble(amount)});
            active.RemoveAt(i);
            return;
        }
        // Reached for an id that was never added or has already gone off, so triggering one
        // anomaly twice is an error here, not a silent no-op.
        throw std::logic_error("not active");
    }
    void AddWeakspot() override {}
    // The counter is raised before use, so ids run 1, 2, 3 in the order of adding; tests match an
    // id to its position by that.
    void AddWeakspot(Vec2 position) override { active.Add({++lastId, position}); }

    rx::ReactiveList<anomalies::Weakspot> active;
    rx::Subject<anomalies::WeakspotTriggeredPresentationData> triggered;
    std::vector<uint64_t> triggeredIds;
    uint64_t lastId = 0;
    // Read at the moment of triggering, so a test can change it between two anomalies to tell
    // their texts apart.
    double amount = 9;
};

class FakeDrone final : public drones::IAttackerDroneController {
public:
    const drones::AttackerDroneConfig& Config() const override { return config; }
    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position; }
    const rx::ReadOnlyProperty<float>& EllipseProgress() const override { return progress; }
    const rx::ReadOnlyProperty<bool>& IsInOrbit() const override { return inOrbit; }
    void OnSpawned(Vec2) override {}

    drones::AttackerDroneConfig config{.attackerSprite = "drone"};
    rx::Property<Vec2> position{Vec2{0, 0}};
    rx::Property<float> progress{0.0f};
    rx::Property<bool> inOrbit{false};
};

class FakeDrones final : public drones::IAttackerDroneCollectionController {
public:
    const rx::ReactiveList<std::shared_ptr<drones::IAttackerDroneController>>& AllAttackers() const override {
        return all;
    }
    rx::ReactiveList<std::shared_ptr<drones::IAttackerDroneController>> all;
};

class FakeExtractor final : public extractors::IExtractorController {
public:
    const extractors::ExtractorConfig& Config() const override { return config; }
    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position; }
    void OnSpawned() override {}
    extractors::ExtractorConfig config{.attackerSprite = "extractor"};
    rx::Property<Vec2> position{Vec2{3, 4}};
};

class FakeExtractors final : public extractors::IExtractorCollectionController {
public:
    const rx::ReactiveList<std::shared_ptr<extractors::IExtractorController>>& AllAttackers() const override {
        return all;
    }
    rx::ReactiveList<std::shared_ptr<extractors::IExtractorController>> all;
};

class FakeLevels final : public levels::ILevelController {
public:
    // Empty, so a view under test gets its rewards from CurrentLevelConfig, which a test fills
    // through `config`.
    std::span<const levels::LevelConfig> LevelConfigs() const override { return {}; }
    rx::Observable<rx::Unit> OnLevelStarted() const override { return started.AsObservable(); }
    rx::Observable<rx::Unit> OnLevelCompleted() const override { return completed.AsObservable(); }
    const rx::ReadOnlyProperty<int>& CurrentLevel() const override { return level; }
    const rx::ReadOnlyProperty<levels::LevelConfig>& CurrentLevelConfig() const override { return config; }
    // Only emits the event: the level number and the config stay as they are and no start follows,
    // so two calls in a row reward the same config twice.
    void CompleteLevel() override { completed.OnNext(); }

    rx::Subject<> started;
    rx::Subject<> completed;
    rx::Property<int> level{1};
    rx::Property<levels::LevelConfig> config{levels::LevelConfig{}};
};

class RecordingConsumer final : public flying_icons::IFlyingIconsConsumer {
public:
    using IFlyingIconsConsumer::Show;
    // Keeps source and amount in call order and ignores the icon. The using declaration above is
    // needed because this override would otherwise hide the base's other Show overloads.
    void Show(Vec2 source, int32_t amount, const flying_icons::FlyingIcon&) override {
        bursts.emplace_back(source, amount);
    }
    std::vector<std::pair<Vec2, int32_t>> bursts;
};

struct FakePebbles final : attack_types::IPebbleAttackTypeController {
    rx::Observable<Vec2> OnPebbleSplit() const override { return splits.AsObservable(); }
    // A test pushes the world point of a split here, not a pixel.
    rx::Subject<Vec2> splits;
};

}  // namespace px::presentation::battle::testing
