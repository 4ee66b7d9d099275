#include "engine/audio/subtitle_label.h"

#include "engine/audio/subtitles.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine::audio {

void SubtitleLabel::update() {
    const std::string line = Subtitles::of(engine()).current(engine().clock().unscaledTime());
    if (auto* label = sceneObject().getComponent<ui::Label>()) label->text = line;
    // A backdrop behind the words shows only while there are words.
    if (auto* backdrop = sceneObject().getComponent<ui::Image>()) backdrop->setEnabled(!line.empty());
}

}  // namespace engine::audio
