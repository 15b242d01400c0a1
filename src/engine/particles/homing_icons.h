#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/random/random.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "engine/animation/ease.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/world/world_renderer.h"

namespace px::particles {

// Where icons fly: a node's world position plus `point` while the node lives, or the world point `point` when
// no node is given.
struct HomingTarget {
    scene::Ref<scene::Node> node;
    Vec2 point{0, 0};
};

// The end of one icon's flight. `reached` is false when its target node was destroyed on the way. `remaining`
// counts the icons of the same launch still flying.
struct IconArrival {
    int launch = 0;
    int index = 0;
    int remaining = 0;
    bool reached = true;
};

// Icons that burst out from a point, slow down, then home on a target along a curve and end on it. Each icon ends
// exactly once, reported to its launch's handler and then on Arrivals(); a handler may launch more or destroy the
// node. Disabling or destroying the component ends every flight silently.
//
// The burst sends each icon off at a random angle and speed for `burstSeconds`; then it bends toward the target,
// read afresh every step so that a moving target is still met, over a flight time drawn from `flightSeconds`.
// Positions are world units (on a UI canvas, the canvas's). Random numbers come from the seed, or from the
// engine's random source when there is none.
class HomingIcons final : public world::WorldRenderer {
public:
    struct Settings {
        std::string sprite;
        Vec2 iconSize{0.4f, 0.4f};
        Color color = Color::White();
        render::BlendMode blend = render::BlendMode::Alpha;
        FloatRange burstSpeed{2, 5};
        // The spread of the burst's directions in radians, centred on the way to the target: a full turn throws the
        // icons every way, a narrower one keeps them off what lies behind the source.
        float burstArc = 6.2831853f;
        float burstSeconds = 0.3f;
        FloatRange flightSeconds{0.5f, 0.8f};
        // How far the path swings out along the burst direction, as a share of the distance left.
        float bend = 0.4f;
        animation::Ease homingEase = animation::Ease::InQuad;
        // Flights keep going while the game is paused.
        bool unscaledTime = true;
        std::optional<uint64_t> seed;
        int sortingLayer = 0;
        int order = 0;
    };
    using ArrivalHandler = std::function<void(const IconArrival&)>;

    explicit HomingIcons(Settings settings);

    // Sends `count` icons from the world point `from`; returns the launch's number (counting from 1). A count of 0
    // or less launches nothing and reports nothing.
    int Launch(Vec2 from, int count, HomingTarget target, ArrivalHandler onArrival = {});
    rx::Observable<IconArrival> Arrivals() const { return arrivals_.AsObservable(); }
    int InFlight() const { return static_cast<int>(icons_.size()); }
    // The icons' current world positions, in launch order.
    std::vector<Vec2> Positions() const;

    void Step(float deltaTime);
    void Simulate(const app::FrameTime& time) override;
    void Draw(const world::WorldDrawContext& context) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    struct Launched {
        int id = 0;
        HomingTarget target;
        bool followsNode = false;
        int remaining = 0;
        ArrivalHandler onArrival;
        Vec2 lastTarget{0, 0};
    };
    struct Icon {
        std::shared_ptr<Launched> launch;
        int index = 0;
        Vec2 from{0, 0};
        Vec2 direction{1, 0};
        float speed = 0;
        float flightSeconds = 1;
        float age = 0;
        Vec2 position{0, 0};
    };

    // Empty when the target node is gone.
    static std::optional<Vec2> TargetOf(Launched& launch);
    void Place(Icon& icon, Vec2 target) const;

    Settings settings_;
    Random random_;
    bool seeded_;
    std::vector<Icon> icons_;
    std::vector<IconArrival> ended_;
    std::vector<std::shared_ptr<Launched>> endedLaunches_;
    int launches_ = 0;
    rx::Subject<IconArrival> arrivals_;
};

}  // namespace px::particles
