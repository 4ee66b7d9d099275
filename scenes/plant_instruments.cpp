// plant_instruments.cpp: the four gauges of the instrument panel, each with its dial, needle,
// scale numbers, reading and warning light, and the alarm indicator.
//
// The panel sits on the left of the screen. A needle is a thin bar that turns about its foot at
// the dial's centre; the plant sets its angle every frame. The number at the end of each scale is
// the limit, which the reactor and turbine upgrades raise.
#include <cmath>
#include <iterator>

#include "engine/ui/image.h"
#include "frontend/caption_binder.h"
#include "frontend/plant_labels.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/warning_cues.h"
#include "scenes/plant_parts.h"
#include "scenes/plant_textures.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using game::ReactorParametrsSqript;

struct GaugeLayout {
    const char* name;                              // the gauge's group
    SceneObject* frontend::LoadAllText::*title;    // its caption in the label binding
    const char* titleObject;                       // the caption's object
    SceneObject* ReactorParametrsSqript::*needle;  // needle, reading, limit and light of the plant
    const char* needleObject;
    SceneObject* ReactorParametrsSqript::*reading;
    const char* readingObject;
    SceneObject* ReactorParametrsSqript::*limit;  // null: a fixed limit
    const char* limitObject;
    const char* limitText;
    SceneObject* ReactorParametrsSqript::*light;
    const char* lightObject;
    const char* symbol;   // on the light, so the warning reads without its colour
    const char* unitKey;  // the reading's unit, from the string tables
};

// The reactor's caption object cannot carry its field's name: "ReactorTemp" is the plant's reading.
const GaugeLayout kGauges[] = {
    {"ReactorGauge", &frontend::LoadAllText::ReactorTemp, "ReactorTempTitle",
     &ReactorParametrsSqript::StrelkaTempReactor, "StrelkaTempReactor", &ReactorParametrsSqript::ReactorTemp,
     "ReactorTemp", &ReactorParametrsSqript::ReactorTextMaxTemp, "ReactorTextMaxTemp", "1500",
     &ReactorParametrsSqript::SignalReactor, "SignalReactor", "\u2668", "UnitDegrees"},
    {"GeneratorGauge", &frontend::LoadAllText::GenerTemp, "GenerTemp", &ReactorParametrsSqript::StrelkaTempGenerat,
     "StrelkaTempGenerat", &ReactorParametrsSqript::GeneratorTempText, "GeneratorTempText",
     &ReactorParametrsSqript::TurbineTextMaxPressure, "TurbineTextMaxPressure", "400",
     &ReactorParametrsSqript::SignalGenerator, "SignalGenerator", "\u26A1", "UnitDegrees"},
    {"PressureGauge", &frontend::LoadAllText::ReactorPressure, "ReactorPressure",
     &ReactorParametrsSqript::StrelkaPressure, "StrelkaPressure", &ReactorParametrsSqript::PressureText, "PressureText",
     &ReactorParametrsSqript::ReactorTextMaxPressure, "ReactorTextMaxPressure", "100",
     &ReactorParametrsSqript::SignalPressure, "SignalPressure", "\u25B2", "UnitPressure"},
    {"RadiationGauge", &frontend::LoadAllText::Radiation, "Radiation", &ReactorParametrsSqript::StrelkaRadiation,
     "StrelkaRadiation", &ReactorParametrsSqript::RadiationText, "RadiationText", nullptr, "RadiationMax", "10",
     &ReactorParametrsSqript::SignalRadiation, "SignalRadiation", "\u2622", "UnitRadiation"},
};

constexpr float kDial = 190;         // the dial's diameter
constexpr float kGaugeHeight = 320;  // title, dial, unit, and the generator's state (two lines) under its unit

// A point of the dial at `fraction` of the scale, `radius` of the dial's radius from its centre.
Vec2 onDial(float fraction, float radius) {
    const float a = PlantTextures::needleAngle(fraction) * 3.14159265f / 180;
    return Vec2{-std::sin(a), std::cos(a)} * (radius * kDial * 0.5f);
}

// A lamp: a dark glass that is always there, and the lit one over it, which the plant blinks. Both
// carry the warning's symbol: dim on the glass, dark on the lit lamp.
SceneObject& lamp(PlantParts& p, game::WarningPalette& palette, SceneObject& parent, const char* name, Vec2 pos,
                  float size, Color lit, const char* symbol) {
    SceneObject& glass = image(parent, std::string(name) + "Glass", at({0.5f, 0.5f}, pos, {size, size}),
                               {0.22f, 0.1f, 0.1f, 1}, &p.textures.disc())
                             .sceneObject();
    // The symbol at 60 % of the lamp keeps off the disc's edge also at its smallest size.
    label(glass, std::string(name) + "GlassSymbol", centred({0, 0}, {size, size}), symbol, size * 0.6f,
          {0.62f, 0.6f, 0.6f, 1});
    auto& on = image(parent, name, at({0.5f, 0.5f}, pos, {size, size}), lit, &p.textures.disc());
    const Color glow{lit.r, lit.g, lit.b, 0.55f};
    palette.lights.push_back({&image(on.sceneObject(), std::string(name) + "Glow",
                                     centred({0, 0}, {size * 2.2f, size * 2.2f}), glow, &p.textures.glow()),
                              glow, true});
    label(on.sceneObject(), std::string(name) + "Symbol", centred({0, 0}, {size, size}), symbol, size * 0.6f,
          {0.05f, 0.04f, 0.04f, 1});
    palette.lights.push_back({&on, lit, true});
    on.sceneObject().setActive(false);
    return on.sceneObject();
}

void buildGauge(PlantParts& p, game::WarningPalette& palette, SceneObject& parent, const GaugeLayout& g, Vec2 pos) {
    SceneObject& gauge = element(parent, g.name, at({0, 1}, pos, {205, kGaugeHeight}));
    auto& title = label(gauge, g.titleObject, at({0.5f, 1}, {0, -4}, {200, 46}), "", 22);
    title.sizeGroup = size_groups::kGaugeTitles;
    p.text.*g.title = &title.sceneObject();

    SceneObject& dial = image(gauge, std::string(g.name) + "Dial", at({0.5f, 1}, {0, -54}, {kDial, kDial}),
                              {1, 1, 1, 1}, &p.textures.dial())
                            .sceneObject();
    label(dial, std::string(g.name) + "Zero", centred(onDial(-0.07f, 0.56f), {50, 26}), "0", 18, palette::kTextDim);
    SceneObject& limit = label(dial, g.limitObject, centred(onDial(1.07f, 0.56f) + Vec2{-6, 0}, {70, 26}), g.limitText,
                               18, palette::kTextDim)
                             .sceneObject();
    if (g.limit) p.plant.*g.limit = &limit;

    // The reading low on the face, under the scale's end numbers also with four digits.
    SceneObject& reading =
        label(dial, g.readingObject, centred({0, -58}, {120, 34}), "0", 28, palette::kDigits).sceneObject();
    p.plant.*g.reading = &reading;
    // The unit under the dial, clear of its rim (on the face it met the rim once the text had its
    // smallest size).
    p.captions.add(
        label(gauge, std::string(g.name) + "Unit", at({0.5f, 1}, {0, -246}, {200, 24}), "", 18, palette::kTextDim)
            .sceneObject(),
        g.unitKey);

    SceneObject& needle =
        image(dial, g.needleObject, {{0.5f, 0.5f}, {0, 0}, {7, 78}, {0.5f, 0.08f}}, {0.95f, 0.3f, 0.15f, 1})
            .sceneObject();
    needle.transform().setLocalEulerAngles({0, 0, PlantTextures::needleAngle(0)});
    p.plant.*g.needle = &needle;
    image(dial, std::string(g.name) + "Hub", centred({0, 0}, {20, 20}), {0.8f, 0.8f, 0.82f, 1}, &p.textures.disc());

    p.plant.*g.light = &lamp(p, palette, gauge, g.lightObject, {84, 36}, 36, {1, 0.2f, 0.12f, 1}, g.symbol);
}

void buildAlarm(PlantParts& p, game::WarningPalette& palette) {
    SceneObject& box = panel(topRow(p), "AlarmBox", at({0, 1}, {0, 0}, {230, 70}), palette::kPanel).sceneObject();
    p.captions.add(label(box, "AlarmTitle", at({0, 0.5f}, {14, 0}, {130, 50}), "Alarm", 26, palette::kText,
                         engine::ui::TextAlign::Left)
                       .sceneObject(),
                   "Alarm");
    const Color clear{0.15f, 0.75f, 0.3f, 1}, alarm{1, 0.15f, 0.1f, 1};
    auto& offImage = image(box, "StateOff", at({1, 0.5f}, {-20, 0}, {44, 44}), clear, &p.textures.disc());
    SceneObject& off = offImage.sceneObject();
    label(off, "StateOffSymbol", centred({0, 0}, {44, 44}), "\u2714", 28, {0.03f, 0.05f, 0.04f, 1});
    auto& onImage = image(box, "StateOn", at({1, 0.5f}, {-20, 0}, {44, 44}), alarm, &p.textures.disc());
    SceneObject& on = onImage.sceneObject();
    const Color alarmGlow{1, 0.2f, 0.1f, 0.6f};
    palette.lights.push_back(
        {&image(on, "StateOnGlow", centred({0, 0}, {110, 110}), alarmGlow, &p.textures.glow()), alarmGlow, true});
    label(on, "StateOnSymbol", centred({0, 0}, {44, 44}), "\u26A0", 30, {0.05f, 0.02f, 0.02f, 1});
    palette.lights.push_back({&offImage, clear, false});
    palette.lights.push_back({&onImage, alarm, true});
    on.setActive(false);
    p.plant.StateOff = &off;
    p.plant.StateOn = &on;
}

}  // namespace

void buildGauges(PlantParts& p) {
    SceneObject& board = panel(p.hud, "GaugeBoard", at({0, 1}, {8, -96}, {440, 2 * kGaugeHeight + 22})).sceneObject();
    auto& palette = board.addComponent<game::WarningPalette>();
    for (size_t i = 0; i < std::size(kGauges); ++i) {
        const size_t rowIndex = i / 2;
        const float column = static_cast<float>(i % 2), row = static_cast<float>(rowIndex);
        buildGauge(p, palette, board, kGauges[i], {12 + 212 * column, -8 - (kGaugeHeight + 6) * row});
    }
    buildAlarm(p, palette);

    // The generator's state in words, under its unit.
    SceneObject& generator = *p.scene.find("GeneratorGauge");
    auto& words = label(generator, "GeneratorState", at({0.5f, 0}, {0, 2}, {204, 48}), "", 18, palette::kText);
    auto& state = generator.addComponent<game::GeneratorStateText>();
    state.plant = &p.plant;
    state.words = &words.sceneObject();
}

}  // namespace scenes
