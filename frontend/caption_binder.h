// caption_binder.h: writes the texts of a scene's captions that no label binding of the game
// covers (slider names, bar names, dialog buttons ...), from their text keys, when it starts.
// Put it on an object created after the scene's label binding, so that it starts after the stored
// language has been applied.
// Depends on: engine/core/component.h, frontend/label_text.h.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace frontend {

class CaptionBinder : public engine::Component {
public:
    // The label of `object` will show the text of `key`.
    void add(engine::SceneObject& object, std::string key) { m_captions.emplace_back(&object, std::move(key)); }
    // Writes every caption again, in the current language (after the player changed it).
    void apply();

protected:
    void start() override { apply(); }

private:
    std::vector<std::pair<engine::SceneObject*, std::string>> m_captions;
};

}  // namespace frontend
