#include "engine/audio/subtitle_label.h"

#include "engine/audio/subtitles.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine::audio {

void SubtitleLabel::update() {
    if (!m_subtitles) {
        m_subtitles = &Subtitles::of(engine());
        m_label = sceneObject().getComponent<ui::Label>();
        m_backdrop = sceneObject().getComponent<ui::Image>();
    }
    const double now = engine().clock().unscaledTime();
    // The label still shows the current line: the same line, not yet run out, or none at all.
    if (m_written && m_revision == m_subtitles->revision() && (!m_lineUp || now < m_subtitles->until())) {
        if (!m_lineUp) sleepUntil(m_subtitles->changed());  // nothing to do until a line goes up
        return;
    }
    const std::string line = m_subtitles->current(now);
    if (m_label) m_label->text = line;
    // A backdrop behind the words shows only while there are words.
    if (m_backdrop) m_backdrop->setEnabled(!line.empty());
    m_written = true;
    m_revision = m_subtitles->revision();
    m_lineUp = !line.empty();
}

}  // namespace engine::audio
