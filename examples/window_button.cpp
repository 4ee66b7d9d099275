// window_button.cpp: a window with a label, a button and a sound, on the engine alone.
//
// The program hands the engine's sound bank one recipe ("beep", made in code), opens the mixer
// output and a window, and builds a scene: a camera that clears to dark blue, a canvas with a
// label and a button whose press plays the beep and counts the presses on the label.
// `window_button shot.png` draws a few frames, writes a screenshot and ends; without an argument
// it runs until the window is closed.
// Depends on: engine/core, engine/ui, engine/audio, engine/gfx (Camera), engine/platform.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/dsp.h"
#include "engine/audio/mixer_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace {

using namespace engine;

// A fifth of a second of 880 Hz, fading out so that it ends at silence.
audio::Clip beep() {
    audio::Clip clip;
    clip.samples.resize(static_cast<size_t>(audio::dsp::samplesFor(0.2)));
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / audio::dsp::kSampleRate;
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(clip.samples.size());
        clip.samples[i] = static_cast<float>(0.4 * fade * std::sin(audio::dsp::kTwoPi * 880.0 * t));
    }
    return clip;
}

// An element of `size` reference pixels centred at `offset` from the middle of `parent`.
SceneObject& element(Scene& scene, const char* name, SceneObject& parent, Vec2 size, Vec2 offset) {
    SceneObject& o = scene.createObject(name, &parent);
    auto& rect = o.addComponent<ui::UiRect>();
    rect.anchor = rect.pivot = {0.5f, 0.5f};
    rect.size = size;
    o.transform().setLocalPosition({offset.x, offset.y, 0});
    return o;
}

void buildScene(Scene& scene) {
    scene.createObject("Main Camera").addComponent<gfx::Camera>().background = Color(0.05f, 0.1f, 0.25f, 1);
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<ui::Canvas>().referenceResolution = {1280, 720};

    auto& label = element(scene, "Count", canvas, {900, 100}, {0, 120}).addComponent<ui::Label>();
    label.text = "Not pressed yet";
    label.fontSize = 56;
    label.align = ui::TextAlign::Center;

    SceneObject& button = element(scene, "Beep", canvas, {360, 120}, {0, -80});
    button.addComponent<ui::Image>().color = Color(0.95f, 0.6f, 0.15f, 1);
    auto& sound = button.addComponent<audio::AudioSource>();
    sound.clip = "beep";
    sound.playWhenShown = false;
    auto& caption = element(scene, "BeepCaption", button, {360, 120}, {0, 0}).addComponent<ui::Label>();
    caption.text = "Beep";
    caption.fontSize = 48;
    caption.align = ui::TextAlign::Center;

    button.addComponent<ui::Button>().addListener([&label, &sound, presses = 0]() mutable {
        sound.play();
        ++presses;
        label.text = "Pressed " + std::to_string(presses) + (presses == 1 ? " time" : " times");
    });
}

}  // namespace

int main(int argc, char** argv) {
    Engine engine;
    audio::SoundBank::of(engine).add("beep", beep);
    audio::MixerOutput::attach(engine);
    engine.scenes().registerScene("Example", buildScene);
    engine.scenes().loadScene("Example");
    try {
        platform::GameWindow window(engine, {.title = "Engine example: a button", .width = 640, .height = 360});
        if (argc < 2) {
            window.run();
            return 0;
        }
        for (int i = 0; i < 3; ++i) engine.frame(1.0 / 60);
        platform::captureScreenshot(engine, argv[1]);
        engine.frame(1.0 / 60);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_button: %s\n", e.what());
        return 1;
    }
}
