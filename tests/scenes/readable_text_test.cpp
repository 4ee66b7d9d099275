// Every text the player reads, at 1280x720, in each of the four languages, on every screen of the
// menu, the plant and the planet viewer that can be opened here: no text is drawn below 14 px, and
// every text has a contrast of 4.5:1 or more against what is behind it.
//
// Each screen is drawn for real (EGL, llvmpipe) twice: once with every label's text made
// transparent, which leaves what lies behind the texts (panels, buttons, the 3D view), and once as
// the player sees it. The background of a text is the pixels of the box its glyphs cover, taken
// from the first picture; the text passes when at least 9 in 10 of those pixels give 4.5:1 against
// the label's colour, so a needle crossing a reading does not fail it and a text over a busy 3D
// view does. A text partly under something drawn after it that takes the pointer or is mostly
// opaque (the backdrop of a dialog, a panel over the instruments) is hidden by it and is not
// counted. A text must also lie inside the window and inside its own box, keep a margin from the
// edges of the button or panel it is drawn on, and no two texts may run into each other.
// On every screen the keyboard focus is then moved over each control the keys can reach: its ring
// must stand out from what it covers and from the control's edge, and cover no text beside it.
// The lit warning lamps and the alarm are checked in both palettes, every end panel as a mission
// that ends shows it (with the line that says why), the house advertisement over the menu, and the
// planet viewer's screenshot notices over the planet.
// FISSION_KEEP_SHOTS=<folder> keeps a picture of every screen checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/device.h"
#include "engine/platform/advertising.h"
#include "engine/platform/headless_frame.h"
#include "engine/platform/house_ads.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/label.h"
#include "frontend/house_ad_words.h"
#include "frontend/screenshot.h"
#include "frontend/stored_language.h"
#include "frontend/watch_replay.h"
#include "game/missions/mission_12.h"
#include "game/missions/missions_05_to_10.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/settings_keys.h"
#include "scenes/menu_scene.h"
#include "scenes/planet_scene.h"
#include "scenes/scenes.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMinPixels = engine::platform::GameWindow::kMinTextPixels;
constexpr float kMinContrast = 4.5f;
constexpr float kMinRingContrast = 3.0f;  // the focus ring is an outline, not text
constexpr float kFitMargin = 2.0f;        // window pixels between a text and the edge of what it is on
constexpr float kBearing = 2.0f;          // how far a glyph's side bearing may take it out of its own box ("T")

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(float r, float g, float b) { return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b); }
float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// A frame read back from the device: RGBA rows, the top row first.
struct Picture {
    std::vector<uint8_t> rgba;
    Picture(std::vector<uint8_t> pixels) : rgba(std::move(pixels)) {}  // NOLINT: read straight from the device
    const uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
    }
    float light(int x, int y) const {
        const uint8_t* p = at(x, y);
        return luminance(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    }
};

using WindowRect = engine::ui::WindowRect;

// Whether `a` lies inside `b` shrunk by `margin` on every side (a negative margin grows it).
bool inside(const WindowRect& a, const WindowRect& b, float margin) {
    return a.x >= b.x + margin && a.y >= b.y + margin && a.x + a.width <= b.x + b.width - margin &&
           a.y + a.height <= b.y + b.height - margin;
}

// Whether two boxes share more than `slack` pixels both ways. Glyph boxes include the font's
// side bearings: a pixel of overlap is not a clash.
bool overlap(const WindowRect& a, const WindowRect& b, float slack) {
    const float dx = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float dy = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return dx > slack && dy > slack;
}

// The window's pixels that a box touches.
std::vector<std::pair<int, int>> pixelsOf(const WindowRect& r) {
    std::vector<std::pair<int, int>> out;
    const int x0 = std::max(static_cast<int>(std::floor(r.x)), 0), y0 = std::max(static_cast<int>(std::floor(r.y)), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(r.x + r.width)), kWidth);
    const int y1 = std::min(static_cast<int>(std::ceil(r.y + r.height)), kHeight);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) out.emplace_back(x, y);
    }
    return out;
}

// The contrast that 9 in 10 of the pixels reach: a needle crossing a reading does not fail it,
// a busy background does. Infinite for no pixels.
float worstTenth(const std::vector<std::pair<int, int>>& pixels, const std::function<float(int, int)>& ratioAt) {
    std::vector<float> ratios;
    ratios.reserve(pixels.size());
    for (const auto& [x, y] : pixels) ratios.push_back(ratioAt(x, y));
    if (ratios.empty()) return std::numeric_limits<float>::infinity();
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 10), ratios.end());
    return ratios[ratios.size() / 10];
}

// " (text W x H, box W x H)", whole pixels.
std::string sizes(const WindowRect& text, const WindowRect& box) {
    const auto wh = [](const WindowRect& r) {
        return std::to_string(std::lround(r.width)) + " x " + std::to_string(std::lround(r.height));
    };
    return " (text " + wh(text) + ", box " + wh(box) + ")";
}

std::string ratio(float r) {
    std::ostringstream out;
    out.precision(2);
    out << std::fixed << r << ":1";
    return out.str();
}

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

    // Draws the screen as it stands, checks every text on it and adds what fails to `faults`;
    // with Ring::Walk, also the focus ring on every control the keys can reach.
    enum class Ring { Walk, Skip };
    void check(const std::string& screen, Ring ring = Ring::Walk) {
        const float scale = eng.clock().timeScale();
        eng.clock().setTimeScale(0);  // every picture of the same moment
        std::vector<std::pair<engine::ui::Label*, float>> alphas;
        for (const auto& o : scene().objects()) {
            if (auto* l = o->getComponent<engine::ui::Label>()) {
                alphas.emplace_back(l, l->color.a);
                l->color.a = 0;
            }
        }
        frames(1);
        const Picture behind = frame->device().readFrame();
        for (auto& [l, a] : alphas) l->color.a = a;
        if (const char* keep = std::getenv("FISSION_KEEP_SHOTS"); keep && *keep) {
            std::string file = name() + "-" + screen + ".png";
            std::replace(file.begin(), file.end(), ' ', '-');
            engine::platform::captureScreenshot(eng, std::filesystem::path(keep) / file);
        }
        frames(1);
        const auto texts = ui().drawnTexts(scene(), viewport);

        std::vector<const engine::ui::DrawnText*> shown;
        for (const engine::ui::DrawnText& t : texts) {
            if (t.covered) continue;
            const auto* l = t.object->getComponent<engine::ui::Label>();
            if (l->color.a <= 0) continue;  // a label kept invisible on purpose
            const std::string where = describe(screen, t);
            for (const engine::ui::DrawnText* other : shown) {
                if (overlap(t.ink, other->ink, 1)) faults.push_back(where + "runs into " + other->object->name());
            }
            shown.push_back(&t);
            if (t.pixelSize < kMinPixels) faults.push_back(where + std::to_string(t.pixelSize) + " px");
            if (!inside(t.ink, {0, 0, kWidth, kHeight}, -1)) {
                faults.push_back(where + "outside the window");
                continue;
            }
            checkFit(where, t);
            const float worst = worstTenth(pixelsOf(t.ink), [&](int x, int y) {
                const uint8_t* p = behind.at(x, y);
                const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
                const float a = l->color.a;  // the text blended over this pixel
                const float text =
                    luminance(l->color.r * a + r * (1 - a), l->color.g * a + g * (1 - a), l->color.b * a + b * (1 - a));
                return contrast(text, luminance(r, g, b));
            });
            if (worst < kMinContrast) faults.push_back(where + "contrast " + ratio(worst));
        }
        EXPECT_FALSE(shown.empty()) << screen << " shows no text at all";
        if (ring == Ring::Walk) walkFocus(screen, shown);
        eng.clock().setTimeScale(scale);
    }

    // A text must stay inside its own box, and inside the button or panel it is drawn on with a
    // margin, so that it does not run onto that button's edge or over it.
    void checkFit(const std::string& where, const engine::ui::DrawnText& t) {
        const auto own = ui().elementBounds(scene(), *t.object, viewport);
        if (own && !inside(t.ink, *own, -kBearing))
            faults.push_back(where + "spills out of its box" + sizes(t.ink, *own));
        for (const engine::Transform* at = &t.object->transform(); at; at = at->parent()) {
            const engine::SceneObject& o = at->sceneObject();
            const auto* image = o.getComponent<engine::ui::Image>();
            const bool backs = (image && image->isActiveAndEnabled() && image->color.a >= 0.5f) ||
                               o.getComponent<engine::ui::Button>();
            if (!backs) continue;
            const auto box = ui().elementBounds(scene(), o, viewport);
            if (box && !inside(t.ink, *box, kFitMargin)) {
                faults.push_back(where + "closer than " + std::to_string(static_cast<int>(kFitMargin)) +
                                 " px to the edge of " + o.name());
            }
            return;  // the nearest backing is the one that counts
        }
    }

    // Moves the keyboard focus over every control of the screen, round to the first, and checks
    // each ring: against what lies under it and against the control's own edge it must reach 3:1
    // (what any outline of a control needs to be seen), and it must not cover a text beside the
    // control. The focus is hidden again afterwards, as a use of the pointer does.
    void walkFocus(const std::string& screen, const std::vector<const engine::ui::DrawnText*>& texts) {
        frames(1);
        const Picture plain = frame->device().readFrame();
        if (!ui().moveFocus(scene(), engine::ui::FocusMove::Next, viewport)) return;  // nothing to focus
        const engine::SceneObject* first = ui().focusedControl(scene(), viewport);
        for (int step = 0; step < 200; ++step) {
            frames(1);
            const auto& drawn = ui().drawnFocusRing();
            if (!drawn) {
                faults.push_back(name() + ", " + screen + ": the focus shows no ring");
                break;
            }
            const engine::ui::DrawnFocusRing ring = *drawn;
            const Picture ringed = frame->device().readFrame();
            checkRing(name() + ", " + screen + ": the focus ring on " + ring.control->name() + ": ", ring, plain,
                      ringed, texts);
            ui().moveFocus(scene(), engine::ui::FocusMove::Next, viewport);
            if (ui().focusedControl(scene(), viewport) == first) break;
        }
        engine::ui::PointerInput away;
        away.position = {-50.0f - static_cast<float>(++pointerMoves), -50};  // a move of the pointer
        ui().handlePointer(scene(), away, viewport);
        frames(1);
    }

    // The ring is looked at across its width, at every pixel along the control's four sides.
    // It reads at a place when 2 or more of its pixels there differ by 3:1 from what they cover
    // (an outline 2 px thick that changes that much, what any control's outline needs to be
    // seen), and when one of them differs by 3:1 from the control's own edge beside it (or ring
    // and control would look like one bigger control). Both must hold at 9 in 10 places.
    void checkRing(const std::string& where, const engine::ui::DrawnFocusRing& ring, const Picture& plain,
                   const Picture& ringed, const std::vector<const engine::ui::DrawnText*>& texts) {
        const engine::ui::WindowRect& in = ring.inner;
        const int x0 = static_cast<int>(std::lround(in.x)), x1 = static_cast<int>(std::lround(in.x + in.width));
        const int y0 = static_cast<int>(std::lround(in.y)), y1 = static_cast<int>(std::lround(in.y + in.height));
        const int thick = static_cast<int>(std::lround(in.x - ring.outer.x));
        const auto onScreen = [](int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; };
        int places = 0, unseen = 0, merged = 0;
        std::vector<std::pair<int, int>> band;
        // One place: the control's edge pixel (ex, ey) and the ring's pixels going out by (dx, dy).
        const auto place = [&](int ex, int ey, int dx, int dy) {
            if (!onScreen(ex, ey)) return;
            int changed = 0, found = 0;
            float againstEdge = 0;
            for (int k = 1; k <= thick; ++k) {
                const int x = ex + dx * k, y = ey + dy * k;
                if (!onScreen(x, y)) continue;
                ++found;
                band.emplace_back(x, y);
                if (contrast(ringed.light(x, y), plain.light(x, y)) >= kMinRingContrast) ++changed;
                againstEdge = std::max(againstEdge, contrast(ringed.light(x, y), plain.light(ex, ey)));
            }
            if (found < 2) return;  // the window's edge cuts the ring here
            ++places;
            if (changed < 2) ++unseen;
            if (againstEdge < kMinRingContrast) ++merged;
        };
        for (int x = x0; x < x1; ++x) {
            place(x, y0, 0, -1);
            place(x, y1 - 1, 0, 1);
        }
        for (int y = y0; y < y1; ++y) {
            place(x0, y, -1, 0);
            place(x1 - 1, y, 1, 0);
        }
        if (places == 0) {
            faults.push_back(where + "lies outside the window");
            return;
        }
        const auto share = [&](int n) { return std::to_string(100 * n / places) + " % of the ring"; };
        if (unseen * 10 > places)
            faults.push_back(where + "does not stand out from what it covers on " + share(unseen));
        if (merged * 10 > places) faults.push_back(where + "merges with the control's edge on " + share(merged));
        for (const engine::ui::DrawnText* t : texts) {
            if (inside(t->ink, in, -1) || !overlap(t->ink, ring.outer, 1)) continue;  // its own caption, or apart
            const bool onBand = std::any_of(band.begin(), band.end(), [&](const std::pair<int, int>& p) {
                return inside({static_cast<float>(p.first) + 0.5f, static_cast<float>(p.second) + 0.5f, 0, 0}, t->ink,
                              0);
            });
            if (onBand) faults.push_back(where + "covers " + t->object->name());
        }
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
    int pointerMoves = 0;
    const engine::Vec2 viewport{kWidth, kHeight};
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
    // The house advertisement, as the way back from a game shows it.
    auto ad = frontend::advertising(eng).createInterstitial("readability");
    ad->load(engine::platform::Advertising::defaultRequest());
    frames(static_cast<int>(engine::platform::HouseAds::kLoadSeconds * 30) + 2);
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    frames(2);
    check("house advertisement");
    press("HouseAdClose");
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
    // Every warning lamp lit and the alarm on, in both palettes; the all-clear lamp also in the
    // colour-blind one.
    const char* lamps[] = {"SignalReactor", "SignalGenerator", "SignalPressure", "SignalRadiation", "StateOn"};
    for (const int palette : {0, 1}) {
        eng.settings().setInt(game::settings_keys::kColourPalette, palette);
        const std::string which = palette ? "colour-blind palette" : "default palette";
        if (palette == 1) check("plant, " + which, Ring::Skip);
        for (const char* lamp : lamps) object(lamp).setActive(true);
        object("StateOff").setActive(false);
        check("plant, lamps lit, " + which, Ring::Skip);
        for (const char* lamp : lamps) EXPECT_TRUE(object(lamp).activeSelf()) << lamp << " went out while checked";
        for (const char* lamp : lamps) object(lamp).setActive(false);
        object("StateOff").setActive(true);
    }
    eng.settings().setInt(game::settings_keys::kColourPalette, 0);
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

// Each end panel as its mission shows it, saying what ended the mission: mission 1's lost reactor
// (the longest line, with the lesson's), a won mission, a time-out and the last mission won, each
// with the replay button that shows once the replay is written. Playing four missions to their end
// is slow to draw, so this runs in each language once, at each scale at least once.
class EndPanels : public Screens {};

// A replay of the mission that just ended, as a play in the window keeps one.
struct WrittenReplay : frontend::ReplayViewer {
    bool ready() const override { return true; }
    void watch() override {}
};

TEST_P(EndPanels, EveryEndPanelIsReadableWithWhatEndedTheMission) {
    struct Case {
        int mission;
        const char* panel;
        void (*end)(engine::Scene&, game::ReactorParametrsSqript&);
    };
    const Case cases[] = {
        {1, "BadEnd", [](engine::Scene&, game::ReactorParametrsSqript& p) { p.TempReactor = p.TempFuel = 3000; }},
        {5, "WinPanel",
         [](engine::Scene& s, game::ReactorParametrsSqript&) { s.findComponent<game::lvl1_script5>()->Energy = 2900; }},
        {6, "NoTimePanel",
         [](engine::Scene& s, game::ReactorParametrsSqript&) {
             s.findComponent<game::lvl1_script6>()->TimeLeft = 420;
         }},
        {12, "GameCompletedPanel",
         [](engine::Scene& s, game::ReactorParametrsSqript& p) {
             s.findComponent<game::lvl1_script12>()->GoodOnce = true;
             p.TempReactor = p.TempFuel = 10;
         }},
    };
    eng.random().script(std::vector<float>(400, 0.99f));  // no fire, no earthquake
    eng.emplaceServiceAs<frontend::ReplayViewer, WrittenReplay>();
    // First the mission display's largest figures, in mission 9 just short of its goal and limit.
    eng.settings().setInt("nextlevel", 9);
    load(scenes::kPlantScene);
    press("Mission9OpeningButton");
    auto* nine = scene().findComponent<game::lvl1_script9>();
    ASSERT_NE(nine, nullptr);
    nine->Energy = 13999;
    nine->TimeLeft = 419;
    frames(2);
    check("mission 9 near its goal", Ring::Skip);
    for (const Case& c : cases) {
        eng.settings().setInt("nextlevel", c.mission);
        load(scenes::kPlantScene);
        const std::string opening = "Mission" + std::to_string(c.mission) + "Opening";
        for (int i = 0; i < 8 && object(opening).activeInHierarchy(); ++i) press(opening + "Button");
        auto* plant = scene().findComponent<game::ReactorParametrsSqript>();
        ASSERT_NE(plant, nullptr);
        c.end(scene(), *plant);
        for (int i = 0; i < 50 && !object(c.panel).activeInHierarchy(); ++i) eng.frame(0.2);  // up to 10 s
        ASSERT_TRUE(object(c.panel).activeInHierarchy()) << c.panel;
        frames(2);  // the panel's replay button follows in its next frame
        ASSERT_TRUE(object(std::string(c.panel) + "WatchReplay").activeInHierarchy()) << c.panel;
        check(std::string(c.panel) + " of mission " + std::to_string(c.mission));
    }
    EXPECT_TRUE(faults.empty()) << list(faults);
}

// The viewer's only text is the notice of a screenshot, low over the planet: once saved, once not.
TEST_P(Screens, ThePlanetViewersNoticesAreReadable) {
    // A screenshot folder as long as a player's (/home/NAME/.local/share/fission-control/...).
    const test_support::TempFolder folder;  // removed with the test, however it ends
    const std::filesystem::path& home = folder.path;
    const std::string oldData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    ::setenv("XDG_DATA_HOME", (home / ".local" / "share").c_str(), 1);
    load(scenes::kPlanetScene);
    frames(40);  // the first patches of terrain
    auto* shot = scene().findComponent<frontend::Screenshot>();
    ASSERT_NE(shot, nullptr);
    shot->request();
    frames(3);
    ASSERT_TRUE(object("ScreenshotNotice").activeInHierarchy());
    check("planet, screenshot saved");
    // A folder that cannot be made: the data folder is a file.
    { std::ofstream(home / "file") << "x"; }
    ::setenv("XDG_DATA_HOME", (home / "file" / ".local" / "share").c_str(), 1);
    shot->request();
    frames(3);
    check("planet, screenshot not saved");
    if (oldData.empty()) {
        ::unsetenv("XDG_DATA_HOME");
    } else {
        ::setenv("XDG_DATA_HOME", oldData.c_str(), 1);
    }
    EXPECT_TRUE(faults.empty()) << list(faults);
}

std::string lookName(const ::testing::TestParamInfo<Look>& p) {
    return std::string(p.param.language) + "_" + std::to_string(p.param.scale);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScales, Screens,
                         ::testing::Values(Look{"en", 100}, Look{"ru", 100}, Look{"de", 100}, Look{"fr", 100},
                                           Look{"en", 150}, Look{"ru", 150}, Look{"de", 150}, Look{"fr", 150},
                                           Look{"en", 200}, Look{"ru", 200}, Look{"de", 200}, Look{"fr", 200}),
                         lookName);
INSTANTIATE_TEST_SUITE_P(EachLanguageOnce, EndPanels,
                         ::testing::Values(Look{"en", 100}, Look{"ru", 150}, Look{"de", 200}, Look{"fr", 150}),
                         lookName);

}  // namespace
