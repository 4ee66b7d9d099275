// The trend chart, the debrief, the plant's effects and free play in a real window under a private
// Xvfb at 1280x720, photographed by the game's own screenshots and clicked through xdotool. The
// plant plays its history headless first (fast), then the window opens on it: the chart shows each
// reading's line in its strip, the debrief shows the whole run with an upright mark where each
// incident happened and saves itself as a picture, each effect changes the picture where its
// particles are, in its own colours, and free play's tile asks for the risk and the plant names it.
// FISSION_KEEP_SHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/forward_renderer.h"
#include "engine/gfx/particle_emitter.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/missions/free_play.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"
#include "scenes/trend_chart.h"
#include "tests/support/picture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr int kWidth = 1280, kHeight = 720;

using test_support::Box;
using test_support::Picture;
using test_support::Rgb;

// Within `tolerance` of a colour of the interface (0 to 1 channels).
std::function<bool(Rgb)> near(Color c, int tolerance = 40) {
    return [c, tolerance](Rgb p) {
        return std::abs(p.r - int(c.r * 255)) < tolerance && std::abs(p.g - int(c.g * 255)) < tolerance &&
               std::abs(p.b - int(c.b * 255)) < tolerance;
    };
}

class PlantPictures : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", home.path.c_str(), 1);
        display = std::make_unique<test_support::XDisplay>(kWidth, kHeight);
        scenes::registerScenes(eng.scenes());
        eng.settings().setString("PrefsLang", "English");
        folder = home.path / "pictures";
    }
    void start(const char* sceneName) {
        eng.scenes().loadScene(sceneName);
        eng.frame(kStep);
    }
    void TearDown() override {
        test_support::keepShots(folder);
        window.reset();
        display.reset();
        ::unsetenv("XDG_DATA_HOME");
    }

    static constexpr double kStep = 0.02;
    // Game time without a window: nothing is drawn, so minutes of play pass in seconds. Like a
    // careful player, it keeps the reactor between 700 and 1000 degrees with the rods.
    void play(double seconds) {
        auto& rods = *object("SterjniControl").getComponent<engine::ui::Slider>();
        for (long i = 0; i < std::lround(seconds / kStep); ++i) {
            if (plant().TempReactor > 1000) rods.setValue(0.2f);
            if (plant().TempReactor < 700) rods.setValue(0.6f);
            eng.frame(kStep);
        }
    }
    void openWindow() {
        engine::platform::WindowOptions options;
        options.title = "Fission Control pictures test";
        options.width = kWidth;
        options.height = kHeight;
        window = std::make_unique<engine::platform::GameWindow>(eng, options);
        frames(3);
        ASSERT_TRUE(window->isOpen());
    }
    void frames(int n, double seconds = 1.0 / 30) {
        for (int i = 0; i < n; ++i) eng.frame(seconds);
    }
    Picture shoot(const std::string& name) {
        const fs::path path = folder / (name + ".png");
        EXPECT_TRUE(engine::platform::captureScreenshot(eng, path));
        frames(1);
        Picture p = test_support::loadPicture(path);
        EXPECT_EQ(p.width, kWidth) << name;
        EXPECT_EQ(p.height, kHeight) << name;
        return p;
    }
    // Clicks the centre of an interface element with the real pointer, drawing frames meanwhile.
    void click(const char* name) {
        const Vec2 c = boxOf(name).empty() ? Vec2{} : centreOf(name);
        const int status = test_support::xdotoolWhileDrawing(
            {"mousemove", "--sync", std::to_string(int(c.x)), std::to_string(int(c.y)), "click", "1"},
            [this] { eng.frame(1.0 / 30); }, 600);
        ASSERT_EQ(status, 0) << "xdotool clicking " << name;
        frames(3);
    }

    engine::Scene& scene() { return *eng.activeScene(); }
    engine::SceneObject& object(const char* name) {
        engine::SceneObject* o = scene().find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    bool shown(const char* name) { return object(name).activeInHierarchy(); }
    game::ReactorParametrsSqript& plant() {
        return *object("Main Camera").getComponent<game::ReactorParametrsSqript>();
    }
    Box boxOf(const char* name) {
        const auto b = ui.elementBounds(scene(), object(name), {kWidth, kHeight});
        if (!b) return {};
        return {int(b->x), int(b->y), int(b->x + b->width), int(b->y + b->height)};
    }
    Vec2 centreOf(const char* name) {
        const Box b = boxOf(name);
        return {(b.x0 + b.x1) / 2.0f, (b.y0 + b.y1) / 2.0f};
    }
    // Where a world point lands in the window.
    Vec2 onScreen(Vec3 world) {
        engine::SceneObject& cam = object("Main Camera");
        const auto* lens = cam.getComponent<engine::gfx::Camera>();
        const engine::Mat4 m =
            engine::gfx::projectionMatrix(lens->fieldOfView, float(kWidth) / kHeight, lens->nearClip, lens->farClip) *
            engine::gfx::viewMatrix(cam.transform().position(), cam.transform().rotation());
        const engine::Vec4 c = m * engine::Vec4(world, 1);
        return {(c.x / c.w * 0.5f + 0.5f) * kWidth, (0.5f - c.y / c.w * 0.5f) * kHeight};
    }

    test_support::TempFolder home;
    std::unique_ptr<test_support::XDisplay> display;
    engine::Engine eng;
    std::unique_ptr<engine::platform::GameWindow> window;
    engine::ui::InterfaceSystem ui;
    fs::path folder;
};

// The share of the plot's rows that have a pixel in the colour within 3 pixels of x.
double columnShare(const Picture& p, const Box& plot, int x, Color c) {
    const auto is = near(c, 45);
    int rows = 0, hits = 0;
    for (int y = plot.y0 + 2; y < plot.y1 - 2; ++y, ++rows) {
        bool hit = false;
        for (int dx = -3; dx <= 3 && !hit; ++dx) hit = is(p.at(std::clamp(x + dx, 0, p.width - 1), y));
        hits += hit ? 1 : 0;
    }
    return rows ? static_cast<double>(hits) / rows : 0;
}

TEST_F(PlantPictures, TheChartWhilePlayingAndTheDebriefAfterTheReactorIsLost) {
    start(scenes::kPlantScene);
    // A history: an earthquake (its alert closed), the valve bought, the generator burnt out and
    // repaired.
    auto& p = plant();
    p.Money = 2000;
    object("PumpControl").getComponent<engine::ui::Slider>()->setValue(0.8f);
    play(10);
    p.EnableEarth = true;
    eng.random().script({0.1f, 0.0f});
    p.EarthquakeChance();
    ASSERT_TRUE(p.Earthquakelogic);
    p.EnableEarth = false;  // only this one
    play(4);
    ASSERT_TRUE(object("EarthAlertClose").getComponent<engine::ui::Button>()->click());
    play(16);
    p.SetUpgradeID("Klapan");
    p.Purchase();
    play(20);
    p.TempGenerat = 5000;
    play(1);
    ASSERT_TRUE(object("GeneratorButton").getComponent<engine::ui::Button>()->click());
    play(40);
    ASSERT_FALSE(shown("BadEnd"));

    openWindow();
    ASSERT_FALSE(shown("TrendChart"));
    click("ChartButton");
    ASSERT_TRUE(shown("TrendChart"));
    const Picture chart = shoot("chart");
    // Each strip shows its reading's line in its colour.
    for (int q = 0; q < scenes::TrendChart::kQuantities; ++q) {
        SCOPED_TRACE(q);
        const std::string plotName = "TrendChartStripsStrip" + std::to_string(q) + "Plot";
        const Box plot = boxOf(plotName.c_str());
        ASSERT_FALSE(plot.empty());
        const Color c = scenes::TrendChart::colorOf(static_cast<scenes::TrendChart::Quantity>(q));
        EXPECT_GT(chart.share(plot, near(c)), 0.004) << "the line of reading " << q;
    }
    // The chart is drawn over the plant on its dark panel.
    EXPECT_GT(chart.share(boxOf("TrendChart"), [](Rgb c) { return c.r + c.g + c.b < 150; }), 0.5);

    // The end: the reactor pushed past its limit with the rods out and no cooling.
    object("SterjniControl").getComponent<engine::ui::Slider>()->setValue(1);
    object("PumpControl").getComponent<engine::ui::Slider>()->setValue(0);
    p.TempFuel = p.TempReactor = p.MaxReactorTemp - 10;
    for (int i = 0; i < 300 && !shown("BadEnd"); ++i) frames(1, 0.1);
    ASSERT_TRUE(shown("BadEnd"));
    frames(10, 0.1);
    shoot("destroyed");

    click("BadEndDebrief");
    ASSERT_TRUE(shown("Debrief"));
    const Picture debrief = shoot("debrief");
    // The panel covers the plant.
    EXPECT_GT(debrief.share(boxOf("Debrief"), [](Rgb c) { return c.r + c.g + c.b < 120; }), 0.6);
    // The figures and the incidents are written in light letters on the side panel.
    const auto* figures = object("DebriefFigures").getComponent<engine::ui::Label>();
    EXPECT_NE(figures->text.find("Time: "), std::string::npos) << figures->text;
    EXPECT_GT(debrief.share(boxOf("DebriefFigures"), [](Rgb c) { return c.r > 170 && c.g > 170; }), 0.01);
    EXPECT_GT(debrief.share(boxOf("DebriefIncident0"), [](Rgb c) { return c.r + c.g + c.b > 450; }), 0.01);

    // In the whole-run chart an upright mark stands where each incident happened, in its colour,
    // and none between them.
    const auto& record = p.Recorder;
    const Box plot = boxOf("DebriefStripsStrip1Plot");
    ASSERT_FALSE(plot.empty());
    const double span = record.latest().time();
    std::vector<int> marks;
    for (const game::IncidentMark& m : record.incidents()) {
        const int x = plot.x0 + static_cast<int>(m.time() / span * (plot.x1 - plot.x0));
        marks.push_back(x);
        if (m.kind == game::Incident::ReactorLost) continue;  // at the right edge, over the frame
        EXPECT_GT(columnShare(debrief, plot, x, scenes::TrendChart::colorOf(m.kind)), 0.6)
            << "the mark of incident " << static_cast<int>(m.kind) << " at " << m.time() << " s";
    }
    ASSERT_GE(marks.size(), 5u);
    const int between = (marks[0] + marks[1]) / 2;
    EXPECT_LT(columnShare(debrief, plot, between, scenes::TrendChart::colorOf(record.incidents()[0].kind)), 0.2);

    // Saved as a picture of the window next to the screenshots.
    click("DebriefSave");
    frames(2);
    const fs::path saved = home.path / "fission-control" / "screenshots" / "Debrief1.png";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_EQ(object("DebriefSaveStatus").getComponent<engine::ui::Label>()->text, "Saved as Debrief1.png");
    const Picture picture = test_support::loadPicture(saved);
    EXPECT_EQ(picture.width, kWidth);
    EXPECT_GT(picture.share(boxOf("Debrief"), [](Rgb c) { return c.r + c.g + c.b < 120; }), 0.6);
    fs::create_directories(folder);
    fs::copy_file(saved, folder / "Debrief1.png");
}

// The mean of |a - b| over the box, all three channels.
double change(const Picture& a, const Picture& b, const Box& box) {
    double sum = 0;
    int n = 0;
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, a.height); ++y) {
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, a.width); ++x, ++n) {
            const Rgb p = a.at(x, y), q = b.at(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    }
    return n ? sum / (3.0 * n) : 0;
}

TEST_F(PlantPictures, EachEffectShowsWhereItsParticlesAreInItsColours) {
    start(scenes::kPlantScene);
    openWindow();
    frames(5, 0.1);
    const Picture calm = shoot("calm");

    struct Effect {
        const char* name;
        // What the effect's pixels look like: where it changed the picture, compared with the calm one.
        std::function<bool(Rgb now, Rgb before)> looks;
        const char* how;
    };
    // The dust falls while the plant shakes: the plant's own earthquake raises it.
    const auto quake = [this] {
        auto& p = plant();
        p.EnableEarth = true;
        eng.random().script({0.1f, 0.0f});
        p.EarthquakeChance();
        EXPECT_TRUE(p.Earthquakelogic);
    };
    const auto brighter = [](Rgb n, Rgb b) { return n.r + n.g + n.b > b.r + b.g + b.b + 30; };
    const auto darker = [](Rgb n, Rgb b) { return n.r + n.g + n.b + 30 < b.r + b.g + b.b; };
    const Effect effects[] = {
        {"ParKlapan", [&](Rgb n, Rgb b) { return brighter(n, b) && std::abs(n.r - n.b) < 40; }, "white steam"},
        {"SteamAway", [&](Rgb n, Rgb b) { return brighter(n, b) && std::abs(n.r - n.b) < 40; }, "white steam"},
        {"FireObj", [&](Rgb n, Rgb b) { return brighter(n, b) && n.r > n.g + 30 && n.g > n.b; }, "orange flames"},
        {"FireFightWater", [&](Rgb n, Rgb b) { return n.b > b.b + 15 && n.b > n.r; }, "blue water"},
        {"GeneratorExplosion", [&](Rgb n, Rgb b) { return brighter(n, b) && n.r > n.b + 30; }, "a warm flash"},
        {"ExplosionObject", [&](Rgb n, Rgb b) { return (brighter(n, b) && n.r > n.b + 40) || darker(n, b); },
         "an orange flash and dark smoke"},
        // Last: three seconds after its onset the earthquake stops the game on its alert.
        {"QuakeDust", [&](Rgb n, Rgb b) { return std::abs(n.r - b.r) + std::abs(n.g - b.g) > 20; }, "pale dust"},
    };
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.name);
        engine::SceneObject& effect = object(e.name);
        if (std::string(e.name) == "QuakeDust") {
            quake();
        } else {
            effect.setActive(true);
        }
        // The bursts are seen at their height, the steady systems once they are full.
        const bool burst = std::string(e.name).find("Explosion") != std::string::npos;
        frames(burst ? 4 : 20, 0.1);
        const Picture now = shoot(e.name);
        // The window box of the particles alive now.
        std::vector<const engine::gfx::ParticleEmitter*> systems;
        std::function<void(engine::SceneObject&)> collect = [&](engine::SceneObject& o) {
            if (auto* s = o.getComponent<engine::gfx::ParticleEmitter>()) systems.push_back(s);
            for (engine::Transform* child : o.transform().children()) collect(child->sceneObject());
        };
        collect(effect);
        Box box{kWidth, kHeight, 0, 0};
        int alive = 0;
        for (const auto* s : systems) {
            for (const auto& particle : s->particles()) {
                const Vec2 at = onScreen(particle.position);
                box.x0 = std::min(box.x0, int(at.x));
                box.y0 = std::min(box.y0, int(at.y));
                box.x1 = std::max(box.x1, int(at.x) + 1);
                box.y1 = std::max(box.y1, int(at.y) + 1);
                ++alive;
            }
        }
        ASSERT_GT(alive, 0);
        box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, kWidth), std::min(box.y1, kHeight)};
        ASSERT_FALSE(box.empty()) << "the particles are in view";
        EXPECT_GT(change(now, calm, box), 4.0) << "the effect shows where its particles are";
        int looking = 0;
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) looking += e.looks(now.at(x, y), calm.at(x, y)) ? 1 : 0;
        }
        EXPECT_GT(looking, 150) << e.how;
        effect.setActive(false);
        frames(1);
    }
}

TEST_F(PlantPictures, FreePlaysTileAsksForTheRiskAndThePlantSaysWhichItIs) {
    eng.settings().setInt("lvlunlocked", 13);
    eng.settings().setInt(game::FreePlay::kBestSetting, 348);
    start(scenes::kMenuScene);
    openWindow();
    if (shown("LangPanel")) object("LangPanel").setActive(false);
    if (shown("WarnPanel")) click("ContinueButton");
    click("PlayButton");
    ASSERT_TRUE(shown("Level13"));
    EXPECT_EQ(object("FreePlayName").getComponent<engine::ui::Label>()->text, "Free play");
    const Picture levels = shoot("levels");
    // The tile's name and its best minute are written on it.
    const auto light = [](Rgb c) { return c.r + c.g + c.b > 400; };
    EXPECT_GT(levels.share(boxOf("FreePlayName"), light), 0.03);
    EXPECT_GT(levels.share(boxOf("FreePlayBestNumber"), light), 0.03);

    click("Level13");
    ASSERT_TRUE(shown("FreePlayChoice"));
    const Picture choice = shoot("risk");
    // The question lies over the level grid: the tile's name is hidden under it.
    EXPECT_LT(choice.share(boxOf("FreePlayName"), light), 0.01);
    EXPECT_GT(choice.share(boxOf("RiskHigh"), [](Rgb c) { return c.r > c.g + 40; }), 0.3) << "the red High button";

    click("RiskHigh");
    frames(3);
    ASSERT_EQ(eng.activeScene()->name(), scenes::kPlantScene);
    EXPECT_TRUE(plant().EnableFire);
    frames(3);
    ASSERT_TRUE(shown("MissionGoal"));
    EXPECT_EQ(object("MissionGoalText").getComponent<engine::ui::Label>()->text,
              "Free play \u00b7 Incident risk: High");
    const Picture freePlay = shoot("free-play");
    EXPECT_GT(freePlay.share(boxOf("MissionGoalText"), light), 0.02) << "the goal line is written under the clock";
}

}  // namespace
