// A machine whose fontconfig knows no font: the interface says so once and draws everything but
// text. A program of its own, because fontconfig reads its configuration once per process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/engine/ui/draw_list_helpers.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

struct NoFontTest : ui_test::UiFixture {};

TEST_F(NoFontTest, FontconfigWithoutFontsIsLoggedOnceAndOnlyTextIsLeftOut) {
    const auto config = std::filesystem::temp_directory_path() / "fission-ui-no-fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                             "<fontconfig></fontconfig>\n";
    ASSERT_EQ(setenv("FONTCONFIG_FILE", config.c_str(), 1), 0);

    engine::LogCapture log;
    element("Title", {}).addComponent<engine::ui::Label>().text = "Reaktor";
    element("Panel", {}).addComponent<engine::ui::Image>();
    EXPECT_EQ(ui_test::quadsOf(ui.draw(*scene, viewport)).size(), 1u);
    EXPECT_EQ(ui_test::quadsOf(ui.draw(*scene, viewport)).size(), 1u);
    EXPECT_FALSE(ui.hasFont());
    EXPECT_EQ(log.count("fontconfig found no font for \"DejaVu Sans\""), 1);
    std::filesystem::remove(config);
}

}  // namespace
