// fontconfig's configuration loaded ahead (FontconfigPreload): once the preload is done, lookups
// use the configuration it loaded, even when the files named change afterwards. A program of its
// own, because fontconfig reads its configuration once per process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/ui/font_lookup.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FontconfigPreload, TheFirstLookupFindsTheConfigurationLoaded) {
    { const engine::ui::FontconfigPreload preload; }  // waits for its thread
    // A configuration without fonts: a lookup that read the configuration only now would find none.
    test_support::TempFolder folder;
    const auto config = folder.path / "no-fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                             "<fontconfig></fontconfig>\n";
    ASSERT_EQ(setenv("FONTCONFIG_FILE", config.c_str(), 1), 0);

    const auto found = engine::ui::findFontFile("DejaVu Sans");
    ASSERT_TRUE(found.has_value()) << "the lookup read the configuration itself";
    EXPECT_TRUE(std::filesystem::exists(found->path));
    unsetenv("FONTCONFIG_FILE");
}

}  // namespace
