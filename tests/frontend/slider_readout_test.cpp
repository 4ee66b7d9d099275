// A slider's readout: its words follow the slider, the unit chosen and the language, and come back
// after something else rewrote the label, whatever frame each change happens in; between changes
// it sleeps.
#include "frontend/slider_readout.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace {

// Builds one object with a slider, a label and a readout, then makes changes one at a time and
// expects the right words after a single frame. The changes are rows of a table, applied to the
// same running scene, so each row starts from what the rows before it left behind. After each one
// the readout must also be asleep again, which shows that it woke for the change and settled in
// the same frame.
TEST(SliderReadout, FollowsTheSliderTheUnitTheLanguageAndARewrittenLabel) {
    engine::Engine eng;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Label* label = nullptr;
    frontend::SliderReadout* readout = nullptr;
    eng.scenes().registerScene("panel", [&](engine::Scene& s) {
        engine::SceneObject& o = s.createObject("Pressure");
        slider = &o.addComponent<engine::ui::Slider>();
        label = &o.addComponent<engine::ui::Label>();
        readout = &o.addComponent<frontend::SliderReadout>();
        readout->slider = slider;
        readout->label = label;
        readout->setUnit("UnitPressure");
    });
    eng.scenes().loadScene("panel");
    eng.frame(0.02);
    EXPECT_EQ(label->text, "0 atm");
    // A second frame with no change must leave the words as they are.
    eng.frame(0.02);
    EXPECT_EQ(label->text, "0 atm");

    struct Step {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and get
        // the objects they change as arguments.
        void (*change)(engine::Engine&, engine::ui::Slider&, engine::ui::Label&, frontend::SliderReadout&);
        const char* text;
    };
    const Step steps[] = {
        {"the slider moved", [](auto&, auto& s, auto&, auto&) { s.setValue(0.6f); }, "60 atm"},
        {"nothing changed", [](auto&, auto&, auto&, auto&) {}, "60 atm"},
        {"the label rewritten", [](auto&, auto&, auto& l, auto&) { l.text = "stale"; }, "60 atm"},
        {"another unit", [](auto&, auto&, auto&, auto& r) { r.setUnit("UnitPercent"); }, "60 %"},
        {"another language",
         [](auto& e, auto&, auto&, auto& r) {
             // The row before left the unit at percent, so it is set back here. Unit and language
             // thus change together before one frame, and the slider's 0.6 still reads 60.
             r.setUnit("UnitPressure");
             e.localization().setLanguage("ru");
         },
         "60 атм"},
        {"a step of the slider", [](auto&, auto& s, auto&, auto&) { s.setValue(0.61f); }, "61 атм"},
    };
    for (const Step& step : steps) {
        // Adds the row's description to a failure message, since the checks below are shared by
        // all rows.
        SCOPED_TRACE(step.what);
        step.change(eng, *slider, *label, *readout);
        eng.frame(0.02);
        EXPECT_EQ(label->text, step.text);
        EXPECT_TRUE(readout->asleep()) << "awake with nothing to change";
    }
}

}  // namespace
