// Building the draw list of a canvas of 100 labels: layout, text layout with shrink-to-fit and
// glyph quads, once the glyphs are in the atlas (the steady state of a frame), and with every
// label's text changing each frame as the plant's numbers do.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace {

// An engine with the label scene loaded, and the interface system that draws it. The label
// pointers do not own anything: they point at components of the loaded scene and are good only as
// long as it lives.
struct LabelCanvas {
    engine::Engine engine;
    engine::ui::InterfaceSystem ui;
    std::vector<engine::ui::Label*> labels;

    LabelCanvas() {
        // The builder captures this to fill labels, so the object must stay where it was made
        // while the scene can still be built.
        engine.scenes().registerScene("bench", [this](engine::Scene& s) {
            auto& canvas = s.createObject("Canvas");
            canvas.addComponent<engine::ui::Canvas>();
            for (int i = 0; i < 100; ++i) {
                auto& o = s.createObject("Label" + std::to_string(i), &canvas);
                auto& r = o.addComponent<engine::ui::UiRect>();
                r.anchor = {0, 1};
                r.pivot = {0, 1};
                r.size = {180, 90};
                const int row = i / 10;
                o.transform().setLocalPosition(
                    {10.0f + 190.0f * static_cast<float>(i % 10), -10.0f - 100.0f * static_cast<float>(row), 0});
                auto& l = o.addComponent<engine::ui::Label>();
                // Three kinds of text in turn, so that Latin and Cyrillic glyphs and different
                // lengths are all laid out: label 3 is German, 4 Russian, 5 French.
                l.text = i % 3 == 0   ? "Reaktortemperatur " + std::to_string(i)
                         : i % 3 == 1 ? "Температура реактора " + std::to_string(i)
                                      : "Pression " + std::to_string(i);
                l.fontSize = 28;
                labels.push_back(&l);
            }
        });
        engine.scenes().loadScene("bench");
        engine.frame(0.02);
    }
};

void BM_DrawListOf100Labels(benchmark::State& state) {
    LabelCanvas c;
    engine::Scene& scene = *c.engine.activeScene();
    c.ui.draw(scene, {1920, 1080});  // glyphs into the atlas
    for (auto _ : state) {
        const auto& list = c.ui.draw(scene, {1920, 1080});
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // One more draw after the loop, outside the timing, just to report how many vertices the list
    // holds.
    state.counters["vertices"] = static_cast<double>(c.ui.draw(scene, {1920, 1080}).vertices.size());
}
BENCHMARK(BM_DrawListOf100Labels)->Unit(benchmark::kMicrosecond);

void BM_DrawListOf100ChangingNumbers(benchmark::State& state) {
    LabelCanvas c;
    engine::Scene& scene = *c.engine.activeScene();
    int n = 0;
    // Every digit is drawn once before the timing starts, so the loop does not begin with glyphs
    // never seen before.
    for (auto* l : c.labels) l->text = "0123456789-";
    c.ui.draw(scene, {1920, 1080});
    for (auto _ : state) {
        // The counter runs on across labels and frames: the first pass writes 1 to 100, the second
        // 101 to 200. No label therefore keeps its text or meets one used earlier in the loop.
        // Making the strings is part of the measured time.
        for (auto* l : c.labels) l->text = std::to_string(++n);
        const auto& list = c.ui.draw(scene, {1920, 1080});
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(BM_DrawListOf100ChangingNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace
