/*
 * Rewrites the menu's texts in one pass, language first and labels after. A field left null is
 * logged by setLabelKey and skipped, so the remaining labels still get their text.
 */
#include "frontend/menu_labels.h"

#include "engine/core/engine.h"
#include "frontend/label_text.h"
#include "frontend/stored_language.h"

namespace frontend {

void LoadAllText1::SetText() {
    // Must come before the labels: setLabelKey reads the text in the language current at that
    // moment and keeps no link to it.
    applyStoredLanguage(engine());
    setLabelKey(Warning, "Warning", "Warning");
    setLabelKey(DangerArea, "DangerArea", "DangerArea");
    setLabelKey(NuclearPlant, "NuclearPlant", "NuclearPlant");
    setLabelKey(Fukushima, "Fukushima", "Fukushima");
    setLabelKey(Chernobyl, "Chernobyl", "Chernobyl");
    // The second argument is the text key and the third the field's name for the log; here they
    // differ in case, so they are not interchangeable.
    setLabelKey(Chooselevel, "ChooseLevel", "Chooselevel");
    setLabelKey(ChooseSeason, "ChooseSeason", "ChooseSeason");
}

const engine::ComponentType& LoadAllText1::type() const {
    // Built on the first call and shared by all instances afterwards.
    static const engine::ComponentType t = engine::TypeBuilder<LoadAllText1>("LoadAllText1")
                                               .field("Warning", &LoadAllText1::Warning)
                                               .field("DangerArea", &LoadAllText1::DangerArea)
                                               .field("NuclearPlant", &LoadAllText1::NuclearPlant)
                                               .field("Fukushima", &LoadAllText1::Fukushima)
                                               .field("Chernobyl", &LoadAllText1::Chernobyl)
                                               .field("Chooselevel", &LoadAllText1::Chooselevel)
                                               .field("ChooseSeason", &LoadAllText1::ChooseSeason)
                                               .operation("SetText", &LoadAllText1::SetText)
                                               .build();
    return t;
}

}  // namespace frontend
