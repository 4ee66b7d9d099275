// large_blocks.cpp: the fixed large-block threshold, through glibc's mallopt.
#include "engine/platform/large_blocks.h"

#include <malloc.h>

namespace engine::platform {

bool mapLargeBlocksApart() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    // Setting the threshold also turns off its rise on free.
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlock)) == 1;
#endif
}

}  // namespace engine::platform
