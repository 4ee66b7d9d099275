// label_text.h: writing a localized text into the label of a scene object.
// Depends on: engine/core, engine/ui/label.h.
#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace frontend {

// Sets the text of `object`'s label to the text of `key` in the current language. A missing object
// or label is a fault of the scene: it is logged and skipped.
void setLabelKey(engine::SceneObject* object, std::string_view key, std::string_view fieldName);

}  // namespace frontend
