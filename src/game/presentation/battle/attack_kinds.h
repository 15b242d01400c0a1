#pragma once

#include <memory>

#include "common/reactive_assets/reactive_asset.h"
#include "engine/animation/animation_curve.h"
#include "engine/math/rect.h"
#include "engine/scene/ref.h"
#include "engine/world/trail_renderer.h"
#include "game/domain/ships/attack_building.h"
#include "game/presentation/battle/attack_presenter.h"

namespace px::presentation::battle {

// The straight line from (0, 0) to (1, 1): progress as it is.
animation::AnimationCurve StraightEasing();

// An asteroid thrown from the drill in an arc of random height, at a random size.
class AsteroidDrillAttackPresenter final : public AttackPresenter {
public:
    struct Settings {
        Vec2 arcHeightRange{0.5f, 2.5f};
        // Scaled per throw; its node may also spin.
        scene::Ref<scene::Node> scaleTarget;
        Vec2 scaleRange{0.8f, 1.2f};
        // Radians a second of the scale target's spin.
        float spin = 3;
    };
    explicit AsteroidDrillAttackPresenter(Settings settings) : settings_(std::move(settings)) {}

    static Vec2 GetPosition(Vec2 start, float t, float arcHeight);

protected:
    void OnAttackAdded(const FlightPlan& plan) override;
    void UpdateAttack(const FlightPlan& plan, float t) override;

private:
    Settings settings_;
    float arcHeight_ = 0;
};

// A rod dropped by the kinetic striker: it keeps its source's x and falls to the height of the target's centre.
class KineticStrikerAttackPresenter final : public AttackPresenter {
public:
    struct Settings {
        bool alignRotation = false;
        animation::AnimationCurve easing = StraightEasing();
    };
    explicit KineticStrikerAttackPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnAttackAdded(const FlightPlan& plan) override;
    void UpdateAttack(const FlightPlan& plan, float t) override;

private:
    Vec2 Path(Vec2 source, float u) const;

    Settings settings_;
};

// A pebble's split: from where it split to its new point of the target.
class PebbleSplitAttackPresenter final : public AttackPresenter {
public:
    struct Settings {
        bool alignRotation = true;
    };
    explicit PebbleSplitAttackPresenter(Settings settings) : settings_(settings) {}

protected:
    void OnAttackAdded(const FlightPlan& plan) override { hitPosition_ = plan.targetPosition; }
    void UpdateAttack(const FlightPlan& plan, float t) override;

private:
    Settings settings_;
    Vec2 hitPosition_{0, 0};
};

// A rocket: leaves its hub straight up, bends over a quadratic curve onto its hit point, nose first.
class RocketAttackPresenter final : public AttackPresenter {
public:
    struct Settings {
        animation::AnimationCurve curve = StraightEasing();
        Vec2 initialStraightUpPointOffset{0, 1};
    };
    explicit RocketAttackPresenter(Settings settings) : settings_(std::move(settings)) {}

    static Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, float x);

protected:
    void OnAttackAdded(const FlightPlan& plan) override { hitPosition_ = plan.targetPosition; }
    void UpdateAttack(const FlightPlan& plan, float t) override;

private:
    Settings settings_;
    Vec2 hitPosition_{0, 0};
};

// A spot of light: flies from a start point to one of the nine mirrors beside the solar mirror ship, then is
// reflected onto the target, leaving a trail. Positions are in the local space of the view's parent.
class SolarMirrorAttackPresenter final : public AttackPresenter {
public:
    struct Settings {
        scene::Ref<scene::Node> moveTarget;
        scene::Ref<world::TrailRenderer> trailRenderer;
        std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<ships::IAttackBuilding>>>
            solarMirrorBuilding;
        bool randomizeHitPosition = false;
        Vec2 hitPositionRandomizationRange{0, 0};
        // Degrees; the start lies at this angle plus 90 from the mirror, as far from it as the hit point.
        float startPositionAngle = 0;
    };
    explicit SolarMirrorAttackPresenter(Settings settings) : settings_(std::move(settings)) {}

    Vec2 LocalHitPosition() const { return localHitPosition_; }
    Vec2 LocalMirrorPosition() const { return localMirrorPosition_; }
    Vec2 LocalStartPosition() const { return localStartPosition_; }
    int MirrorIndex() const { return mirrorIndex_; }

protected:
    void OnAttackAdded(const FlightPlan& plan) override;
    void UpdateAttack(const FlightPlan& plan, float t) override;
    void OnHit() override;

private:
    Vec2 ToParent(Vec2 world) const;

    Settings settings_;
    Vec2 localHitPosition_{0, 0};
    Vec2 localMirrorPosition_{0, 0};
    Vec2 localStartPosition_{0, 0};
    int mirrorIndex_ = 0;
};

// A shot on a straight line from its source to the target's rim, toward the middle of the way to its
// (optionally scattered) hit point.
class StraightLineAttackPresenter final : public AttackPresenter {
public:
    struct Settings {
        bool alignRotation = false;
        animation::AnimationCurve easing = StraightEasing();
        bool randomizeHitPosition = false;
        Vec2 hitPositionRandomizationRange{0, 0};
    };
    explicit StraightLineAttackPresenter(Settings settings) : settings_(std::move(settings)) {}

    Vec2 HitPosition() const { return hitPosition_; }

protected:
    void OnAttackAdded(const FlightPlan& plan) override;
    void UpdateAttack(const FlightPlan& plan, float t) override;

private:
    Vec2 Path(Vec2 source, float u) const;

    Settings settings_;
    Vec2 hitPosition_{0, 0};
};

}  // namespace px::presentation::battle
