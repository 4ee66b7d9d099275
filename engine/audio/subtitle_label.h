// subtitle_label.h: shows the current subtitle in a label of the scene.
//
// Put it on an object that has a ui::Label; every frame it writes the current subtitle line
// (subtitles.h) into the label, or "" when no voice is speaking. An Image on the same object is a
// backdrop that shows only while a line is up.
// Depends on: engine/core/component.h, engine/ui/label.h, subtitles.h.
#pragma once

#include "engine/core/component.h"

namespace engine::audio {

class SubtitleLabel : public Component {
protected:
    void update() override;
};

}  // namespace engine::audio
