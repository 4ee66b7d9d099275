// subtitle_label.h: shows the current subtitle in a label of the scene.
//
// Put it on an object that has a ui::Label; it keeps the label showing the current subtitle line
// (subtitles.h), or "" when no voice is speaking. An Image on the same object is a backdrop that
// shows only while a line is up. The label is written when the line changes (a new line, one
// taken down, one that ran out), not every frame: while no line is up the component sleeps until
// the subtitles change.
// Depends on: engine/core/component.h, engine/ui/label.h, engine/ui/image.h, subtitles.h.
#pragma once

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class Image;
}  // namespace engine::ui

namespace engine::audio {

class Subtitles;

class SubtitleLabel : public Component {
protected:
    void update() override;

private:
    Subtitles* m_subtitles = nullptr;  // looked up at the first update, with the two below
    ui::Label* m_label = nullptr;
    ui::Image* m_backdrop = nullptr;
    bool m_written = false;  // the label shows the line of m_revision
    unsigned m_revision = 0;
    bool m_lineUp = false;  // and that line was not empty
};

}  // namespace engine::audio
