// lookup_textures.h: the two small textures that the GPU noise shaders look their hashes up in.
//
// The permutation-gradient texture (256 x 256) holds, at column x and row y, the hash
// h = P[(x + P[y]) mod 256] in alpha and the gradient G[h mod 16] in red, green and blue, each
// component -1, 0 or +1 stored as the byte 0, 64 or 128. The simplex texture (64 x 1) holds the
// traversal table of four-dimensional simplex noise: for each ordering of the coordinates, the
// rank of each axis, stored times 64 (bytes 0, 64, 128, 192). Both are built on the CPU with
// bilinear filtering and repeat wrapping, anisotropy 0, no mip maps, and scheduled for upload.
// The renderer's shared resources own what these return.
// Depends on: permutation.h, engine/gfx/texture.h.
#pragma once

#include <memory>

#include "engine/gfx/texture.h"

namespace planet {

std::unique_ptr<engine::gfx::Texture> InitPermTexture();
std::unique_ptr<engine::gfx::Texture> InitSimplexTexture();

}  // namespace planet
