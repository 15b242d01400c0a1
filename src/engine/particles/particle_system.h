#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/random/random.h"
#include "engine/animation/animation_curve.h"
#include "engine/render/color.h"
#include "engine/world/world_renderer.h"

namespace px::particles {

// Uniform between two values, both included.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Sample(Random& random) const { return min == max ? min : random.Range(min, max); }
};
struct ColorRange {
    Color min = Color::White();
    Color max = Color::White();
};

// A seed drawn from the engine's random source through the runtime; 0 when none is installed.
uint64_t SeedFromRuntime();

// Particles this many seconds into each cycle of the system.
struct Burst {
    float time = 0;
    int count = 0;
};

enum class SimulationSpace : uint8_t {
    // Particles stay where they were emitted while the node moves on.
    World,
    // Particles move with the node.
    Local,
};

// One particle; positions are in the simulation space, angles in radians.
struct Particle {
    Vec2 position{0, 0};
    Vec2 velocity{0, 0};
    float rotation = 0;
    float angularVelocity = 0;
    float size = 1;
    Color color = Color::White();
    float age = 0;
    float lifetime = 1;
};

// Emits, moves and draws particles. A cycle lasts `duration` seconds; while playing it emits `rate` particles a
// second and each burst once a cycle (a burst at 0 fires in the step that begins the cycle), and when it does not loop
// it stops emitting after one cycle (the particles left live on). Each particle starts at the node (or on a circle of
// `radius` about it) moving away at an angle of the `direction` range, with sizes, colours and rotations drawn from
// their ranges; then gravity pulls it, drag slows it, and the over-life curves (over age ÷ lifetime; an empty curve is
// 1) scale its size and alpha and blend its colour toward `endColor`. Past `maxParticles` new ones are not emitted.
//
// The same seed and steps give the same particles; without a seed one is drawn from the engine's random source
// when the component is created. Steps run at the Particles stage (see World); Simulate may also be called
// directly. Drawn in the world pass, or on a UI canvas that calls Draw.
class ParticleSystem final : public world::WorldRenderer {
public:
    // Shorter cycles are lengthened to this.
    static constexpr float MinDuration = 1e-3f;

    struct Settings {
        std::string sprite;
        bool playOnStart = true;
        bool loop = true;
        float duration = 5;
        float rate = 10;
        std::vector<Burst> bursts;
        FloatRange lifetime{1, 1};
        FloatRange speed{1, 1};
        // Radians from the node's x axis (in its space).
        FloatRange direction{0, 6.2831853f};
        float radius = 0;
        FloatRange size{0.1f, 0.1f};
        ColorRange color;
        FloatRange rotation{0, 0};
        FloatRange angularVelocity{0, 0};
        Vec2 gravity{0, 0};
        // The share of its speed a particle loses a second.
        float drag = 0;
        animation::AnimationCurve sizeOverLife;
        animation::AnimationCurve alphaOverLife;
        // 0 keeps the start colour, 1 is endColor.
        animation::AnimationCurve colorOverLife;
        Color endColor = Color::White();
        render::BlendMode blend = render::BlendMode::Alpha;
        SimulationSpace space = SimulationSpace::World;
        int maxParticles = 1000;
        bool unscaledTime = false;
        std::optional<uint64_t> seed;
        int sortingLayer = 0;
        int order = 0;
    };

    explicit ParticleSystem(Settings settings);

    // Starts a cycle from its beginning; goes on when already playing.
    void Play();
    // Stops emitting; with clear the particles alive go too.
    void Stop(bool clear = false);
    void Clear();
    // Emits this many at once (up to the cap), whether playing or not.
    void Emit(int count);
    // Restarts the random sequence, e.g. to replay an effect exactly.
    void Reseed(uint64_t seed);

    bool IsPlaying() const { return playing_; }
    // Playing or with particles alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }
    float CycleTime() const { return cycleTime_; }
    const Settings& GetSettings() const { return settings_; }

    // One step of `deltaTime` seconds: ages and moves the particles, ends the old, then emits.
    void Step(float deltaTime);
    void Simulate(const app::FrameTime& time) override;
    void Draw(const world::WorldDrawContext& context) override;

protected:
    void OnCreated() override;
    void Start() override;

private:
    void EmitOne();
    void EmitDue(float from, float to);

    Settings settings_;
    Random random_;
    std::vector<Particle> particles_;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool cycleBegun_ = false;
    bool seeded_ = false;
};

}  // namespace px::particles
