// report.cpp: walking the leaves for the statistics and the OBJ file.
#include "planet/viewer/report.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/scene_object.h"
#include "engine/gfx/live_objects.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace planet::viewer {

namespace {

void forEachLeaf(const planet::CPlanet& planet, const std::function<void(const planet::CQuadtree&)>& visit) {
    // Held in a std::function so that the lambda can call itself by name. It visits depth first,
    // children in array order, which fixes the order of the patches in the OBJ file.
    std::function<void(const planet::CQuadtree&)> walk = [&](const planet::CQuadtree& node) {
        if (!node.m_HasChildren) {
            visit(node);
            return;
        }
        for (const auto& child : node.m_Children) walk(*child);
    };
    for (const auto& root : planet.Quadtrees()) walk(*root);
}

}  // namespace

std::string frameStatistics(int frame, const planet::CPlanet& planet, double milliseconds) {
    int leaves = 0, highest = 0;
    forEachLeaf(planet, [&](const planet::CQuadtree& leaf) {
        ++leaves;
        highest = std::max(highest, static_cast<int>(leaf.m_SplitLevel));
    });
    const engine::gfx::LiveObjects& live = engine::gfx::liveObjects();
    // ordered_json writes the members in the order they are added here, whereas plain json would
    // sort them by name. dump() without an indent keeps the object on one line and adds no line
    // break at its end.
    nlohmann::ordered_json line;
    line["frame"] = frame;
    line["leaves"] = leaves;
    line["highest_level"] = highest;
    line["splits"] = planet.m_FrameCounts.splits;
    line["rejoins"] = planet.m_FrameCounts.rejoins;
    line["patches_generated"] = planet.m_FrameCounts.patches;
    line["patch_cost"] = planet.m_FrameCounts.cost;
    line["live"] = {{"render_targets", live.renderTargets}, {"meshes", live.meshes}, {"materials", live.materials}};
    line["ms"] = milliseconds;
    return line.dump();
}

void writeObj(std::ostream& out, const planet::CPlanet& planet) {
    size_t first = 1;  // OBJ counts vertices from 1 over the whole file
    // Nine significant digits bring a float back exactly. A number such as -1.23456789e-38 takes
    // 15 characters, so a line needs about 51 with its terminator and fits.
    char text[96];
    forEachLeaf(planet, [&](const planet::CQuadtree& leaf) {
        // A leaf without a mesh or scene object writes nothing and leaves `first` alone, so the
        // numbering of later patches still matches the vertices written.
        if (!leaf.m_Mesh || !leaf.m_GameObj) return;
        out << "o " << leaf.m_GameObj->name() << '\n';
        for (const engine::Vec3& v : leaf.DrawnVertices(planet.FrameCamPos())) {
            std::snprintf(text, sizeof text, "v %.9g %.9g %.9g\n", static_cast<double>(v.x), static_cast<double>(v.y),
                          static_cast<double>(v.z));
            out << text;
        }
        const std::vector<int32_t>& triangles = leaf.m_Mesh->triangles();
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            out << "f " << first + static_cast<size_t>(triangles[i]) << ' '
                << first + static_cast<size_t>(triangles[i + 1]) << ' ' << first + static_cast<size_t>(triangles[i + 2])
                << '\n';
        }
        // The mesh's indices start at 0 in each patch, so the next patch is shifted by this one's
        // vertex count: after 25 vertices, `first` goes from 1 to 26. DrawnVertices must return
        // exactly as many points as `vertices` holds, or all later faces point at wrong vertices.
        first += leaf.vertices.size();
    });
}

}  // namespace planet::viewer
