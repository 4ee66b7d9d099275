#include "engine/audio/subtitle_label.h"

#include "engine/audio/subtitles.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/label.h"

namespace engine::audio {

void SubtitleLabel::update() {
    if (auto* label = sceneObject().getComponent<ui::Label>()) {
        label->text = Subtitles::of(engine()).current(engine().clock().unscaledTime());
    }
}

}  // namespace engine::audio
