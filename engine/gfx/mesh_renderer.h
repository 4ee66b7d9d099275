// mesh_renderer.h: the components that put a mesh into the 3D view.
//
// MeshFilter holds the mesh an object shows; MeshRenderer draws it with a material, lit by the
// scene's lights, casting and receiving shadows where its switches say. Both refer to objects
// owned elsewhere (a ResourceHolder of the scene, or the planet's nodes).
// Depends on: engine/core/component.h, mesh.h, material.h.
#pragma once

#include "engine/core/component.h"

namespace engine::gfx {

class Mesh;
class Material;

class MeshFilter : public Component {
public:
    Mesh* mesh = nullptr;
};

class MeshRenderer : public Component {
public:
    Material* material = nullptr;
    bool castShadows = true;
    bool receiveShadows = true;
};

}  // namespace engine::gfx
