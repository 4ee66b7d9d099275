// parse.cpp: reading a scenario file, with a message that names the place of every
// problem.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "app/scenario/scenario.h"
#include "engine/core/file_io.h"
#include "engine/core/json_text.h"

namespace app {

namespace {

using nlohmann::json;

// The entries must stand in the order of the Action::Kind enumerators, because actionKindName()
// uses the enumerator's value as an index here. readAction() walks the same table to find out what
// an action does.
const char* kindKeys[] = {"call", "slider", "click", "set", "touches", "place", "screenshot", "scroll"};

// The checks shared by the read functions below. Each check either returns the converted value or
// throws through fail(), so callers need no error paths. The `where` they take is the place inside
// the document, such as "actions[2].t", and ends up in the message.
class Reader {
public:
    explicit Reader(std::string file) : m_file(std::move(file)) {}

    // An empty `where` stands for the document as a whole and is left out: "run.json: has no ..."
    // against "run.json: actions[2].t: must be ...".
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw ScenarioError(m_file + ": " + (where.empty() ? "" : where + ": ") + what);
    }

    // Turns a misspelt key into an error instead of letting it pass unnoticed, and stops at the
    // first one. The caller must have checked that `object` is a JSON object, since an iterator
    // over a list has no key().
    void onlyKeys(const json& object, const std::string& where, std::initializer_list<const char*> allowed) const {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; })) {
                std::string list;
                for (const char* k : allowed) list += (list.empty() ? "" : ", ") + std::string(k);
                fail(where, "unknown key \"" + it.key() + "\" (expected one of: " + list + ")");
            }
        }
    }

    // Both bounds are allowed values, and integers are accepted as well as fractions.
    double number(const json& v, const std::string& where, double lo, double hi) const {
        if (!v.is_number()) fail(where, "must be a number, not " + describe(v));
        const double d = v.get<double>();
        // A NaN compares false with both bounds, so only the isfinite() test would stop it.
        if (!std::isfinite(d) || d < lo || d > hi) {
            fail(where, "must be from " + shortNumber(lo) + " to " + shortNumber(hi) + ", not " + v.dump());
        }
        return d;
    }

    // Refuses the empty string too; a setting's value may be empty, so readPrefs() does not go
    // through here.
    std::string string(const json& v, const std::string& where) const {
        if (!v.is_string()) fail(where, "must be a string, not " + describe(v));
        std::string s = v.get<std::string>();
        if (s.empty()) fail(where, "must not be empty");
        return s;
    }

    // An empty list is accepted and gives an empty vector; a bad entry is reported with its index,
    // such as "trace.labels[1]".
    std::vector<std::string> strings(const json& v, const std::string& where) const {
        if (!v.is_array()) fail(where, "must be a list of names, not " + describe(v));
        std::vector<std::string> out;
        for (size_t i = 0; i < v.size(); ++i) out.push_back(string(v[i], where + "[" + std::to_string(i) + "]"));
        return out;
    }

    // "Component.Member"
    std::string memberPath(const json& v, const std::string& where) const {
        std::string s = string(v, where);
        const size_t dot = s.find('.');
        // Exactly one dot with text on both sides passes: "Plant.Power" does, while ".Power",
        // "Plant.", "Power" and "Plant.Power.Max" do not.
        if (dot == 0 || dot == std::string::npos || dot + 1 == s.size() || s.find('.', dot + 1) != std::string::npos) {
            fail(where, "must be \"Component.Name\", not \"" + s + "\"");
        }
        return s;
    }

    // Numbers and strings are quoted with their value, lists and objects only by type, which keeps
    // a message short however large the wrong value is.
    static std::string describe(const json& v) {
        if (v.is_null()) return "null";
        if (v.is_boolean()) return "a boolean";
        if (v.is_number()) return "the number " + v.dump();
        if (v.is_string()) return "the string " + v.dump();
        if (v.is_array()) return "a list";
        return "an object";
    }

    // %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 1000000 gives
    // "1e+06". That is for messages only; values are never read back from this text.
    static std::string shortNumber(double d) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", d);
        return b;
    }

private:
    std::string m_file;
};

// Adds each setting as a string or a 32-bit integer, the two types accepted here. Fractions,
// booleans, null, lists and objects are refused, and so is 1.0, which JSON parsing keeps as a
// floating-point number.
void readPrefs(const Reader& r, const json& v, Scenario& s) {
    if (!v.is_object()) r.fail("prefs", "must be an object of settings, not " + Reader::describe(v));
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string where = "prefs." + it.key();
        const json& value = it.value();
        // Unsigned values are compared as uint64_t first: read as int64_t, 18446744073709551615
        // would turn into -1 and pass the range test. So 2147483647 is accepted and 2147483648
        // refused, while negative numbers take the signed branch.
        if (value.is_string()) {
            s.prefs.emplace_back(it.key(), value.get<std::string>());
        } else if (value.is_number_unsigned()
                       ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                       : value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                             value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            s.prefs.emplace_back(it.key(), static_cast<int32_t>(value.get<int64_t>()));
        } else {
            r.fail(where, "must be a 32-bit integer or a string, not " + Reader::describe(value) +
                              " (integers from -2147483648 to 2147483647)");
        }
    }
}

// Reads one action in three steps: its time, the single key that says what it does, then that
// kind's own branch, which refuses keys belonging to other kinds. Names go into `target`;
// everything else stays JSON in `value`, already checked for shape where the kind fixes one.
Action readAction(const Reader& r, const json& v, const std::string& where) {
    if (!v.is_object()) r.fail(where, "must be an object, not " + Reader::describe(v));
    Action a;
    // Kept in the action so that later checks can still name its place, as parseScenario() does
    // for an action after the end of the run.
    a.where = where;
    if (!v.contains("t")) r.fail(where, "has no \"t\" (the time of the action, in seconds)");
    // Only the general limit is tested here; whether the time lies within this run is left to
    // parseScenario(), which knows the duration.
    a.t = r.number(v["t"], where + ".t", 0, kMaxSeconds);
    const char* kind = nullptr;
    // The loop goes on after a match so that an action holding both "click" and "set" is refused
    // rather than silently doing the first.
    for (const char* k : kindKeys) {
        if (!v.contains(k)) continue;
        if (kind) r.fail(where, std::string("has both \"") + kind + "\" and \"" + k + "\"; one action does one thing");
        kind = k;
    }
    if (!kind)
        r.fail(where,
               "says nothing to do (expected one of: call, slider, click, set, touches, place, screenshot, scroll)");
    const std::string at = where + "." + kind;
    // A std::string, so that the comparisons below compare text and not pointers.
    const std::string k = kind;
    if (k == "call") {
        r.onlyKeys(v, where, {"t", "call", "arg"});
        a.kind = Action::Kind::Call;
        a.target = r.memberPath(v["call"], at);
        // Null marks a call without an argument. An explicit "arg": null would look the same
        // afterwards, which is why the next line refuses it.
        a.value = v.contains("arg") ? v["arg"] : json();
        if (v.contains("arg") && a.value.is_null()) r.fail(where + ".arg", "must not be null");
    } else if (k == "slider") {
        r.onlyKeys(v, where, {"t", "slider", "value"});
        a.kind = Action::Kind::Slider;
        a.target = r.string(v["slider"], at);
        if (!v.contains("value")) r.fail(where, "has no \"value\" (0 to 1) for the slider");
        // Called only for its check; the value itself is stored as JSON on the next line.
        r.number(v["value"], where + ".value", 0, 1);
        a.value = v["value"];
    } else if (k == "click") {
        r.onlyKeys(v, where, {"t", "click"});
        a.kind = Action::Kind::Click;
        a.target = r.string(v["click"], at);
    } else if (k == "set") {
        r.onlyKeys(v, where, {"t", "set", "value"});
        a.kind = Action::Kind::Set;
        a.target = r.memberPath(v["set"], at);
        if (!v.contains("value")) r.fail(where, "has no \"value\" for the field");
        // Any JSON value is taken, null included, since the type of the field is not known at this
        // point.
        a.value = v["value"];
    } else if (k == "touches") {
        r.onlyKeys(v, where, {"t", "touches"});
        a.kind = Action::Kind::Touches;
        const json& list = v["touches"];
        if (!list.is_array()) r.fail(at, "must be a list of touches [x, y, dx, dy], not " + Reader::describe(list));
        // Each touch needs exactly four numbers, and the first bad one is named down to its
        // position, such as "actions[0].touches[1][2]". An empty list passes.
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string w = at + "[" + std::to_string(i) + "]";
            if (!list[i].is_array() || list[i].size() != 4) r.fail(w, "must be [x, y, dx, dy] in pixels");
            for (size_t c = 0; c < 4; ++c) r.number(list[i][c], w + "[" + std::to_string(c) + "]", -1e6, 1e6);
        }
        a.value = list;
    } else if (k == "place") {
        r.onlyKeys(v, where, {"t", "place", "pos"});
        a.kind = Action::Kind::Place;
        a.target = r.string(v["place"], at);
        if (!v.contains("pos")) r.fail(where, "has no \"pos\" [x, y, z] to place the object at");
        const json& pos = v["pos"];
        if (!pos.is_array() || pos.size() != 3) r.fail(where + ".pos", "must be [x, y, z]");
        // The length was tested first, so the three indexes exist.
        for (size_t c = 0; c < 3; ++c) r.number(pos[c], where + ".pos[" + std::to_string(c) + "]", -1e6, 1e6);
        a.value = pos;
    } else if (k == "scroll") {
        r.onlyKeys(v, where, {"t", "scroll"});
        a.kind = Action::Kind::Scroll;
        const json& wheel = v["scroll"];
        if (!wheel.is_array() || wheel.size() != 2) r.fail(at, "must be [x, y], the wheel's movement in that frame");
        // Negative movement is allowed; the bounds only keep out absurd values.
        for (size_t c = 0; c < 2; ++c) r.number(wheel[c], at + "[" + std::to_string(c) + "]", -1e4, 1e4);
        a.value = wheel;
    } else {
        // The last kind is reached by elimination: a key added to kindKeys without a branch of its
        // own would be read as a screenshot.
        r.onlyKeys(v, where, {"t", "screenshot"});
        a.kind = Action::Kind::Screenshot;
        a.target = r.string(v["screenshot"], at);
        // Five characters is the least that leaves a name before the extension: "a.png" passes,
        // ".png" does not. The size test must come first, because substr() would throw for a text
        // shorter than four characters. The comparison is case-sensitive, so "a.PNG" is refused.
        if (a.target.size() < 5 || a.target.substr(a.target.size() - 4) != ".png") {
            r.fail(at, "must name a .png file, not \"" + a.target + "\"");
        }
    }
    return a;
}

// "frames": each entry is one frame's length in seconds, or [length, count] for `count` frames of
// that length in a row. A frame may be as short as the clock can tell, or nothing at all: the
// window's first frame, the one that loads the plant when the game starts in a mission, lasts well
// under a microsecond, and its replay lists it so.
void readFrames(const Reader& r, const json& v, Scenario& s) {
    if (!v.is_array() || v.empty()) r.fail("frames", "must be a list of frame lengths (seconds, or [seconds, count])");
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string where = "frames[" + std::to_string(i) + "]";
        const json& e = v[i];
        double count = 1;
        double dt;
        if (e.is_array()) {
            if (e.size() != 2) r.fail(where, "must be a frame length or [seconds, count]");
            dt = r.number(e[0], where + "[0]", 0, 1);
            // Bounding the count before it is converted keeps the cast to size_t and the sum below
            // from overflowing. It is read as a double, hence the separate test for whole numbers:
            // 2.5 is in range but refused.
            count = r.number(e[1], where + "[1]", 1, static_cast<double>(kMaxFrames));
            if (count != std::floor(count)) r.fail(where + "[1]", "must be a whole number of frames");
        } else {
            dt = r.number(e, where, 0, 1);
        }
        // Tested before the insertion, so a list that is too long is refused without first taking
        // the memory for it. Reaching kMaxFrames exactly is allowed.
        if (s.frames.size() + static_cast<size_t>(count) > kMaxFrames) {
            r.fail(where, "makes more than " + std::to_string(kMaxFrames) + " frames");
        }
        // The runs are spread out again: [0.02, 3] appends 0.02 three times.
        s.frames.insert(s.frames.end(), static_cast<size_t>(count), dt);
    }
}

void readClock(const Reader& r, const json& v, Scenario& s) {
    if (!v.is_object()) r.fail("clock", "must be an object, not " + Reader::describe(v));
    r.onlyKeys(v, "clock", {"game_time", "unscaled_time", "time_scale"});
    // Keys that are absent keep the defaults of ClockStart, and even an empty "clock" object sets
    // s.clock.
    ClockStart c;
    if (v.contains("game_time")) c.gameTime = r.number(v["game_time"], "clock.game_time", 0, 1e9);
    if (v.contains("unscaled_time")) c.unscaledTime = r.number(v["unscaled_time"], "clock.unscaled_time", 0, 1e9);
    // Zero is a valid scale, so a run can begin with game time standing still.
    if (v.contains("time_scale")) c.timeScale = static_cast<float>(r.number(v["time_scale"], "clock.time_scale", 0, 1));
    s.clock = c;
}

// Every key is optional, and one that is absent leaves that part of the plan as it was.
void readTrace(const Reader& r, const json& v, Scenario& s) {
    if (!v.is_object()) r.fail("trace", "must be an object, not " + Reader::describe(v));
    r.onlyKeys(v, "trace", {"every", "fields", "objects", "transforms", "labels"});
    if (v.contains("every")) {
        s.trace.every = r.number(v["every"], "trace.every", 0, kMaxSeconds);
        // Zero has a meaning of its own, so the range has a gap: 0 passes, anything between 0 and
        // kMinFrameSeconds is refused, and from there up to kMaxSeconds passes again.
        if (s.trace.every > 0 && s.trace.every < kMinFrameSeconds) {
            r.fail("trace.every", "must be 0 (only the final line) or from " + Reader::shortNumber(kMinFrameSeconds) +
                                      " to " + Reader::shortNumber(kMaxSeconds) + ", not " + v["every"].dump());
        }
    }
    if (v.contains("fields")) {
        const json& fields = v["fields"];
        if (!fields.is_array()) r.fail("trace.fields", "must be a list of \"Component.Field\"");
        for (size_t i = 0; i < fields.size(); ++i) {
            s.trace.fields.push_back(r.memberPath(fields[i], "trace.fields[" + std::to_string(i) + "]"));
        }
    }
    if (v.contains("objects")) s.trace.objects = r.strings(v["objects"], "trace.objects");
    if (v.contains("transforms")) s.trace.transforms = r.strings(v["transforms"], "trace.transforms");
    if (v.contains("labels")) s.trace.labels = r.strings(v["labels"], "trace.labels");
}

}  // namespace

// The version this program was built with. ReplayRecorder writes it into each replay and
// parseScenario() compares it. The static makes the returned reference valid for the rest of the
// run.
const std::string& gameVersion() {
    static const std::string version = FISSION_VERSION;
    return version;
}

const char* actionKindName(Action::Kind kind) { return kindKeys[static_cast<int>(kind)]; }

bool Scenario::hasScreenshots() const {
    return std::any_of(actions.begin(), actions.end(),
                       [](const Action& a) { return a.kind == Action::Kind::Screenshot; });
}

// Turns the text into a Scenario or throws ScenarioError at the first problem. On return the
// actions are sorted by time and none lies after the duration. The frames or duration must
// therefore be read before the actions; `file` serves only for messages and s.file.
Scenario parseScenario(const std::string& text, const std::string& file) {
    const Reader r(file);
    // Checked before parsing, so an oversized text costs no parsing time or memory.
    if (text.size() > kMaxScenarioBytes) {
        r.fail("", "is larger than the limit of " + engine::sizeText(kMaxScenarioBytes));
    }
    json doc;
    if (engine::JsonProblem problem; !engine::parseJsonText(text, doc, problem)) {
        // Thrown directly instead of through fail(), because the problem's place is a position in
        // the text and follows the file name without a space.
        throw ScenarioError(file + ":" + problem.place + ": not valid JSON (" + problem.what + ")");
    }
    if (!doc.is_object()) r.fail("", "must hold a JSON object, not " + Reader::describe(doc));
    r.onlyKeys(
        doc, "",
        {"version", "scene", "prefs", "seed", "random", "clock", "frame_dt", "duration", "frames", "actions", "trace"});

    Scenario s;
    s.file = file;
    if (doc.contains("version")) {
        s.version = r.string(doc["version"], "version");
        // The versions must match exactly. A scenario without "version" skips the test and runs on
        // any version.
        if (*s.version != gameVersion()) {
            r.fail("version", "was recorded by version " + *s.version + " of the game, and this is version " +
                                  gameVersion() + ": its play cannot be reproduced here");
        }
    }
    if (!doc.contains("scene")) r.fail("", "has no \"scene\" (the name of the scene to play)");
    s.scene = r.string(doc["scene"], "scene");
    if (doc.contains("prefs")) readPrefs(r, doc["prefs"], s);
    if (doc.contains("seed")) {
        const json& seed = doc["seed"];
        // The number may be held as unsigned or as signed, so both are tested. The whole range of
        // uint64_t passes; -1 and 1.0 do not.
        if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<int64_t>() >= 0)) {
            r.fail("seed", "must be a whole number of 0 or more, not " + Reader::describe(seed));
        }
        s.seed = seed.get<uint64_t>();
    }
    if (doc.contains("random")) {
        const json& draws = doc["random"];
        if (!draws.is_array())
            r.fail("random", "must be a list of numbers from 0 to 1, not " + Reader::describe(draws));
        for (size_t i = 0; i < draws.size(); ++i) {
            s.random.push_back(static_cast<float>(r.number(draws[i], "random[" + std::to_string(i) + "]", 0, 1)));
        }
    }
    if (doc.contains("clock")) readClock(r, doc["clock"], s);
    if (doc.contains("frames")) {
        // A run has either listed frames or a fixed frame length with a duration; accepting both
        // could leave two different ends of the run.
        if (doc.contains("frame_dt") || doc.contains("duration")) {
            r.fail("frames", "lists every frame's length, so \"frame_dt\" and \"duration\" must not be given too");
        }
        readFrames(r, doc["frames"], s);
        // Frames of 0.5, 0.25 and 0.25 s add 0.75, the start of the third. ReplayRecorder sums the
        // lengths in the same order to time its actions, so an action in the last frame of a
        // replay gets the same rounding and is not taken to be after the end.
        for (size_t k = 0; k + 1 < s.frames.size(); ++k) s.duration += s.frames[k];  // the last frame's start
    } else {
        // The lower bound also keeps the division below away from zero. Without the key, the
        // default of Scenario stays.
        if (doc.contains("frame_dt")) s.frameDt = r.number(doc["frame_dt"], "frame_dt", kMinFrameSeconds, 1);
        if (!doc.contains("duration")) r.fail("", "has no \"duration\" (seconds to run)");
        s.duration = r.number(doc["duration"], "duration", 0, kMaxSeconds);
        // For example, 60 s at 0.02 s makes 3000 frames. The division is compared as a double,
        // before anything is converted to an integer.
        if (s.duration / s.frameDt > static_cast<double>(kMaxFrames)) {
            r.fail("duration", "makes " + Reader::shortNumber(std::floor(s.duration / s.frameDt)) + " frames of " +
                                   Reader::shortNumber(s.frameDt) + " s; a run has at most " +
                                   std::to_string(kMaxFrames) + " frames (a longer frame_dt or a shorter duration)");
        }
    }
    if (doc.contains("actions")) {
        const json& list = doc["actions"];
        if (!list.is_array()) r.fail("actions", "must be a list, not " + Reader::describe(list));
        for (size_t i = 0; i < list.size(); ++i) {
            Action a = readAction(r, list[i], "actions[" + std::to_string(i) + "]");
            // An action exactly at the duration is still accepted.
            if (a.t > s.duration) {
                r.fail(a.where + ".t", "is " + Reader::shortNumber(a.t) + " s, after the end of the run (duration " +
                                           Reader::shortNumber(s.duration) + " s)");
            }
            s.actions.push_back(std::move(a));
        }
        // The file may list actions in any order. The sort is stable, so two actions at t=2 keep
        // the order they have in the file.
        std::stable_sort(s.actions.begin(), s.actions.end(),
                         [](const Action& a, const Action& b) { return a.t < b.t; });
    }
    if (doc.contains("trace")) readTrace(r, doc["trace"], s);
    return s;
}

}  // namespace app
