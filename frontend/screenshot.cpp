#include "frontend/screenshot.h"

#include <charconv>

#include "engine/platform/screenshot.h"

namespace frontend {

std::string Screenshot::fileName(float counter) {
    char digits[32];
    // The shortest text that reads back as the same float: "7" for 7, "7.5" for 7.5.
    const auto end = std::to_chars(digits, digits + sizeof digits, counter).ptr;
    return "Screenshot" + std::string(digits, end) + ".png";
}

void Screenshot::update() {
    if (!screen) return;
    i = i + 1;
    engine::platform::captureScreenshot(engine(), engine::platform::screenshotPath(fileName(i)));
    screen = false;
}

const engine::ComponentType& Screenshot::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<Screenshot>("Screenshot")
                                               .field("screen", &Screenshot::screen)
                                               .field("i", &Screenshot::i)
                                               .build();
    return t;
}

}  // namespace frontend
