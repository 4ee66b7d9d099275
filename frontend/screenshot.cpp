/*
 * Carries a screenshot from request to notice over several frames. update() first reports a
 * finished picture, then hides an expired notice, and only then starts a new capture; m_saving and
 * m_noticeUntil hold the progress between frames.
 */
#include "frontend/screenshot.h"

#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/localization.h"
#include "engine/core/scene_object.h"
#include "engine/platform/picture_numbering.h"
#include "engine/platform/screenshot.h"
#include "engine/ui/label.h"

namespace frontend {

namespace fs = std::filesystem;

std::string Screenshot::fileName(float counter) { return engine::platform::pictureFileName("Screenshot", counter); }

void Screenshot::tell(const char* key) {
    if (noticeText) {
        std::string words = engine().localization().text(key);
        // Puts the picture's path in place of the first "{0}", so m_saving must still be set when
        // tell() runs.
        if (const size_t at = words.find("{0}"); at != std::string::npos) words.replace(at, 3, m_saving.string());
        noticeText->text = words;
    }
    if (noticeBox) noticeBox->setActive(true);
    m_noticeUntil = engine().clock().unscaledTime() + kNoticeSeconds;
}

void Screenshot::update() {
    const auto* shots = engine().service<engine::platform::ScreenshotService>();
    // Once the service no longer lists the picture as pending, the file's existence decides the
    // notice; an error while checking counts as not saved.
    if (!m_saving.empty() && !(shots && shots->isPending(m_saving))) {
        std::error_code error;
        tell(fs::exists(m_saving, error) ? "ScreenshotSaved" : "ScreenshotNotSaved");
        m_saving.clear();
    }
    if (m_noticeUntil >= 0 && engine().clock().unscaledTime() >= m_noticeUntil) {
        if (noticeBox) noticeBox->setActive(false);
        m_noticeUntil = -1;
    }
    if (!screen) {
        // A pending picture and a visible notice are both polled here, so sleeping earlier would
        // leave them unfinished.
        if (m_saving.empty() && m_noticeUntil < 0) sleep();  // until the next request
        return;
    }
    screen = false;
    const engine::platform::FreePicture next =
        engine::platform::freePicture(engine::platform::screenshotFolder(), "Screenshot", i, shots);
    i = next.number;
    m_saving = next.path;
    if (!engine::platform::captureScreenshot(engine(), m_saving)) {
        tell("ScreenshotNotSaved");
        // Cleared so that the next frame does not report the same failure again.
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
