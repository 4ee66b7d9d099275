/*
 * Fills the debrief's labels from the plant's recorder and saves the screen as a picture. Open()
 * shows the panel, refreshes the chart and writes figures and incidents once, so later changes in
 * the recorder appear only at the next Open(). Saving spans several frames: Save() requests the
 * screenshot and keeps its path in m_saving, and update() waits on that path, reports the outcome
 * and clears it. An empty m_saving means that nothing is awaited.
 */
#include "scenes/debrief_panel.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/reflection.h"
#include "engine/core/scene_object.h"
#include "engine/platform/picture_numbering.h"
#include "engine/platform/screenshot.h"
#include "engine/ui/label.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"
#include "scenes/trend_chart.h"

namespace scenes {

const engine::ComponentType& DebriefPanel::staticType() {
    static const engine::ComponentType type = engine::TypeBuilder<DebriefPanel>("DebriefPanel")
                                                  .operation("Open", &DebriefPanel::Open)
                                                  .operation("Close", &DebriefPanel::Close)
                                                  .operation("Save", &DebriefPanel::Save)
                                                  .build();
    return type;
}

// Negative times count as 0 and fractions are cut off, so 187.9 gives "3:07". Minutes are not
// split into hours: 3725 gives "62:05".
std::string DebriefPanel::clockText(double seconds) {
    const long whole = static_cast<long>(std::floor(seconds < 0 ? 0 : seconds));
    const long s = whole % 60;
    return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void DebriefPanel::Open() {
    sceneObject().setActive(true);
    if (SaveStatus) SaveStatus->text.clear();
    // Forgets a picture still awaited from an earlier opening, so its result is not reported in
    // the fresh panel.
    m_saving.clear();
    if (Chart) Chart->refresh();
    writeFigures();
    writeIncidents();
}

void DebriefPanel::Close() { sceneObject().setActive(false); }

void DebriefPanel::writeFigures() {
    if (!Figures || !Plant) return;
    engine::Localization& text = engine().localization();
    const game::RunFigures& f = Plant->Recorder.figures();
    const auto line = [&text](const char* key, const std::string& value) { return text.text(key) + ": " + value; };
    Figures->text = line("DebriefTime", clockText(f.seconds)) + "\n" +
                    line("DebriefMoney", game::integerText(static_cast<float>(f.moneyEarned))) + "\n" +
                    line("DebriefEnergy", game::integerText(static_cast<float>(f.energyDelivered))) + "\n" +
                    line("DebriefHighReactor", game::integerText(f.highestReactorTemp)) + "\n" +
                    line("DebriefHighGenerator", game::integerText(f.highestGeneratorTemp)) + "\n" +
                    line("DebriefHighPressure", game::integerText(f.highestPressure));
}

void DebriefPanel::writeIncidents() {
    if (!Plant) return;
    engine::Localization& text = engine().localization();
    const auto& marks = Plant->Recorder.incidents();
    // Dropped incidents count towards the total but have no entry in `marks`, so the recorder must
    // hold at least `listed` marks for the indexing below.
    const size_t total = marks.size() + static_cast<size_t>(Plant->Recorder.incidentsDropped());
    // With more than fit, the last line says how many more there were.
    const size_t listed = total <= kListedIncidents ? total : kListedIncidents - 1;
    // Goes through all the labels, not just the used ones, so text from an earlier opening is
    // cleared. With 12 incidents all are listed; with 15 the first 11 are, and the last label
    // reports the other 4.
    for (size_t i = 0; i < kListedIncidents; ++i) {
        engine::ui::Label* label = Incidents[i];
        if (!label) continue;
        if (i < listed) {
            const game::IncidentMark& m = marks[i];
            std::string what = text.text(std::string("Incident_") + game::incidentName(m.kind));
            // The shop's names of the upgrades; refuelling's identifier is spelt differently there.
            if (!m.detail.empty()) what += ": " + text.text((m.detail == "ReFuel" ? "Refuel" : m.detail) + "Name");
            label->text = clockText(m.time()) + "  " + what;
            label->color = TrendChart::colorOf(m.kind);
        } else if (i == listed && total > listed) {
            label->text = text.text("DebriefMore") + " " + std::to_string(total - listed);
            label->color = {0.85f, 0.88f, 0.9f, 1};
        } else {
            label->text.clear();
        }
    }
    // With no incidents the loop has just cleared the first label, so this text must be set after
    // it.
    if (Incidents[0] && total == 0) {
        Incidents[0]->text = text.text("DebriefNoIncidents");
        Incidents[0]->color = {0.85f, 0.88f, 0.9f, 1};
    }
}

void DebriefPanel::Save() {
    auto* shots = engine().service<engine::platform::ScreenshotService>();
    const std::filesystem::path folder = Folder.empty() ? engine::platform::screenshotFolder() : Folder;
    const std::filesystem::path path = engine::platform::freePicture(folder, "Debrief", 0, shots).path;
    // When the request is refused, m_saving is left as it was and update() does not wait for this
    // path.
    if (!engine::platform::captureScreenshot(engine(), path)) {
        if (SaveStatus) SaveStatus->text = engine().localization().text("DebriefNotSaved");
        return;
    }
    m_saving = path;
    if (SaveStatus) SaveStatus->text.clear();  // the picture shows the debrief, not the message
}

void DebriefPanel::update() {
    if (m_saving.empty()) return;
    const auto* shots = engine().service<engine::platform::ScreenshotService>();
    // The file is looked for only once the request is no longer pending; testing earlier would
    // report a failure while the picture is still to be written.
    if (shots && shots->isPending(m_saving)) return;
    std::error_code error;
    // The error_code overload does not throw: a file system error yields false and is shown as not
    // saved.
    const bool written = std::filesystem::exists(m_saving, error);
    if (SaveStatus) {
        SaveStatus->text = written ? engine().localization().text("DebriefSaved") + " " + m_saving.filename().string()
                                   : engine().localization().text("DebriefNotSaved");
    }
    // Cleared even without a status label, so each save is reported once and the next frames
    // return at the top.
    m_saving.clear();
}

}  // namespace scenes
