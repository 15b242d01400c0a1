#pragma once

#include <memory>

#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/ticks/tickable.h"
#include "core/rx/property.h"
#include "engine/math/rect.h"
#include "game/domain/anomalies/weakspot_controller.h"
#include "game/domain/drones/attacker_drone_config.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::drones {

class IAttackerDroneController {
public:
    virtual ~IAttackerDroneController() = default;
    virtual const AttackerDroneConfig& Config() const = 0;
    virtual const rx::ReadOnlyProperty<Vec2>& Position() const = 0;
    // 0 to 1 round the ellipse.
    virtual const rx::ReadOnlyProperty<float>& EllipseProgress() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsInOrbit() const = 0;
    virtual void OnSpawned(Vec2 startPosition) = 0;
};

// The stats a drone reads live.
struct AttackerDroneStats {
    using Property = std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<float>>;
    Property anomalySpawnsPerAttackDuration;
    Property attackDurationSeconds;
    Property attackCooldownSeconds;
};

// One drone: flies from its start to a point of an elliptic orbit round the target, then circles it, alternating
// cooldowns and attack windows that spawn anomalies. A window stays open until its full count is out. Ticks on the
// game-speed-scaled time.
class AttackerDroneController final : public IAttackerDroneController, public ticks::ITickable {
public:
    static constexpr float EllipseScaleFactor = 5.2f;
    static constexpr float MinEllipseWidth = 0.1f;
    static constexpr float EllipseHeightWidthFactor = 0.2f;
    static constexpr float EllipseTiltAngle = 20;

    AttackerDroneController(std::shared_ptr<const AttackerDroneConfig> config,
                            std::shared_ptr<target::IMorvantisController> target,
                            std::shared_ptr<anomalies::IWeakspotController> weakspots, AttackerDroneStats stats);

    const AttackerDroneConfig& Config() const override { return *config_; }
    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position_; }
    const rx::ReadOnlyProperty<float>& EllipseProgress() const override { return ellipseProgress_; }
    const rx::ReadOnlyProperty<bool>& IsInOrbit() const override { return isInOrbit_; }
    void OnSpawned(Vec2 startPosition) override;

    void Tick(float deltaTimeInSeconds) override;

    // The orbit's point at progress p, for the target's current scale.
    Vec2 GetPositionOnEllipse(float progress) const;

private:
    void MoveTo(Vec2 position);
    void TickAttacks(float deltaTimeInSeconds);

    std::shared_ptr<const AttackerDroneConfig> config_;
    std::shared_ptr<target::IMorvantisController> target_;
    std::shared_ptr<anomalies::IWeakspotController> weakspots_;
    AttackerDroneStats stats_;
    rx::Property<Vec2> position_{Vec2(0.0f, 0.0f)};
    rx::Property<float> ellipseProgress_{0.0f};
    rx::Property<bool> isInOrbit_{false};
    Vec2 startPosition_{0.0f, 0.0f};
    float flightProgress_ = 0;
    float attackStateTimerSeconds_ = 0;
    float attackTimerSeconds_ = 0;
    bool canAttack_ = false;
    int attackCount_ = 0;
};

}  // namespace px::drones
