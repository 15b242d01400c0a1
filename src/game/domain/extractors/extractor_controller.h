#pragma once

#include <memory>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/ticks/tickable.h"
#include "core/rx/property.h"
#include "engine/math/rect.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/extractors/extractor_config.h"

namespace px::extractors {

class IExtractorController {
public:
    virtual ~IExtractorController() = default;
    virtual const ExtractorConfig& Config() const = 0;
    virtual const rx::ReadOnlyProperty<Vec2>& Position() const = 0;
    // Draws a new radius, phase and direction.
    virtual void OnSpawned() = 0;
};

// The stats an extractor reads live.
struct ExtractorStats {
    std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<BigDouble>> damage;
    std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<float>> ticksPerSecond;
};

// One extractor: circles the target and fires a pebble each time its orbit time passes a multiple of the firing
// period, at most one a tick. Ticks on the game-speed-scaled time.
class ExtractorController final : public IExtractorController, public ticks::ITickable {
public:
    ExtractorController(std::shared_ptr<const ExtractorConfig> config,
                        std::shared_ptr<attacks::IAttacksController> attacks, ExtractorStats stats);

    const ExtractorConfig& Config() const override { return *config_; }
    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position_; }
    void OnSpawned() override;

    void Tick(float deltaTimeInSeconds) override;

    float OrbitRadius() const { return orbitRadius_; }
    bool IsClockwise() const { return isClockwise_; }

private:
    std::shared_ptr<const ExtractorConfig> config_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    ExtractorStats stats_;
    rx::Property<Vec2> position_{Vec2(0.0f, 0.0f)};
    float orbitRadius_ = 0;
    bool isClockwise_ = true;
    float orbitTimeSeconds_ = 0;
};

}  // namespace px::extractors
