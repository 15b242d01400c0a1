/*
 * Steps particle systems through a world and checks how many particles live, where they are and
 * what is drawn for them. Particles come from a steady rate, from bursts at set times in a cycle,
 * or from Emit, and leave when their lifetime is over. Tests that need exact counts or positions
 * set the rate or speed to zero and give lifetimes equal bounds, which takes chance out of the
 * result.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/world/world_fixture.h"

namespace px::testing {
namespace {

using particles::ParticleSystem;

class ParticleSystemTest : public ::testing::Test, public WorldFixture {
protected:
    // Each call makes another root of the same name, so tests tell systems apart by the returned
    // reference.
    ParticleSystem& AddSystem(ParticleSystem::Settings settings) {
        return Kept().CreateRoot("Sparks").Add<ParticleSystem>(std::move(settings));
    }
};

TEST_F(ParticleSystemTest, BurstsFireOnceACycleAndParticlesEndWithTheirLifetime) {
    // A rate of 0 leaves the bursts as the only source. The second burst makes 25 + 5 = 30 at half
    // a second; at one second its five are still alive when the new cycle adds 25.
    ParticleSystem& sparks = AddSystem({.duration = 1,
                                        .rate = 0,
                                        .bursts = {{.time = 0, .count = 25}, {.time = 0.5f, .count = 5}},
                                        .lifetime = {0.75f, 0.75f}});
    Step();
    EXPECT_EQ(sparks.ParticleCount(), 25);  // in the frame it starts
    Step({}, TimeSpan::FromSeconds(0.25));
    EXPECT_EQ(sparks.ParticleCount(), 25);
    Step({}, TimeSpan::FromSeconds(0.25));
    EXPECT_EQ(sparks.ParticleCount(), 30);
    Step({}, TimeSpan::FromSeconds(0.25));
    EXPECT_EQ(sparks.ParticleCount(), 5);  // the first burst has lived its 0.75 s
    Step({}, TimeSpan::FromSeconds(0.25));
    EXPECT_EQ(sparks.ParticleCount(), 5 + 25);  // the next cycle has begun
}

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopStopsAfterOneCycleAndDies) {
    ParticleSystem& puff = AddSystem({.loop = false, .duration = 0.5f, .rate = 20, .lifetime = {0.3f, 0.6f}});
    Seconds(0.5);
    // Particles live at least 0.3 seconds, so some remain here even as the emission ends.
    EXPECT_TRUE(puff.IsAlive());
    // The last particle is born by 0.5 and lives at most 0.6 seconds, so all are gone by about
    // 1.1, well before the 1.7 reached here.
    Seconds(1.2);
    EXPECT_FALSE(puff.IsPlaying());
    EXPECT_FALSE(puff.IsAlive());
    EXPECT_EQ(puff.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
    // Burst, rate and Emit each ask for more than the limit allows. With a lifetime of 5 seconds
    // no particle dies during the test to make room.
    ParticleSystem& sparks =
        AddSystem({.rate = 5000, .bursts = {{.count = 400}}, .lifetime = {5, 5}, .maxParticles = 64});
    Seconds(0.5);
    EXPECT_EQ(sparks.ParticleCount(), 64);
    sparks.Emit(10);
    EXPECT_EQ(sparks.ParticleCount(), 64);
    // With true, Stop removes the living particles at once instead of letting them run out their
    // lifetime.
    sparks.Stop(true);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    const auto settings = [](uint64_t seed) {
        return ParticleSystem::Settings{.rate = 30,
                                        .lifetime = {0.5f, 2},
                                        .speed = {1, 4},
                                        .size = {0.1f, 0.3f},
                                        .color = {Color::Hex(0xFF0000), Color::Hex(0x00FFFF)},
                                        .gravity = {0, -3},
                                        .drag = 0.5f,
                                        .seed = seed};
    };
    ParticleSystem& a = AddSystem(settings(7));
    ParticleSystem& b = AddSystem(settings(7));
    ParticleSystem& c = AddSystem(settings(8));
    Seconds(1);
    // About 30 are born in the second, a few of which have died; the lower bound keeps the
    // comparison from passing on an empty set.
    ASSERT_GT(a.ParticleCount(), 20);
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    bool differs = false;
    for (int i = 0; i < a.ParticleCount(); ++i) {
        // Compared exactly, not nearly: the same seed must lead to the same draws in the same
        // order.
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].color, b.Particles()[i].color);
        differs = differs || a.Particles()[i].position != c.Particles()[i].position;
    }
    // Without this, a system that ignored its seed would pass the comparisons above.
    EXPECT_TRUE(differs);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingNodeAndLocalOnesMoveWithIt) {
    // One particle without speed, living far longer than the test, so that only the node's move
    // can shift it.
    const ParticleSystem::Settings still{.rate = 0, .bursts = {{.count = 1}}, .lifetime = {9, 9}, .speed = {0, 0}};
    ParticleSystem& inWorld = AddSystem(still);
    auto local = still;
    local.space = particles::SimulationSpace::Local;
    ParticleSystem& inNode = AddSystem(local);
    // The particles must be born before the nodes move; born afterwards, both would start at the
    // new place and look alike.
    Step();
    Step();
    inWorld.GetNode().SetLocalPosition({3, 0});
    inNode.GetNode().SetLocalPosition({3, 0});
    Step();
    ASSERT_EQ(list.Vertices().size(), 8u);
    const float centreX = 508;
    // Vertices 0 and 2 are opposite corners of a quad, so their mean is its centre. The world
    // system was added first and owns the first four vertices.
    const float first = (list.Vertices()[0].position.x + list.Vertices()[2].position.x) / 2;
    const float second = (list.Vertices()[4].position.x + list.Vertices()[6].position.x) / 2;
    EXPECT_NEAR(first, centreX, 1e-2);
    // One world unit is 220.8 pixels here, so the local particle has moved 3 * 220.8 = 662.4
    // pixels with its node.
    EXPECT_NEAR(second, centreX + 3 * 220.8f, 1e-2);
}

TEST_F(ParticleSystemTest, OverLifeCurvesShapeWhatIsDrawn) {
    AddSystem({.rate = 0,
               .bursts = {{.count = 1}},
               .lifetime = {1, 1},
               .speed = {0, 0},
               .size = {1, 1},
               .sizeOverLife = animation::AnimationCurve::Linear(0, 1, 1, 0),
               .alphaOverLife = animation::AnimationCurve::Linear(0, 1, 1, 0.5f),
               .blend = render::BlendMode::Additive});
    // The particle is born in this step but must not age in it: the width check below allows only
    // 0.01 pixel, less than a frame of shrinking.
    Step();
    Step({}, TimeSpan::FromSeconds(0.25));
    Step({}, TimeSpan::FromSeconds(0.25));  // half its life
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Batches()[0].blend, render::BlendMode::Additive);
    // Halfway, the size curve gives 0.5, a width of 110.4 pixels.
    EXPECT_NEAR(list.Vertices()[1].position.x - list.Vertices()[0].position.x, 0.5f * 220.8f, 1e-2);
    // The alpha curve runs from 1 to 0.5, so halfway it gives 0.75, and 0.75 * 255 = 191.25 is
    // stored as 191.
    EXPECT_EQ(list.Vertices()[0].color.a, 191);
}

}  // namespace
}  // namespace px::testing
