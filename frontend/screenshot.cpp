#include "frontend/screenshot.h"

#include <charconv>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/localization.h"
#include "engine/core/scene_object.h"
#include "engine/platform/screenshot.h"
#include "engine/ui/label.h"

namespace frontend {

namespace fs = std::filesystem;

std::string Screenshot::fileName(float counter) {
    char digits[32];
    // The shortest text that reads back as the same float: "7" for 7, "7.5" for 7.5.
    const auto end = std::to_chars(digits, digits + sizeof digits, counter).ptr;
    return "Screenshot" + std::string(digits, end) + ".png";
}

void Screenshot::tell(const char* key) {
    if (noticeText) {
        std::string words = engine().localization().text(key);
        if (const size_t at = words.find("{0}"); at != std::string::npos) words.replace(at, 3, m_saving.string());
        noticeText->text = words;
    }
    if (noticeBox) noticeBox->setActive(true);
    m_noticeUntil = engine().clock().unscaledTime() + kNoticeSeconds;
}

void Screenshot::update() {
    const auto* shots = engine().service<engine::platform::ScreenshotService>();
    if (!m_saving.empty() && !(shots && shots->isPending(m_saving))) {
        std::error_code error;
        tell(fs::exists(m_saving, error) ? "ScreenshotSaved" : "ScreenshotNotSaved");
        m_saving.clear();
    }
    if (m_noticeUntil >= 0 && engine().clock().unscaledTime() >= m_noticeUntil) {
        if (noticeBox) noticeBox->setActive(false);
        m_noticeUntil = -1;
    }
    if (!screen) return;
    screen = false;
    // The next number whose picture does not exist yet and is not about to be written.
    fs::path path;
    std::error_code error;
    do {
        i = i + 1;
        path = engine::platform::screenshotPath(fileName(i));
    } while (((fs::exists(path, error) && !error) || (shots && shots->isPending(path))) && i + 1 != i);
    m_saving = path;
    if (!engine::platform::captureScreenshot(engine(), path)) {
        tell("ScreenshotNotSaved");
        m_saving.clear();
    }
}

const engine::ComponentType& Screenshot::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<Screenshot>("Screenshot")
                                               .field("screen", &Screenshot::screen)
                                               .field("i", &Screenshot::i)
                                               .build();
    return t;
}

}  // namespace frontend
