// Instruments of the plant through the real scene: numeric labels, the reactor's heat colour,
// blinking warning lights, the alarm's hysteresis, the spoken warnings and the music.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/audio/audio_source.h"
#include "game/plant/scene_refs.h"
#include "tests/game/plant/plant_fixture.h"

namespace {

using plant_test::PlantScene;

// Pausing matters because the tests write readings and then call a single operation; a timer
// firing in between could move the readings.
struct InstrumentTest : ::testing::Test {
    PlantScene s;
    game::ReactorParametrsSqript& p = s.plant();
    void SetUp() override { s.pause(); }
};

TEST_F(InstrumentTest, LabelsShowTheWholePartTruncatedTowardZero) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case c : {Case{99.9f, "99"}, Case{-0.01f, "0"}, Case{-5.7f, "-5"}, Case{1212.99f, "1212"}, Case{0, "0"},
                         Case{123456792, "123456792"}}) {
        SCOPED_TRACE(c.text);
        // One value goes into all six readings, and TextShow runs without a simulation step, so
        // the labels show exactly this number. The last case, 123456792, is a whole number a float
        // holds exactly, so all its digits can be compared.
        p.TempReactor = p.Power = p.Money = p.TempGenerat = p.Pressure = p.Radiation = c.value;
        p.TextShow();
        for (const char* label :
             {"ReactorTemp", "PowerText", "MoneyText", "GeneratorTempText", "PressureText", "RadiationText"}) {
            EXPECT_EQ(s.text(label), c.text) << label;
        }
    }
}

// A readout whose whole part stays is not written again, but one that something else rewrote is
// put right at the next showing, and a new whole part shows at once.
// The digits are written without printf where the whole part fits 64 bits; they must be the ones
// printf gives, on both sides of that bound and for values no integer holds.
TEST(IntegerText, GivesPrintfsDigitsOfTheWholePartForEveryMagnitude) {
    // The 64-bit signed bound is about 9.22e18, so 9.01e18 lies below it and 9.3e18 above. The
    // largest floats have 39 digits, which with a sign and the terminator fit the buffer of 64.
    for (const float v :
         {0.0f, -0.0f, -0.99f, 7.5f, -7.5f, 16777216.0f, 1e10f, -1e10f, 8.99e18f, -8.99e18f, 9.01e18f, -9.01e18f,
          9.3e18f, 1e30f, -3.4e38f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        char expected[64];
        // Truncating first leaves printf nothing to round. Adding 0.0 turns negative zero into
        // zero: -0.99 truncates to -0, which would otherwise print as "-0".
        std::snprintf(expected, sizeof expected, "%.0f", static_cast<double>(std::trunc(v)) + 0.0);
        EXPECT_EQ(game::integerText(v), expected) << v;
    }
}

TEST_F(InstrumentTest, ALabelIsWrittenAgainWhenItsNumberOrItsTextChanged) {
    // A reference to the label's own text, so each check reads what is on the label now, and the
    // test can overwrite it as other code might.
    auto& money = s.object("MoneyText").getComponent<engine::ui::Label>()->text;
    p.Money = 41.2f;
    p.TextShow();
    EXPECT_EQ(money, "41");
    p.Money = 41.9f;
    p.TextShow();
    EXPECT_EQ(money, "41");
    // The number still has the whole part 41, so a readout that remembered only its last number
    // would leave this text standing; the label's current text has to be compared too.
    money = "changed elsewhere";
    p.TextShow();
    EXPECT_EQ(money, "41");
    p.Money = 42;
    p.TextShow();
    EXPECT_EQ(money, "42");
}

// The excess k is the share of the limit minus 0.4, and green and blue are 1 - k. For 1050 of 1500
// that is 0.7 - 0.4 = 0.3, giving 0.7; at the full limit it gives 0.4. Exactly 40 % (600 of 1500)
// adds no red. The upgraded reactor starts from a red of 0.75 instead of 1.
TEST_F(InstrumentTest, ReactorReddensAboveFortyPercentOfItsLimit) {
    struct Case {
        float reactor;
        bool upgraded;
        engine::Color colour;
    };
    for (const Case c :
         {Case{600, false, {1, 1, 1, 1}}, Case{1500, false, {1, 0.4f, 0.4f, 1}}, Case{1050, false, {1, 0.7f, 0.7f, 1}},
          Case{2500, true, {0.75f, 0.4f, 0.4f, 1}}, Case{900, true, {0.75f, 1, 1, 1}}}) {
        SCOPED_TRACE("TempReactor " + std::to_string(c.reactor));
        p.ReactorNewlogic = c.upgraded;
        p.MaxReactorTemp = c.upgraded ? 2500 : 1500;
        // The step moves the reactor a little before colouring it; set its state so that it lands here.
        p.TempFuel = c.reactor;
        p.TempReactor = c.reactor;
        p.ParametrsShow();
        // Worked out from the temperature after the step, not from the case's figure, because the
        // step may have moved it slightly. The colour is checked against the case's round numbers,
        // hence the tolerance there.
        const float k = p.TempReactor > 0.4f * p.MaxReactorTemp ? p.TempReactor / p.MaxReactorTemp - 0.4f : 0.0f;
        EXPECT_FLOAT_EQ(p.kcolor(), k);
        const engine::Color got = p.ReactorMat->color();
        EXPECT_FLOAT_EQ(got.r, c.colour.r);
        EXPECT_NEAR(got.g, c.colour.g, 1e-3f);
        EXPECT_EQ(got.g, got.b);
        EXPECT_EQ(got.a, 1);
    }
}

TEST_F(InstrumentTest, WarningLightsBlinkWhileTheirConditionHolds) {
    struct Case {
        const char* light;
        // A pointer to member lets one loop drive four different readings of the plant.
        float game::ReactorParametrsSqript::*reading;
        float below, above;  // just at the threshold, and just above it
    };
    using R = game::ReactorParametrsSqript;
    for (const Case c :
         {Case{"SignalReactor", &R::TempReactor, 1050, 1050.1f}, Case{"SignalGenerator", &R::TempGenerat, 320, 320.1f},
          Case{"SignalPressure", &R::Pressure, 70, 70.01f}, Case{"SignalRadiation", &R::Radiation, 7, 7.01f}}) {
        SCOPED_TRACE(c.light);
        p.*c.reading = c.below;
        p.Signals();
        EXPECT_FALSE(s.shown(c.light));
        p.*c.reading = c.above;
        p.Signals();
        EXPECT_TRUE(s.shown(c.light)) << "lit first";
        p.Signals();
        EXPECT_FALSE(s.shown(c.light)) << "then dark";
        p.Signals();
        EXPECT_TRUE(s.shown(c.light));
        p.*c.reading = c.below;
        p.Signals();
        EXPECT_FALSE(s.shown(c.light));
        // The light was lit on the last call above the threshold, so a blink merely held while the
        // reading was low would now turn dark. Lit shows that the blink starts over each time the
        // condition returns.
        p.*c.reading = c.above;
        p.Signals();
        EXPECT_TRUE(s.shown(c.light)) << "starts lit again";
        // Clears this reading and lets Signals put the light out, so that the next case begins
        // with it dark and just one reading raised.
        p.*c.reading = 0;
        p.Signals();
    }
}

// For the reactor the bounds are 1275 and 1200, for pressure 85 and 80. At 1230 the alarm keeps
// whatever state it had, which is why that reading appears twice with opposite results. An open
// valve takes pressure out of the decision, even at 90, and a fire turns the alarm on by itself.
TEST_F(InstrumentTest, AlarmHasHysteresis) {
    struct Case {
        float reactor, pressure;
        bool valve, fire, wasOn, on;
    };
    // Limits 1500 and 100: on above 85 %, off below 80 %.
    for (const Case c : {Case{1280, 0, false, false, false, true}, Case{1230, 0, false, false, true, true},
                         Case{1230, 0, false, false, false, false}, Case{1190, 0, false, false, true, false},
                         Case{1, 86, false, false, false, true}, Case{1, 86, true, false, false, false},
                         Case{1, 90, true, false, true, false}, Case{1, 82, false, false, true, true},
                         Case{1, 0, false, true, false, true}, Case{1, 0, false, true, true, true}}) {
        SCOPED_TRACE("reactor " + std::to_string(c.reactor) + ", pressure " + std::to_string(c.pressure) +
                     (c.valve ? ", valve" : "") + (c.fire ? ", fire" : "") + (c.wasOn ? ", was on" : ", was off"));
        // The earlier state is reached through a real Alert call: 1300 is above 1275 and 1 is
        // below 1200, so either value settles the alarm whatever the previous case left behind.
        p.TempReactor = c.wasOn ? 1300 : 1;
        p.Pressure = 0;
        p.KlapanLogic = false;
        p.Firelogic = false;
        p.Alert();
        ASSERT_EQ(s.shown("StateOn"), c.wasOn);
        p.TempReactor = c.reactor;
        p.Pressure = c.pressure;
        p.KlapanLogic = c.valve;
        p.Firelogic = c.fire;
        p.Alert();
        EXPECT_EQ(s.shown("StateOn"), c.on);
        EXPECT_EQ(s.shown("StateOff"), !c.on);
        EXPECT_EQ(s.shown("Siren"), c.on);
    }
}

TEST_F(InstrumentTest, OneSpokenWarningEveryEightSecondsTheReactorFirst) {
    struct Case {
        float reactor, pressure, generator, radiation;
        bool valve;
        float draw;         // -1: no draw is made
        const char* voice;  // null: nothing plays
    };
    for (const Case c :
         {Case{1100, 0, 0, 0, false, 0.6f, "VoiceHighReactor1Temp"},
          Case{1100, 0, 0, 0, false, 0.5f, "VoiceHighReactor2Temp"},
          Case{1100, 90, 390, 9, false, 0.2f, "VoiceHighReactor2Temp"},
          Case{1, 75, 390, 9, false, -1, "VoiceHighPressureTemp"},
          Case{1, 75, 390, 9, true, -1, "VoiceHighGeneratorTemp"},
          Case{1, 0, 320, 9, false, -1, "VoiceHighRadiationTemp"}, Case{1, 0, 320, 7, false, -1, nullptr}}) {
        SCOPED_TRACE(c.voice ? c.voice : "silence");
        // A new scene for each case, so that a voice shown by one cannot be mistaken for the next
        // one's.
        PlantScene fresh;
        fresh.pause();
        auto& q = fresh.plant();
        q.TempReactor = c.reactor;
        q.Pressure = c.pressure;
        q.TempGenerat = c.generator;
        q.Radiation = c.radiation;
        q.KlapanLogic = c.valve;
        if (c.draw >= 0) fresh.engine.random().script({c.draw});
        q.VoiceAlert();
        EXPECT_EQ(fresh.engine.random().scriptedLeft(), 0u);
        for (const char* v : {"VoiceHighReactor1Temp", "VoiceHighReactor2Temp", "VoiceHighPressureTemp",
                              "VoiceHighGeneratorTemp", "VoiceHighRadiationTemp"}) {
            // The null test comes first because comparing a std::string with a null pointer is
            // undefined; for the silent case it makes every voice expected hidden.
            EXPECT_EQ(fresh.shown(v), c.voice && std::string(v) == c.voice) << v;
        }
    }
}

TEST_F(InstrumentTest, RepeatedWarningStartsItsLineFromTheBeginning) {
    p.TempReactor = 1100;
    // Two equal draws make both calls choose the same line; otherwise the second call could start
    // the other voice and the restart would not be seen.
    s.engine.random().script({0.9f, 0.9f});
    p.VoiceAlert();
    const auto* voice = s.object("VoiceHighReactor1Temp").getComponent<engine::audio::AudioSource>();
    ASSERT_TRUE(voice->isPlaying());
    s.run(0.3);  // sounds go on while the game is paused
    ASSERT_GT(voice->time(), 0.2);
    p.VoiceAlert();
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->time(), 0);
}

// With the limit at 1500 the music turns tense above 975 and calm below 675. Between the two it
// keeps its state, so the cases depend on their order: 700 is tense after 975.1, while 800 is calm
// after 674.
TEST_F(InstrumentTest, MusicTurnsTenseAboveSixtyFivePercentAndCalmBelowFortyFive) {
    struct Case {
        float reactor;
        bool tense;
    };
    EXPECT_TRUE(s.shown("MusicLow"));
    EXPECT_FALSE(s.shown("MusicHigh"));
    for (const Case c :
         {Case{900, false}, Case{975.1f, true}, Case{700, true}, Case{676, true}, Case{674, false}, Case{800, false}}) {
        SCOPED_TRACE("TempReactor " + std::to_string(c.reactor));
        p.TempReactor = c.reactor;
        p.MusicChange();
        EXPECT_EQ(s.shown("MusicHigh"), c.tense);
        EXPECT_EQ(s.shown("MusicLow"), !c.tense);
    }
}

}  // namespace
