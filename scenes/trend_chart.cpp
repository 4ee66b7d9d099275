/*
 * Draws the plant recorder's samples as one strip per quantity, each with the value's curve, its
 * limit and a line of text. The builder fills in the plant and the strips; start() then fetches
 * the titles and draws for the first time. After that lateUpdate() calls refresh() only when the
 * recorder has taken a new step, and refresh() rebuilds every strip from the samples. A positive
 * `Seconds` shows a window of that length, otherwise the whole run is shown.
 */
#include "scenes/trend_chart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/plot.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"

namespace scenes {

namespace {

// The height at which the latest limit is drawn. The fifth above it leaves room for values over
// the limit, up to 1.25 times as high.
constexpr float kLimitHeight = 0.8f;

// Income falls under the default here, in limitOf() and in colorOf(), so a new quantity needs its
// own case in all three or it shows as income.
float valueOf(const game::PlantSample& s, TrendChart::Quantity q) {
    switch (q) {
        case TrendChart::ReactorTemp:
            return s.reactorTemp;
        case TrendChart::GeneratorTemp:
            return s.generatorTemp;
        case TrendChart::Pressure:
            return s.pressure;
        default:
            return s.income;
    }
}

float limitOf(const game::PlantSample& s, TrendChart::Quantity q) {
    switch (q) {
        case TrendChart::ReactorTemp:
            return s.maxReactorTemp;
        case TrendChart::GeneratorTemp:
            return s.maxGeneratorTemp;
        case TrendChart::Pressure:
            return s.maxPressure;
        default:
            return s.maxIncome;
    }
}

}  // namespace

engine::Color TrendChart::colorOf(Quantity q) {
    switch (q) {
        case ReactorTemp:
            return {1.0f, 0.45f, 0.3f, 1};
        case GeneratorTemp:
            return {1.0f, 0.78f, 0.25f, 1};
        case Pressure:
            return {0.45f, 0.75f, 1.0f, 1};
        default:
            return {0.45f, 0.95f, 0.5f, 1};
    }
}

engine::Color TrendChart::colorOf(game::Incident kind) {
    using game::Incident;
    switch (kind) {
        case Incident::Earthquake:
            return {0.85f, 0.65f, 0.35f, 1};
        case Incident::Fire:
            return {1.0f, 0.3f, 0.15f, 1};
        case Incident::WorkerLost:
            return {0.9f, 0.4f, 0.8f, 1};
        case Incident::GeneratorBurntOut:
            return {1.0f, 0.85f, 0.1f, 1};
        case Incident::ReactorLost:
            return {1.0f, 0.1f, 0.1f, 1};
        case Incident::UpgradeBought:
            return {0.4f, 0.7f, 1.0f, 1};
        case Incident::Refuelling:
            return {0.6f, 1.0f, 0.6f, 1};
        default:
            return {0.85f, 0.88f, 0.9f, 1};  // repairs, fire fighting, fire out
    }
}

// The test is written as a negation so that a limit that is not a number gives 0 too, like zero
// and negative ones. With a limit of 300, a value of 150 lies at 0.4, 300 at 0.8, and 375 or more
// at the top.
float TrendChart::heightOf(float value, float limit) {
    if (!(limit > 0)) return 0;
    return std::clamp(value / limit * kLimitHeight, 0.0f, 1.0f);
}

void TrendChart::start() {
    // The titles must be there before refresh(), which puts them into the readings and does not
    // look them up again.
    for (size_t q = 0; q < strips.size(); ++q) m_titles[q] = engine().localization().text(strips[q].titleKey);
    refresh();
}

void TrendChart::lateUpdate() {
    if (!Plant || Plant->Recorder.steps() == m_drawnSteps) return;
    refresh();
}

void TrendChart::refresh() {
    if (!Plant) return;
    const game::PlantRecorder& r = Plant->Recorder;
    m_drawnSteps = r.steps();
    const std::vector<game::PlantSample> samples = Seconds > 0 ? r.recentSeconds(Seconds) : r.whole();
    // The span runs from the first sample of the window; the plant scene's chart fills from the left
    // until two minutes have passed, then scrolls.
    double from = 0, span = Seconds;
    if (!samples.empty()) {
        const double last = samples.back().time();
        if (Seconds > 0) {
            // With a window of 120 seconds and the last sample at 150, the span starts at 30 and a
            // sample at 90 falls at 0.5. With the last sample at 60 it starts at 0 and the curve
            // ends halfway across.
            from = std::max(0.0, last - Seconds);
        } else {
            // At least one step long, so that xOf() does not divide by zero when the only sample
            // is at time 0.
            span = std::max(last, game::PlantRecorder::kStepSeconds);
        }
    }
    const auto xOf = [from, span](double t) { return static_cast<float>((t - from) / span); };

    for (int q = 0; q < kQuantities; ++q) {
        Strip& strip = strips[static_cast<size_t>(q)];
        const auto quantity = static_cast<Quantity>(q);
        if (strip.plot) {
            engine::ui::Plot& plot = *strip.plot;
            plot.lines.clear();
            if (MarkIncidents) {
                for (const game::IncidentMark& m : r.incidents()) {
                    const float x = xOf(m.time());
                    engine::Color c = colorOf(m.kind);
                    c.a = 0.85f;
                    plot.lines.push_back({{{x, 0}, {x, 1}}, c, 2});
                }
            }
            engine::ui::Plot::Line limit{{}, {1, 1, 1, 0.55f}, 2};
            engine::ui::Plot::Line trace{{}, colorOf(quantity), 3};
            // Twice the samples, since each may add a second point where the limit changes.
            limit.points.reserve(samples.size() * 2);
            trace.points.reserve(samples.size());
            // The scale is the latest limit: earlier, lower limits show as a step up to it.
            const float scale = samples.empty() ? 1 : limitOf(samples.back(), quantity);
            for (const game::PlantSample& s : samples) {
                const float x = xOf(s.time());
                const float y = heightOf(limitOf(s, quantity), scale);
                // A changed limit first gets a point at the new time and the old height, which
                // makes the line step instead of slope. A limit raised from 200 to 250 goes along
                // at 0.64, then straight up to 0.8.
                if (!limit.points.empty() && limit.points.back().y != y)
                    limit.points.push_back({x, limit.points.back().y});
                limit.points.push_back({x, y});
                trace.points.push_back({x, heightOf(valueOf(s, quantity), scale)});
            }
            plot.lines.push_back(std::move(limit));
            plot.lines.push_back(std::move(trace));
        }
        if (strip.reading) {
            // The text shows the recorder's latest sample and its real figures, not the clamped
            // heights of the plot.
            const game::PlantSample& s = r.latest();
            strip.reading->text = m_titles[static_cast<size_t>(q)] + "   " + game::integerText(valueOf(s, quantity)) +
                                  " / " + game::integerText(limitOf(s, quantity));
        }
    }
}

}  // namespace scenes
