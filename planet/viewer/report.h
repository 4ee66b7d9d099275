// report.h: what `fission planet` writes about the planet: a statistics line per frame
// and the final frame's patches as a Wavefront OBJ file.
//
// Statistics (one JSON object per line): {"frame", "leaves", "highest_level" (deepest leaf),
// "splits", "rejoins", "patches_generated" (of that frame), "patch_cost" (what the frame's patch
// work cost, heights drawn ahead included: CPlanet::FrameCounts), "live": {"render_targets",
// "meshes", "materials"} (graphics objects alive in the whole process after the frame), "ms" (the
// frame's wall time)}.
// OBJ: every leaf patch in the planet's frame, faces in tree order (top, bottom, left, right,
// front, back; children 0 to 3): an "o" line with the patch's scene-object name, its P x P
// vertices in the patch's order (row by row from the node's top edge, 9 significant digits; where
// the patch shader draws them from the last frame's camera, morphing included), then
// its triangles from its current index list, in list order (indices counted from 1 over the file).
// Depends on: planet/terrain (CPlanet, CQuadtree), engine/gfx/live_objects.h.
#pragma once

#include <ostream>
#include <string>

namespace planet {
class CPlanet;
}

namespace planet::viewer {

std::string frameStatistics(int frame, const planet::CPlanet& planet, double milliseconds);
void writeObj(std::ostream& out, const planet::CPlanet& planet);

}  // namespace planet::viewer
