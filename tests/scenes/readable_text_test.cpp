// Every text the player reads, at 1280x720, in each of the four languages, on every screen of the
// menu and the plant that can be opened here: no text is drawn below 14 px, and every text has a
// contrast of 4.5:1 or more against what is behind it.
//
// Each screen is drawn for real (EGL, llvmpipe) twice: once with every label's text made
// transparent, which leaves what lies behind the texts (panels, buttons, the 3D view), and once as
// the player sees it. The background of a text is the pixels of the box its glyphs cover, taken
// from the first picture; the text passes when at least 9 in 10 of those pixels give 4.5:1 against
// the label's colour, so a needle crossing a reading does not fail it and a text over a busy 3D
// view does. A text partly under something drawn after it that takes the pointer or is mostly
// opaque (the backdrop of a dialog, a panel over the instruments) is hidden by it and is not
// counted. A text must also lie inside the window, and no two texts may run into each other.
// FISSION_KEEP_SHOTS=<folder> keeps a picture of every screen checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/device.h"
#include "engine/platform/headless_frame.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/label.h"
#include "frontend/stored_language.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMinPixels = engine::platform::GameWindow::kMinTextPixels;
constexpr float kMinContrast = 4.5f;

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(float r, float g, float b) { return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b); }
float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

bool hasLabel(engine::SceneObject& o) {
    if (o.getComponent<engine::ui::Label>()) return true;
    for (engine::Transform* child : o.transform().children()) {
        if (hasLabel(child->sceneObject())) return true;
    }
    return false;
}

struct Look {
    const char* language;
    int scale;  // the interface scale, percent
};

class Screens : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        scenes::registerScenes(eng.scenes());
        eng.settings().setString("PrefsLang", std::string(frontend::storedNameOf(GetParam().language)));
        frame = std::make_unique<engine::platform::HeadlessFrame>(eng, kWidth, kHeight);
        ui().setScale(static_cast<float>(GetParam().scale) / 100.0f, kMinPixels);  // as the window sets it
    }

    engine::ui::InterfaceSystem& ui() { return *eng.service<engine::ui::InterfaceSystem>(); }
    engine::Scene& scene() { return *eng.activeScene(); }
    engine::SceneObject& object(const std::string& name) {
        engine::SceneObject* o = scene().find(name);
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.frame(1.0 / 30);
    }
    void press(const std::string& name) {
        ASSERT_TRUE(object(name).getComponent<engine::ui::Button>()->click()) << name;
        frames(2);
    }
    void load(const char* sceneName) {
        eng.scenes().loadScene(sceneName);
        frames(20);
    }

    // Draws the screen as it stands, checks every text on it and adds what fails to `faults`.
    void check(const std::string& screen) {
        const float scale = eng.clock().timeScale();
        eng.clock().setTimeScale(0);  // both pictures of the same moment
        std::vector<std::pair<engine::ui::Label*, float>> alphas;
        for (const auto& o : scene().objects()) {
            if (auto* l = o->getComponent<engine::ui::Label>()) {
                alphas.emplace_back(l, l->color.a);
                l->color.a = 0;
            }
        }
        frames(1);
        const std::vector<uint8_t> behind = frame->device().readFrame();
        for (auto& [l, a] : alphas) l->color.a = a;
        if (const char* keep = std::getenv("FISSION_KEEP_SHOTS"); keep && *keep) {
            std::string file = name() + "-" + screen + ".png";
            std::replace(file.begin(), file.end(), ' ', '-');
            engine::platform::captureScreenshot(eng, std::filesystem::path(keep) / file);
        }
        frames(1);
        const Vec2 viewport{kWidth, kHeight};
        const auto texts = ui().drawnTexts(scene(), viewport);
        eng.clock().setTimeScale(scale);

        int checked = 0;
        std::vector<const engine::ui::DrawnText*> shown;
        for (const engine::ui::DrawnText& t : texts) {
            if (t.covered) continue;
            const auto* l = t.object->getComponent<engine::ui::Label>();
            if (l->color.a <= 0) continue;  // a label kept invisible on purpose
            ++checked;
            const std::string where = describe(screen, t);
            for (const engine::ui::DrawnText* other : shown) {
                // Glyph boxes include the font's side bearings: a pixel of overlap is not a clash.
                const float dx =
                    std::min(t.ink.x + t.ink.width, other->ink.x + other->ink.width) - std::max(t.ink.x, other->ink.x);
                const float dy = std::min(t.ink.y + t.ink.height, other->ink.y + other->ink.height) -
                                 std::max(t.ink.y, other->ink.y);
                if (dx > 1 && dy > 1) faults.push_back(where + "runs into " + other->object->name());
            }
            shown.push_back(&t);
            if (t.pixelSize < kMinPixels) faults.push_back(where + std::to_string(t.pixelSize) + " px");
            const int x0 = static_cast<int>(std::floor(t.ink.x)), y0 = static_cast<int>(std::floor(t.ink.y));
            const int x1 = static_cast<int>(std::ceil(t.ink.x + t.ink.width));
            const int y1 = static_cast<int>(std::ceil(t.ink.y + t.ink.height));
            if (x0 < -1 || y0 < -1 || x1 > kWidth + 1 || y1 > kHeight + 1) {
                faults.push_back(where + "outside the window");
                continue;
            }
            std::vector<float> ratios;
            for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y) {
                for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) {
                    const uint8_t* p = &behind[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
                    const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
                    const float a = l->color.a;  // the text blended over this pixel
                    const float text = luminance(l->color.r * a + r * (1 - a), l->color.g * a + g * (1 - a),
                                                 l->color.b * a + b * (1 - a));
                    ratios.push_back(contrast(text, luminance(r, g, b)));
                }
            }
            if (ratios.empty()) continue;
            std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 10), ratios.end());
            const float worst = ratios[ratios.size() / 10];
            if (worst < kMinContrast) {
                std::ostringstream ratio;
                ratio.precision(2);
                ratio << std::fixed << worst << ":1";
                faults.push_back(where + "contrast " + ratio.str());
            }
        }
        EXPECT_GT(checked, 0) << screen << " shows no text at all";
    }

    static std::string name() { return std::string(GetParam().language) + "-" + std::to_string(GetParam().scale); }

    std::string describe(const std::string& screen, const engine::ui::DrawnText& t) const {
        const auto* l = t.object->getComponent<engine::ui::Label>();
        return name() + ", " + screen + ": " + t.object->name() + " \"" + l->text.substr(0, 40) + "\": ";
    }

    // Shows each hidden child of `parent` alone, checks the screen and hides it again.
    void checkEachHiddenChild(const std::string& parent, const std::string& screen) {
        std::vector<engine::SceneObject*> hidden;
        for (engine::Transform* child : object(parent).transform().children()) {
            if (!child->sceneObject().activeSelf()) hidden.push_back(&child->sceneObject());
        }
        ASSERT_FALSE(hidden.empty()) << parent;
        for (engine::SceneObject* o : hidden) {
            if (!hasLabel(*o)) continue;  // a dimming layer
            o->setActive(true);
            frames(1);
            check(screen + " " + o->name());
            o->setActive(false);
        }
    }

    engine::Engine eng;
    std::unique_ptr<engine::platform::HeadlessFrame> frame;
    std::vector<std::string> faults;

    using Vec2 = engine::Vec2;
};

std::string list(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    return all;
}

TEST_P(Screens, TheMenuIsReadable) {
    load(scenes::kMenuScene);
    if (object("LangPanel").activeInHierarchy()) {
        check("language choice");
        object("LangPanel").setActive(false);
        frames(1);
    }
    if (object("WarnPanel").activeInHierarchy()) {
        check("warning");
        press("ContinueButton");
    }
    check("main page");
    press("SettingsButton");
    check("settings");
    press("SettingsResetButton");
    check("reset question");
    press("ResetNo");
    press("SettingsClose");
    press("PlayButton");
    check("levels");
    EXPECT_TRUE(faults.empty()) << list(faults);
}

TEST_P(Screens, ThePlantAndEveryPanelOverItAreReadable) {
    eng.settings().setInt("nextlevel", 13);
    load(scenes::kPlantScene);
    check("plant");
    checkEachHiddenChild("Panel", "plant with");
    checkEachHiddenChild("TopRow", "plant with");  // the earthquake board, the mission display, the goal line
    checkEachHiddenChild("Popups", "plant under");
    press("UpgradeButton");
    press("KlapanImage");
    check("purchase question");
    EXPECT_TRUE(faults.empty()) << list(faults);
}

TEST_P(Screens, EveryMissionsOpeningSlidesAreReadable) {
    for (int level = 1; level <= 12; ++level) {
        eng.settings().setInt("nextlevel", level);
        load(scenes::kPlantScene);
        check("mission " + std::to_string(level) + " opening");
    }
    EXPECT_TRUE(faults.empty()) << list(faults);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScales, Screens,
                         ::testing::Values(Look{"en", 100}, Look{"ru", 100}, Look{"de", 100}, Look{"fr", 100},
                                           Look{"en", 150}, Look{"ru", 150}, Look{"de", 150}, Look{"fr", 150},
                                           Look{"en", 200}, Look{"ru", 200}, Look{"de", 200}, Look{"fr", 200}),
                         [](const ::testing::TestParamInfo<Look>& p) {
                             return std::string(p.param.language) + "_" + std::to_string(p.param.scale);
                         });

}  // namespace
