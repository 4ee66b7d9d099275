// Ray casts against terrain-like colliders: a grid of patch meshes of 33 x 33 vertices, as the
// planet makes them, and one cast down onto them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/mesh.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/mesh_collider.h"

namespace {

// Fills the mesh with size x size vertices one unit apart in x and z, their heights a sine between
// -1 and 1.
void makePatch(engine::gfx::Mesh& mesh, int size) {
    std::vector<engine::Vec3> v;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) v.push_back({float(c), std::sin(float(r * c) * 0.01f), float(r)});
    }
    std::vector<int32_t> t;
    for (int r = 0; r + 1 < size; ++r) {
        for (int c = 0; c + 1 < size; ++c) {
            const int i = r * size + c;
            // Splits a cell into two triangles with the same winding. At size 33 the first cell
            // gives 0, 33, 1 and 1, 33, 34.
            t.insert(t.end(), {i, i + size, i + 1, i + 1, i + size, i + size + 1});
        }
    }
    mesh.setVertices(v);
    mesh.setTriangles(t);
}

void BM_RayCastOverPatches(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));  // side x side patches
    engine::Engine engine;
    // The colliders all get the address of this one mesh, so it has to stay in place while they
    // are in use.
    engine::gfx::Mesh patch;
    makePatch(patch, 33);
    engine.scenes().registerScene("terrain", [&](engine::Scene& s) {
        for (int i = 0; i < side * side; ++i) {
            engine::SceneObject& o = s.createObject("Patch");
            const int row = i / side;
            // 33 vertices span 32 units, so a step of 32 puts the patches edge to edge.
            o.transform().setLocalPosition({32.0f * float(i % side), 0, 32.0f * float(row)});
            o.addComponent<engine::physics::MeshCollider>().setMesh(&patch);
        }
    });
    engine.scenes().loadScene("terrain");
    engine.frame(0.02);
    auto& world = engine::physics::CollisionWorld::of(engine);
    float x = 0;
    for (auto _ : state) {
        // Moves each cast on and wraps at the terrain's width; z is half of x, so it stays over
        // the patches too. Starting at height 10 is above the highest point, 1.
        x = std::fmod(x + 7.3f, 32.0f * float(side));
        benchmark::DoNotOptimize(world.rayCast({x, 10, x * 0.5f}, {0, -1, 0}));
    }
}
// 1 patch has 2048 triangles, 8 x 8 patches have 131072.
BENCHMARK(BM_RayCastOverPatches)->Arg(1)->Arg(8);

}  // namespace
