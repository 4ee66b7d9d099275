// Particle systems on the CPU: the live count never passes its bound however fast they are due,
// nothing moves or is born in no time, each lives its lifetime while it grows and fades from its
// start to its end, and a burst is thrown each time the system starts. (That they run on the
// game's clock is tested in the plant scene, tests/scenes/plant_effects_test.cpp.)
#include "engine/gfx/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace {

using engine::gfx::ParticleEmitter;

struct EmitterScene {
    engine::Engine eng;
    engine::Scene scene{eng, "particles"};
    ParticleEmitter& add(const char* name) { return scene.createObject(name).addComponent<ParticleEmitter>(); }
};

TEST(ParticleEmitter, NeverMoreAliveThanItsBound) {
    struct Case {
        float rate;
        int burst, bound;
    };
    for (const Case c : {Case{1000, 0, 50}, Case{5, 500, 40}, Case{0, 0, 10}, Case{30, 10, 0}}) {
        EmitterScene s;
        ParticleEmitter& e = s.add("e");
        e.rate = c.rate;
        e.burst = c.burst;
        e.maxParticles = c.bound;
        e.lifetime = 5;
        e.restart();
        int highest = e.liveCount();
        for (int i = 0; i < 200; ++i) {
            e.advance(0.02f);
            highest = std::max(highest, e.liveCount());
        }
        EXPECT_LE(highest, c.bound) << c.rate << " " << c.burst;
        if (c.rate >= 1000 || c.burst > c.bound) {
            EXPECT_EQ(highest, c.bound);
        }
    }
}

TEST(ParticleEmitter, NothingMovesOrIsBornInNoTime) {
    EmitterScene s;
    ParticleEmitter& e = s.add("smoke");
    e.rate = 20;
    e.maxParticles = 100;
    e.lifetime = 10;
    e.restart();
    for (int i = 0; i < 25; ++i) e.advance(0.02f);
    ASSERT_GT(e.liveCount(), 5);
    const auto before = e.particles();
    for (int i = 0; i < 50; ++i) e.advance(0);
    ASSERT_EQ(e.particles().size(), before.size()) << "none born or lost";
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(e.particles()[i].position, before[i].position);
        EXPECT_EQ(e.particles()[i].age, before[i].age);
    }
}

TEST(ParticleEmitter, EachLivesItsLifetimeGrowingAndFading) {
    EmitterScene s;
    ParticleEmitter& e = s.add("steam");
    e.rate = 0;
    e.burst = 1;
    e.lifetime = 2;
    e.lifetimeJitter = 0;
    e.startSize = 0.5f;
    e.endSize = 2.5f;
    e.startColor = {1, 1, 1, 0.8f};
    e.endColor = {0.5f, 0.5f, 0.5f, 0};
    e.acceleration = {0, -10, 0};
    e.velocity = {0, 0, 0};
    e.velocityJitter = {0, 0, 0};
    e.restart();
    ASSERT_EQ(e.liveCount(), 1);
    const ParticleEmitter::Particle& born = e.particles()[0];
    EXPECT_FLOAT_EQ(e.colorOf(born).a, 0.8f);
    const float bornSize = e.sizeOf(born);
    EXPECT_NEAR(bornSize, 0.5f, 0.5f * 0.25f + 1e-6);
    e.advance(1);
    ASSERT_EQ(e.liveCount(), 1);
    const ParticleEmitter::Particle& half = e.particles()[0];
    EXPECT_FLOAT_EQ(e.colorOf(half).a, 0.4f);
    EXPECT_FLOAT_EQ(e.colorOf(half).r, 0.75f);
    EXPECT_FLOAT_EQ(e.sizeOf(half), bornSize * 3);  // 0.5 -> 1.5 of the same particle's scale
    EXPECT_LT(half.position.y, -5) << "gravity pulls it down";
    e.advance(1.01f);
    EXPECT_EQ(e.liveCount(), 0) << "gone after its lifetime";
    // Shown again, it throws its burst again.
    e.restart();
    EXPECT_EQ(e.liveCount(), 1);
}

}  // namespace
