/*
 * Simulates particles that share one emitter and draws each as a turned quad. Step first ages and
 * moves the living ones, then, while playing, walks the emission cycle and hands each stretch of
 * time to EmitDue, which fires bursts and the steady rate through Emit. New particles are
 * therefore not aged by the step that makes them. Stopping ends only emission; what is alive flies
 * on until its lifetime is over or Clear removes it.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/runtime.h"
#include "engine/scene/node.h"

namespace px::particles {
namespace {

// An empty curve leaves the value as it is.
float Factor(const animation::AnimationCurve& curve, float t) {
    return curve.Keys().empty() ? 1.0f : curve.Evaluate(t);
}

}  // namespace

uint64_t SeedFromRuntime() {
    Random* source = CurrentRuntime().random;
    if (!source) return 0;
    // Drawn in a statement of its own, so the order of the two draws is fixed. The 64-bit type
    // gives the shift by 32 room.
    const uint64_t high = source->NextUInt32();
    return (high << 32) | source->NextUInt32();
}

ParticleSystem::ParticleSystem(Settings settings)
    : WorldRenderer(settings.sortingLayer, settings.order),
      settings_(std::move(settings)),
      random_(settings_.seed.value_or(0)),
      seeded_(settings_.seed.has_value()) {
    settings_.maxParticles = std::max(settings_.maxParticles, 0);
    // A cycle of no length would loop without end within one step.
    if (!(settings_.duration >= MinDuration)) settings_.duration = MinDuration;
    // Only the first reservation is capped; a larger limit still holds, and the vector grows
    // toward it.
    particles_.reserve(static_cast<size_t>(std::min(settings_.maxParticles, 4096)));
}

void ParticleSystem::OnCreated() {
    if (!seeded_) Reseed(SeedFromRuntime());
}

void ParticleSystem::Start() {
    if (settings_.playOnStart) Play();
}

// Affects only later draws; living particles keep their values. Called before OnCreated, it also
// stops the runtime's seed from replacing this one.
void ParticleSystem::Reseed(uint64_t seed) {
    random_ = Random(seed);
    seeded_ = true;
}

void ParticleSystem::Play() {
    // Calling Play while playing changes nothing; after a stop, the cycle starts over and its
    // bursts fire again.
    if (!playing_) {
        cycleTime_ = 0;
        rateCarry_ = 0;
        cycleBegun_ = false;
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

// Works whether or not the system is playing. What does not fit under the limit is dropped, not
// held for later.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < settings_.maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Particle particle;
    const float angle = settings_.direction.Sample(random_);
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
    // radius, and the inner half-radius circle holds a quarter of the area. Without it they would
    // crowd the centre.
    const float radius = settings_.radius > 0 ? settings_.radius * std::sqrt(random_.Value01()) : 0;
    const float around = radius > 0 ? random_.Range(0.0f, 6.2831853f) : 0;
    Vec2 position = Vec2(std::cos(around), std::sin(around)) * radius;
    Vec2 velocity = direction * settings_.speed.Sample(random_);
    // In world space the node's transform is applied once, at birth, so moving the node later
    // leaves the particle behind. In local space Draw applies it every frame.
    if (settings_.space == SimulationSpace::World) {
        const glm::mat3 world = GetNode().WorldMatrix();
        position = Vec2(world * glm::vec3(position, 1));
        // Turned with the node but not scaled by it: a growing emitter does not speed its particles up.
        const float turn = std::atan2(world[0][1], world[0][0]);
        // Both parts are computed from the old velocity before it is replaced. A quarter turn
        // takes (2, 0) to (0, 2).
        velocity = {velocity.x * std::cos(turn) - velocity.y * std::sin(turn),
                    velocity.x * std::sin(turn) + velocity.y * std::cos(turn)};
    }
    particle.position = position;
    particle.velocity = velocity;
    // The floor keeps Draw's division of age by lifetime valid.
    particle.lifetime = std::max(settings_.lifetime.Sample(random_), 1e-4f);
    particle.size = settings_.size.Sample(random_);
    // One draw serves the whole colour, so it falls on the blend between the two ends.
    const float mix = random_.Value01();
    particle.color = Color::Lerp(settings_.color.min, settings_.color.max, mix);
    particle.rotation = settings_.rotation.Sample(random_);
    particle.angularVelocity = settings_.angularVelocity.Sample(random_);
    particles_.push_back(particle);
}

void ParticleSystem::EmitDue(float from, float to) {
    // A cycle's first span includes its start, so that bursts at 0 fire the moment it begins.
    const bool fromStart = !cycleBegun_;
    cycleBegun_ = true;
    // Spans exclude their start and include their end, so with steps 0.4 to 0.5 and 0.5 to 0.6 a
    // burst at 0.5 fires once. Step passes no end beyond the duration, so a burst set later than
    // that never fires.
    for (const Burst& burst : settings_.bursts)
        if ((burst.time > from || (fromStart && burst.time >= from)) && burst.time <= to) Emit(burst.count);
    // The fraction is carried over: a rate of 25 with steps of 0.1 gives 2.5, emits 2 and keeps
    // 0.5, then reaches 3 and emits 3. The whole part is taken off even when the limit blocks the
    // particles, so no backlog builds up.
    rateCarry_ += std::max(settings_.rate, 0.0f) * (to - from);
    const auto due = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Step(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0) return;
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity. Without the floor at 0, a long step would
    // turn particles around.
    const float keep = std::max(0.0f, 1 - settings_.drag * deltaTime);
    std::erase_if(particles_, [&](Particle& particle) {
        particle.age += deltaTime;
        if (particle.age >= particle.lifetime) return true;
        // The velocity is updated first, and the position then moves by the new one.
        particle.velocity = (particle.velocity + settings_.gravity * deltaTime) * keep;
        particle.position += particle.velocity * deltaTime;
        particle.rotation += particle.angularVelocity * deltaTime;
        return false;
    });
    if (!playing_) return;

    const float duration = settings_.duration;
    float from = cycleTime_;
    float to = cycleTime_ + deltaTime;
    // One step may cross several cycles. With a duration of 1, a cycle time of 0.9 and a delta of
    // 1.3, the spans are 0.9 to 1, 0 to 1 and 0 to 0.2.
    while (to >= duration) {
        EmitDue(from, duration);
        if (!settings_.loop) {
            playing_ = false;
            cycleTime_ = duration;
            return;
        }
        // Lets bursts at 0 fire again. When a step ends exactly on the boundary, the call after
        // the loop covers 0 to 0 and fires them, and the next step does not repeat them.
        cycleBegun_ = false;
        from = 0;
        to -= duration;
    }
    EmitDue(from, to);
    cycleTime_ = to;
}

void ParticleSystem::Simulate(const app::FrameTime& time) {
    Step(settings_.unscaledTime ? time.unscaledDelta : time.delta);
}

void ParticleSystem::Draw(const world::WorldDrawContext& context) {
    if (particles_.empty()) return;
    glm::mat3 matrix = context.toScreen;
    float pixelsPerUnit = context.pixelsPerUnit;
    if (settings_.space == SimulationSpace::Local) {
        const glm::mat3 world = GetNode().WorldMatrix();
        matrix = matrix * world;
        // The first column's length is the node's scale along x, which sizes the quads in both
        // directions.
        pixelsPerUnit *= glm::length(Vec2(world[0]));
    }
    float largest = settings_.size.max;
    const std::optional<render::SpriteFrame> image = context.FindSprite(settings_.sprite, largest * pixelsPerUnit);
    if (!image) return;
    const Rect& uv = image->region.uv;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.lifetime;
        const float half = particle.size * Factor(settings_.sizeOverLife, t) * pixelsPerUnit / 2;
        // Written this way round so that NaN is skipped along with zero and negative sizes.
        if (!(half > 0)) continue;
        Color color = particle.color;
        if (!settings_.colorOverLife.Keys().empty())
            color = Color::Lerp(color, settings_.endColor, settings_.colorOverLife.Evaluate(t));
        color.a *= Factor(settings_.alphaOverLife, t);
        const Color32 color32 = color.ToColor32();
        if (color32.a == 0) continue;
        const Vec2 centre(matrix * glm::vec3(particle.position, 1));
        // The world turns counter-clockwise with y up; the screen has y down.
        const Vec2 along = Vec2(std::cos(particle.rotation), -std::sin(particle.rotation)) * half;
        // A quarter turn from along. At rotation 0 the corners run top left, top right, bottom
        // right, bottom left on the screen, matching the texture coordinates beside them.
        const Vec2 across(-along.y, along.x);
        const render::Vertex corners[4] = {
            {centre - along - across, color32, {uv.x, uv.y}},
            {centre + along - across, color32, {uv.x + uv.width, uv.y}},
            {centre + along + across, color32, {uv.x + uv.width, uv.y + uv.height}},
            {centre - along + across, color32, {uv.x, uv.y + uv.height}},
        };
        context.list.AddQuad(image->region.texture, settings_.blend, corners);
    }
}

}  // namespace px::particles
