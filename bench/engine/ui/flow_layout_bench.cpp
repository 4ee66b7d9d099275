// Laying out 100 panels placed by their anchors against the same 100 in a paged flow that wraps
// them into columns (flow_layout.h): what the flows add to each of the layouts a frame makes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element_layout.h"
#include "engine/ui/flow_layout.h"
#include "engine/ui/ui_rect.h"

namespace {

// An engine with the panel scene loaded and one frame played, ready for layout. The flag decides
// only whether the list gets a FlowLayout; the panels are the same in both cases.
struct Panels {
    engine::Engine engine;

    explicit Panels(bool flowing) {
        // The flag is captured by value, so the stored builder does not refer to a constructor
        // parameter that is gone later.
        engine.scenes().registerScene("bench", [flowing](engine::Scene& s) {
            auto& canvas = s.createObject("Canvas");
            canvas.addComponent<engine::ui::Canvas>();
            auto& list = s.createObject("List", &canvas);
            list.addComponent<engine::ui::UiRect>().fillParent = true;
            if (flowing) {
                auto& f = list.addComponent<engine::ui::FlowLayout>();
                f.spacing = 10;
                f.lineSpacing = 20;
                f.paged = true;
            }
            for (int i = 0; i < 100; ++i) {
                auto& o = s.createObject("Panel" + std::to_string(i), &list);
                auto& r = o.addComponent<engine::ui::UiRect>();
                r.anchor = {0, 1};
                r.pivot = {0, 1};
                r.size = {180, 90};
                const int column = i % 10, row = i / 10;  // ten panels a row
                // Positions are set in the flowing scene too, so the flow is the only difference
                // between the two. Panel 23 is in column 3, row 2, at x = 10 + 570 = 580 and y =
                // -10 - 200 = -210.
                o.transform().setLocalPosition(
                    {10.0f + 190.0f * static_cast<float>(column), -10.0f - 100.0f * static_cast<float>(row), 0});
            }
        });
        engine.scenes().loadScene("bench");
        engine.frame(0.02);
    }
};

void BM_LayoutOf100Panels(benchmark::State& state) {
    Panels p(state.range(0) != 0);
    const engine::Scene& scene = *p.engine.activeScene();
    for (auto _ : state) {
        // Held by value, so releasing the list in each pass is part of the time.
        auto elements = engine::ui::layoutScene(scene, {1280, 720}, 2);
        benchmark::DoNotOptimize(elements.data());
    }
}
// Argument 0 measures the anchored panels and 1 the flow.
BENCHMARK(BM_LayoutOf100Panels)->ArgName("flowing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
