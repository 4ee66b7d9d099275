/*
 * When FLoadText runs, finds the label on its own object and uses the label's text as the
 * localization key for the new text.
 */
#include "frontend/self_translating_label.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/label.h"

namespace frontend {

void LoadText::FLoadText() {
    txt = sceneObject().getComponent<engine::ui::Label>();
    if (!txt) {
        engine::logMessage("LoadText on " + sceneObject().name() + ": the object has no label");
        return;
    }
    // The key is overwritten by its translation, so a second run looks up the translated words.
    txt->text = engine().localization().text(txt->text);
}

const engine::ComponentType& LoadText::type() const {
    static const engine::ComponentType t =
        engine::TypeBuilder<LoadText>("LoadText").operation("FLoadText", &LoadText::FLoadText).build();
    return t;
}

}  // namespace frontend
