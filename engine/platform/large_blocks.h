// large_blocks.h: how the process's allocator places large blocks.
//
// By default glibc gives a block of 128 KiB or more a mapping of its own only until such a block
// is freed: the threshold then rises to the freed block's size (up to 32 MiB), and later blocks
// below it come from the heap. A program that frees a few large images (the planet's 4 MiB height
// maps) and then keeps many 2 MiB ones (its normal maps) ends up with them in the heap, where the
// holes they leave stay resident after they go. mapLargeBlocksApart() fixes the threshold at
// kLargeBlock: every block of that size or more gets its own mapping and goes back to the system
// as soon as it is freed; smaller ones stay in the heap, where reusing them costs nothing.
// Called once at start, before the first large block. Under an address sanitizer (which brings
// its own allocator) it does nothing.
// Depends on: nothing.
#pragma once

#include <cstddef>

namespace engine::platform {

inline constexpr size_t kLargeBlock = size_t{1} << 20;

// Whether the allocator took the setting.
bool mapLargeBlocksApart();

}  // namespace engine::platform
