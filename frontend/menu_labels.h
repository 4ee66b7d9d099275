// menu_labels.h: the menu's label binding.
// Registered as LoadAllText1.
//
// When it starts (and whenever a button calls SetText) it re-applies the stored language and
// writes the text of each label from its key.
// Depends on: engine/core, engine/ui/label.h.
#pragma once

#include "engine/core/component.h"

namespace frontend {

class LoadAllText1 : public engine::Component {
public:
    engine::SceneObject* Warning = nullptr;
    engine::SceneObject* DangerArea = nullptr;
    engine::SceneObject* NuclearPlant = nullptr;
    engine::SceneObject* Fukushima = nullptr;
    engine::SceneObject* Chernobyl = nullptr;
    engine::SceneObject* Chooselevel = nullptr;
    engine::SceneObject* ChooseSeason = nullptr;

    void SetText();
    const engine::ComponentType& type() const override;

protected:
    void start() override { SetText(); }
};

}  // namespace frontend
