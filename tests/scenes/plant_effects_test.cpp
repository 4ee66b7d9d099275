// The plant's effects as particle systems: every effect the plant shows is made of them, their
// bounds add up to a fixed ceiling, they run on the game's clock (standing still while the game
// is paused, going on when it resumes), and a system shown again starts afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/particle_emitter.h"
#include "tests/game/plant/plant_fixture.h"

namespace {

using engine::gfx::ParticleEmitter;
using plant_test::PlantScene;

std::vector<ParticleEmitter*> emittersUnder(engine::SceneObject& root) {
    std::vector<ParticleEmitter*> found;
    if (auto* e = root.getComponent<ParticleEmitter>()) found.push_back(e);
    for (engine::Transform* child : root.transform().children()) {
        for (ParticleEmitter* e : emittersUnder(child->sceneObject())) found.push_back(e);
    }
    return found;
}

TEST(PlantEffects, EveryEffectIsParticlesWithinAFixedCeiling) {
    PlantScene s;
    int ceiling = 0;
    for (const char* effect : {"ParKlapan", "SteamAway", "ExplosionObject", "FireObj", "FireFightWater",
                               "GeneratorExplosion", "QuakeDust"}) {
        const auto systems = emittersUnder(s.object(effect));
        EXPECT_FALSE(systems.empty()) << effect;
        for (const ParticleEmitter* e : systems) {
            EXPECT_GT(e->maxParticles, 0) << effect;
            ceiling += e->maxParticles;
        }
    }
    EXPECT_LE(ceiling, 1000);
    // The explosion throws a flash that adds light, and debris and smoke drawn over the scene.
    const auto blast = emittersUnder(s.object("ExplosionObject"));
    ASSERT_EQ(blast.size(), 3u);
    EXPECT_EQ(blast[0]->blend, engine::gfx::ParticleBlend::Additive);
    EXPECT_EQ(blast[1]->blend, engine::gfx::ParticleBlend::Alpha);
    EXPECT_EQ(blast[2]->blend, engine::gfx::ParticleBlend::Alpha);
}

TEST(PlantEffects, TheyRunOnGameTimeAndStopWhileThePlantIsPaused) {
    PlantScene s;
    s.object("FireObj").setActive(true);
    s.object("SteamAway").setActive(true);
    s.run(1);
    const auto systems = emittersUnder(s.object("FireObj"));
    ASSERT_FALSE(systems.empty());
    const ParticleEmitter& flames = *systems[0];
    ASSERT_GT(flames.liveCount(), 10);
    EXPECT_LE(flames.liveCount(), flames.maxParticles);
    const auto before = flames.particles();
    s.plant().SetPause();
    s.run(2);
    ASSERT_EQ(flames.particles().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(flames.particles()[i].position, before[i].position) << i;
    }
    s.plant().SetUnPause();
    s.run(0.2);
    EXPECT_NE(flames.particles().front().position, before.front().position);
    // Long burning never passes the bound.
    s.run(20);
    EXPECT_LE(flames.liveCount(), flames.maxParticles);
    // Shown again, a burst starts afresh.
    s.object("GeneratorExplosion").setActive(true);
    const ParticleEmitter& flash = *emittersUnder(s.object("GeneratorExplosion"))[0];
    EXPECT_EQ(flash.liveCount(), flash.burst);
    s.run(2);
    EXPECT_EQ(flash.liveCount(), 0) << "the flash is over";
    s.object("GeneratorExplosion").setActive(false);
    s.object("GeneratorExplosion").setActive(true);
    EXPECT_EQ(flash.liveCount(), flash.burst);
}

}  // namespace
