#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/crafting_rarities/random_equipment_crafting_item_handler.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/time_provider/time_provider.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/rx/property.h"
#include "core/tasks/scheduler.h"
#include "engine/app/clock.h"
#include "game/domain/space_exploration/space_exploration_mission_controller.h"

namespace px::space_exploration::testing_support {

// A device clock and a frame loop stepped by hand, moving together as they do while the game runs.
struct ExplorationRuntime {
    // Runs frames of one second until `seconds` have passed on both clocks.
    void Run(double seconds) {
        for (double left = seconds; left > 0; left -= 1) {
            const double step = left < 1 ? left : 1;
            clock.Advance(TimeSpan::FromSeconds(step));
            Frame(static_cast<float>(step));
        }
    }
    // The game closed for a while: only the wall clock moves.
    void Away(double seconds) { clock.SetUtcNow(clock.UtcNow() + TimeSpan::FromSeconds(seconds)); }
    void Frame(float dt = 0) {
        scheduler.BeginFrame(
            {.frameCount = ++frames, .deltaTime = dt, .unscaledDeltaTime = dt, .realTime = clock.RealTime()});
        scheduler.RunPoint(tasks::FramePoint::Update);
    }
    DateTimeOffset Now() const { return timeProvider->GetNowUtc(); }

    app::SimulatedClock clock;
    std::shared_ptr<time_provider::TimeProvider> timeProvider = std::make_shared<time_provider::TimeProvider>(clock);
    tasks::Scheduler scheduler;
    // As the engine's, which stats draw from when modifiers share a priority.
    Random random{1};
    RuntimeScope scope{{.scheduler = &scheduler, .random = &random}};
    int64_t frames = 0;
};

inline std::shared_ptr<SpaceExplorationMissionConfig> MissionConfig(
    int32_t position, double seconds, int32_t heroXp = 0, inventory::SerializableInventoryItemCollection rewards = {}) {
    return std::make_shared<SpaceExplorationMissionConfig>(SpaceExplorationMissionConfig{
        .positionIndex = position,
        .displayName = "Mission",
        .missionDuration = BigDouble(seconds),
        .completionRewards = std::move(rewards),
        .heroXpReward = heroXp,
    });
}

// Turns every "random-crafting-item" unit into one "equipment-crafting-item-3".
class FixedCraftingItemHandler final : public crafting_rarities::IRandomEquipmentCraftingItemHandler {
public:
    std::vector<inventory::InventoryItem> Resolve(std::span<const inventory::InventoryItem> items) override {
        std::vector<inventory::InventoryItem> resolved;
        for (const inventory::InventoryItem& item : items) {
            if (item.Id() != "random-crafting-item") {
                resolved.push_back(item);
                continue;
            }
            for (int32_t i = 0; i < item.AsStack<int32_t>()->Amount(); ++i) {
                resolved.emplace_back(inventory::StackableInventoryItem<int32_t>("equipment-crafting-item-3", 1));
            }
        }
        return resolved;
    }
};

}  // namespace px::space_exploration::testing_support
