// live_objects.h: counts of live graphics objects, for leak tests and statistics.
//
// Every Texture, RenderTarget, Mesh and Material adds one to its counter while it exists
// (copies included), whether or not it has been uploaded to the GPU yet.
// Depends on: nothing.
#pragma once

namespace engine::gfx {

struct LiveObjects {
    int textures = 0;
    int renderTargets = 0;
    int meshes = 0;
    int materials = 0;
};

// The process-wide counts (the engine draws from its one game thread).
LiveObjects& liveObjects();

}  // namespace engine::gfx
