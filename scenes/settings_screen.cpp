// settings_screen.cpp: the rows of the settings screen, its value texts and the reset dialog.
#include "scenes/settings_screen.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "frontend/caption_binder.h"
#include "frontend/player_settings.h"
#include "frontend/slider_readout.h"
#include "frontend/stored_language.h"

namespace scenes {

namespace {

namespace keys = frontend::settings_keys;
using engine::ui::Button;
using engine::ui::Label;
using engine::ui::Slider;
using engine::ui::TextAlign;

// The choices in the order the button steps through them; 0 stands for the automatic scale.
constexpr std::array<int, 6> kScales{0, 100, 125, 150, 175, 200};
// Language codes in the order the button steps through them. kLanguageNames is read with the same
// index, so a language added here needs its name at the same place there.
constexpr std::array<const char*, 4> kLanguages{"en", "ru", "de", "fr"};
constexpr const char* kLanguageNames[] = {"English", "Русский", "Deutsch", "Français"};

// Keeps the value texts and switch captions of the screen in step with the settings store.
class SettingsTexts : public engine::Component {
public:
    Label* subtitles = nullptr;
    Label* display = nullptr;
    Label* scale = nullptr;
    Label* language = nullptr;
    Label* palette = nullptr;

protected:
    // Reads the store and the current language anew on each update, so the button handlers only
    // change those and leave the texts alone. The five labels are used without a null check:
    // buildSettingsScreen() must set them all before the first update.
    void update() override {
        engine::Engine& game = engine();
        const auto& store = game.settings();
        auto& words = game.localization();
        const std::string percent = words.text("UnitPercent");
        subtitles->text = words.text(frontend::playerSetting(store, keys::kSubtitles) ? "On" : "Off");
        display->text = words.text(frontend::playerSetting(store, keys::kFullscreen) ? "Fullscreen" : "Windowed");
        const int s = frontend::playerSetting(store, keys::kInterfaceScale);
        // A stored 0 shows the word for automatic, while 150 shows as "150" followed by the unit.
        scale->text = s == 0 ? words.text("ScaleAuto") : std::to_string(s) + " " + percent;
        palette->text =
            words.text(frontend::playerSetting(store, keys::kColourPalette) ? "PaletteSafe" : "PaletteStandard");
        // A language that is not in the list leaves the label's text as it was.
        for (size_t i = 0; i < kLanguages.size(); ++i) {
            if (words.language() == kLanguages[i]) language->text = kLanguageNames[i];
        }
    }
};

// The rows stand in a paged column between the title and the close button: at a large interface
// scale fewer rows fit, and the rest go to further pages.
struct Rows {
    SceneObject& list;
    frontend::CaptionBinder& captions;

    // A row with its name on the left; its control goes at control(), its value at value().
    SceneObject& next(const char* key) {
        // The position is zero because the column's flow places the rows, in the order of the
        // calls to next(). The key also goes into the object names, so each row needs a key of its
        // own.
        SceneObject& row = element(list, "Settings" + std::string(key) + "Row", at({0, 1}, {0, 0}, {940, 70}));
        auto& name = label(row, "Settings" + std::string(key) + "Name", at({0, 1}, {0, 0}, {440, 70}), "", 34,
                           palette::kText, TextAlign::Left);
        name.sizeGroup = size_groups::kSettingsNames;
        captions.add(name.sceneObject(), key);
        return row;
    }
    // The name ends at 440 and the control starts at 480. At the default width the control runs to
    // 900, over the value's place, so a row with a value text must ask for less: the sliders' 300
    // ends at 780, 20 short of the value at 800.
    static Place control(float width = 420) { return at({0, 1}, {480, 0}, {width, 70}); }
    static Place value() { return at({0, 1}, {800, 0}, {140, 70}); }
};

// Turns any value but 0 into 0, and 0 into 1. The current value comes through playerSetting(), the
// same way SettingsTexts reads it, so the switch changes what the player sees.
void flip(engine::Engine& game, std::string_view key) {
    game.settings().setInt(key, frontend::playerSetting(game.settings(), key) ? 0 : 1);
    frontend::applyPlayerSettings(game);
}

}  // namespace

// Builds the card, its rows, the confirmation and the bottom buttons, and returns the screen
// hidden. The rows appear in the order they are made here. The handlers keep references to the
// engine and to scene objects, but copies of the hooks, as `hooks` itself need not outlive this
// call.
SceneObject& buildSettingsScreen(SceneObject& parent, frontend::CaptionBinder& captions, const SettingsHooks& hooks) {
    engine::Engine& game = parent.scene().engine();
    SceneObject& screen = backdrop(parent, "SettingsPanel", {0.02f, 0.03f, 0.05f, 0.85f}).sceneObject();
    SceneObject& card =
        panel(screen, "SettingsCard", centred({0, 0}, {1160, 1000}), palette::kPanelLight).sceneObject();
    fitted(card, 10, {1060, 480});
    captions.add(label(card, "SettingsTitle", at({0.5f, 1}, {0, -30}, {1000, 90}), "", 56).sceneObject(), "Settings");
    auto& texts = screen.addComponent<SettingsTexts>();
    // With the card at its full height of 1000 the rows have 720, enough for the nine of 70 with
    // gaps of 10 (710). A tenth row would go to a second page even at that size.
    SceneObject& list = area(card, "SettingsRows", {60, 150, 60, 130});
    auto& pages = flow(list, engine::ui::FlowDirection::Down, 10, 0, true);
    Rows rows{list, captions};

    const std::pair<const char*, std::string_view> volumes[] = {{"MusicVolume", keys::kMusicVolume},
                                                                {"EffectsVolume", keys::kEffectsVolume},
                                                                {"VoiceVolume", keys::kVoiceVolume}};
    for (const auto& volume : volumes) {
        const char* name = volume.first;
        const std::string_view key = volume.second;  // a variable of its own: lambdas capture it
        SceneObject& row = rows.next(name);
        Slider& s = slider(row, std::string(name) + "Slider", Rows::control(300),
                           engine::ui::SliderDirection::LeftToRight, palette::kButton);
        // Set before the listener is added, so that showing the stored volume does not write it
        // back. The store holds whole percents, the slider 0 to 1.
        s.setValue(static_cast<float>(frontend::playerSetting(game.settings(), key)) / 100.0f);
        // Rounds to the nearest percent: a slider at 0.376 is stored as 38. `game` is captured by
        // reference and outlives the screen's objects; `key` is a view of a constant.
        s.addListener([&game, key](float v) {  // heard while the slider moves
            game.settings().setInt(key, static_cast<int>(std::lround(v * 100.0f)));
            frontend::applyPlayerSettings(game);
        });
        auto& readout = s.sceneObject().addComponent<frontend::SliderReadout>();
        readout.slider = &s;
        readout.label =
            &label(row, std::string(name) + "Value", Rows::value(), "", 34, palette::kText, TextAlign::Right);
    }

    // Makes a row with a full-width button and returns its caption, still empty: SettingsTexts
    // writes the text, so each label returned must be handed to `texts`.
    auto switchButton = [&](const char* name, std::function<void()> action) -> Label& {
        Button& b = button(rows.next(name), "Settings" + std::string(name) + "Button", Rows::control(),
                           palette::kButton, std::move(action));
        Label& value = caption(b.sceneObject(), "Settings" + std::string(name) + "Value", "", 32);
        value.sizeGroup = size_groups::kSettingsValues;
        return value;
    };
    texts.subtitles = &switchButton("Subtitles", [&game] { flip(game, keys::kSubtitles); });
    texts.display = &switchButton("Display", [&game] { flip(game, keys::kFullscreen); });
    texts.scale = &switchButton("InterfaceScale", [&game] {
        const int now = frontend::playerSetting(game.settings(), keys::kInterfaceScale);
        // Finds the current scale and takes the next one: 200 is at index 5 and wraps round to 0,
        // the automatic scale. A stored value outside the list ends the search at 6, which gives
        // index 1, 100 percent. Nothing is applied here because the window follows this key
        // itself.
        size_t i = 0;
        while (i < kScales.size() && kScales[i] != now) ++i;
        game.settings().setInt(keys::kInterfaceScale, kScales[(i + 1) % kScales.size()]);
    });
    texts.palette = &switchButton("ColourPalette", [&game] { flip(game, keys::kColourPalette); });
    auto relabel = hooks.relabel;
    texts.language = &switchButton("Language", [&game, relabel] {
        // Steps on from the language in use, not from the stored one: "de" at index 2 gives "fr",
        // and "fr" wraps to "en". A language outside the list ends the search at 4 and gives index
        // 1, "ru".
        size_t i = 0;
        while (i < kLanguages.size() && game.localization().language() != kLanguages[i]) ++i;
        const char* code = kLanguages[(i + 1) % kLanguages.size()];
        // The language must change before relabel() runs, since that rewrites the scene's labels
        // in the current language. The store gets the name from storedNameOf() rather than the
        // code itself.
        game.localization().setLanguage(code);
        game.settings().setString("PrefsLang", std::string(frontend::storedNameOf(code)));
        if (relabel) relabel();
    });

    // Reset progress, behind a confirmation drawn over the screen.
    SceneObject& confirm = backdrop(screen, "ResetConfirm", {0, 0, 0, 0.6f}).sceneObject();
    SceneObject& box =
        panel(confirm, "ResetConfirmBox", centred({0, 0}, {860, 400}), {0.2f, 0.08f, 0.07f, 1}).sceneObject();
    fitted(box, 10, {860, 400});
    captions.add(label(box, "ResetConfirmText", at({0.5f, 1}, {0, -30}, {780, 220}), "", 34).sceneObject(),
                 "ResetConfirm");
    auto reset = hooks.resetProgress;
    // Without a reset hook, "yes" only closes the question.
    Button& yes =
        button(box, "ResetYes", at({0.5f, 0}, {-170, 36}, {280, 86}), palette::kButtonDanger, [reset, &confirm] {
            if (reset) reset();
            confirm.setActive(false);
        });
    captions.add(caption(yes.sceneObject(), "ResetYesText", "", 32).sceneObject(), "Yes");
    Button& no = button(box, "ResetNo", at({0.5f, 0}, {170, 36}, {280, 86}), palette::kButton,
                        [&confirm] { confirm.setActive(false); });
    captions.add(caption(no.sceneObject(), "ResetNoText", "", 32).sceneObject(), "No");
    focusLayer(confirm, &no, &no);  // Enter on the question keeps the progress
    confirm.setActive(false);

    // The last row, made after the confirmation because its handler refers to `confirm`. The press
    // only opens the question; the reset itself runs from "yes".
    Button& resetButton = button(rows.next("ResetProgress"), "SettingsResetButton", Rows::control(),
                                 palette::kButtonDanger, [&confirm] { confirm.setActive(true); });
    Label& resetText = caption(resetButton.sceneObject(), "SettingsResetText", "", 30);
    resetText.sizeGroup = size_groups::kSettingsValues;
    captions.add(resetText.sceneObject(), "ResetAction");

    // The two page buttons stand either side of the close button: it reaches 180 from the card's
    // middle, and they start at 225.
    pageButtons(card, "Settings", pages, at({0.5f, 0}, {-290, 30}, {130, 86}), at({0.5f, 0}, {290, 30}, {130, 86}),
                at({1, 1}, {-40, -30}, {160, 90}));
    Button& close =
        button(card, "SettingsClose", at({0.5f, 0}, {0, 30}, {360, 86}), palette::kButtonWarm, [&game, &screen] {
            game.settings().flush();
            screen.setActive(false);
        });
    captions.add(caption(close.sceneObject(), "SettingsCloseText", "", 34).sceneObject(), "Close");
    focusLayer(screen, &close, &close);
    screen.setActive(false);
    return screen;
}

}  // namespace scenes
