/*
 * Feeds each stored pair to setLabelKey, with the object's name for its log message.
 */
#include "frontend/caption_binder.h"

#include "engine/core/scene_object.h"
#include "frontend/label_text.h"

namespace frontend {

void CaptionBinder::apply() {
    for (const auto& [object, key] : m_captions) frontend::setLabelKey(object, key, object->name());
}

}  // namespace frontend
