// The large-block threshold: once set, a large block keeps a mapping of its own even after a
// larger one was freed (glibc's default would have raised the threshold past it), and a small
// block still comes from the heap. Read through mallinfo2's count of mapped blocks.
#include "engine/platform/large_blocks.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace {

// Called through a volatile pointer so that the compiler keeps every allocation and free.
void* (*volatile allocate)(size_t) = std::malloc;
void (*volatile release)(void*) = std::free;

size_t mappedBlocks() { return mallinfo2().hblks; }

TEST(LargeBlocks, ALargeBlockIsMappedApartAfterALargerOneWasFreedAndASmallOneIsNot) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer brings its own allocator";
#else
    ASSERT_TRUE(engine::platform::mapLargeBlocksApart());
    // By default freeing this would raise the threshold to its size.
    void* larger = allocate(8 * engine::platform::kLargeBlock);
    ASSERT_NE(larger, nullptr);
    std::memset(larger, 1, 4096);
    release(larger);

    struct Case {
        size_t bytes;
        bool mappedApart;
    };
    const Case cases[] = {
        {2 * engine::platform::kLargeBlock, true},
        {engine::platform::kLargeBlock, true},
        {engine::platform::kLargeBlock / 16, false},
    };
    for (const Case& c : cases) {
        const size_t before = mappedBlocks();
        void* block = allocate(c.bytes);
        ASSERT_NE(block, nullptr);
        std::memset(block, 2, c.bytes);
        EXPECT_EQ(mappedBlocks(), before + (c.mappedApart ? 1 : 0)) << c.bytes << " bytes";
        release(block);
        EXPECT_EQ(mappedBlocks(), before) << c.bytes << " bytes, freed";
    }
#endif
}

}  // namespace
