/*
 * Looks up the text through the object's own scene and engine, so callers need not pass either.
 */
#include "frontend/label_text.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"

namespace frontend {

void setLabelKey(engine::SceneObject* object, std::string_view key, std::string_view fieldName) {
    engine::ui::Label* label = object ? object->getComponent<engine::ui::Label>() : nullptr;
    if (!label) {
        // fieldName appears only in this message, which tells a null object from one that lacks a
        // label.
        engine::logMessage("label binding: field " + std::string(fieldName) +
                           (object ? " names an object without a label" : " names no object"));
        return;
    }
    label->text = object->scene().engine().localization().text(key);
}

}  // namespace frontend
