// Particle systems on the CPU: the live count never passes its bound however fast they are due,
// nothing moves or is born in no time, each lives its lifetime while it grows and fades from its
// start to its end, and a burst is thrown each time the system starts; a system sleeps while game
// time stands still and moves again in the very frames that one awake all along would. (That they
// run on the game's clock is tested in the plant scene, tests/scenes/plant_effects_test.cpp.)
#include "engine/gfx/particle_emitter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// The system as it was before it could sleep: advanced by every frame's game time.
class NeverSleeps : public ParticleEmitter {
protected:
    void update() override { advance(engine().clock().deltaTime()); }
};

// Sets the time scale in its own update, in the frames its plan names.
class ScaleSetter : public engine::Component {
public:
    std::function<void(int64_t frame, engine::GameClock&)> plan;

protected:
    void update() override { plan(engine().clock().frameCount(), engine().clock()); }
};

std::vector<uint32_t> bitsOf(const ParticleEmitter& e) {
    std::vector<uint32_t> bits;
    for (const ParticleEmitter::Particle& p : e.particles()) {
        for (const float f : {p.position.x, p.position.y, p.position.z, p.velocity.x, p.age, p.lifetime})
            bits.push_back(std::bit_cast<uint32_t>(f));
    }
    return bits;
}

TEST(ParticleEmitter, SleepsWhileGameTimeStandsStillAndMovesAgainInTheSameFrames) {
    // Pauses and restarts between frames, from a component updated before the systems and from
    // one updated after them, and a scale set to what it already is.
    struct Case {
        const char* name;
        std::function<void(int64_t, engine::GameClock&)> before, after, between;
    };
    auto at = [](const std::vector<std::pair<int64_t, float>>& steps) {
        return [steps](int64_t frame, engine::GameClock& clock) {
            for (const auto& [when, scale] : steps) {
                if (frame == when) clock.setTimeScale(scale);
            }
        };
    };
    auto none = [](int64_t, engine::GameClock&) {};
    const Case cases[] = {
        {"between frames", none, none, at({{20, 0}, {45, 1}, {60, 0}, {61, 0.5f}})},
        {"from one updated before", at({{20, 0}, {45, 1}, {60, 0}, {61, 2}}), none, none},
        {"from one updated after", none, at({{20, 0}, {45, 1}, {60, 0}, {61, 1}}), none},
        {"set to the scale it has", at({{20, 0}, {30, 0}, {45, 1}}), at({{25, 0}, {50, 1}}), none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine eng;
        ParticleEmitter* sleeper = nullptr;
        ParticleEmitter* reference = nullptr;
        eng.scenes().registerScene("s", [&](engine::Scene& s) {
            s.createObject("before").addComponent<ScaleSetter>().plan = c.before;
            for (ParticleEmitter** e : {&sleeper, &reference}) {
                engine::SceneObject& o = s.createObject("smoke");
                *e = e == &sleeper ? &o.addComponent<ParticleEmitter>() : &o.addComponent<NeverSleeps>();
                (*e)->rate = 30;
                (*e)->burst = 5;
                (*e)->lifetime = 0.6f;
                (*e)->acceleration = {0, 1, 0};
                (*e)->drag = 0.5f;
            }
            s.createObject("after").addComponent<ScaleSetter>().plan = c.after;
        });
        eng.scenes().loadScene("s");
        bool slept = false;
        for (int64_t frame = 0; frame < 120; ++frame) {
            c.between(eng.clock().frameCount(), eng.clock());
            eng.frame(0.02);
            slept |= sleeper->asleep();
            ASSERT_EQ(bitsOf(*sleeper), bitsOf(*reference)) << "frame " << frame;
            if (eng.clock().timeScale() > 0) {
                EXPECT_FALSE(sleeper->asleep()) << "frame " << frame;
            }
        }
        EXPECT_TRUE(slept);
        EXPECT_GT(sleeper->liveCount(), 5) << "it came back to life after the pauses";
    }
}

}  // namespace
