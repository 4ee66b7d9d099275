// `fission planet` run as the program itself: headless flights with statistics and the final
// frame's patches as OBJ (counts, the live objects of every frame, seams shared vertex for
// vertex), the default flight, and bad input refused with exit status 2 and a message that names
// the problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fission_command.h"

namespace {

namespace fs = std::filesystem;

using test_support::Outcome;

class PlanetCommandTest : public test_support::FissionCommandTest {
protected:
    Outcome fission(const std::string& arguments) { return FissionCommandTest::fission("planet", arguments); }
};

std::vector<nlohmann::json> readLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

struct ObjPatch {
    std::string name;
    std::vector<std::string> vertices;         // as written: "x y z"
    std::vector<std::array<size_t, 3>> faces;  // indices into the file's vertices, from 1
    size_t first = 0;                          // file index of its first vertex
};

std::vector<ObjPatch> readObj(const fs::path& file) {
    std::vector<ObjPatch> patches;
    std::ifstream in(file);
    size_t count = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("o ", 0) == 0) {
            patches.push_back({line.substr(2), {}, {}, count + 1});
        } else if (line.rfind("v ", 0) == 0) {
            patches.back().vertices.push_back(line.substr(2));
            ++count;
        } else if (line.rfind("f ", 0) == 0) {
            std::istringstream f(line.substr(2));
            std::array<size_t, 3> t{};
            f >> t[0] >> t[1] >> t[2];
            patches.back().faces.push_back(t);
        } else {
            ADD_FAILURE() << "unexpected OBJ line: " << line;
        }
    }
    return patches;
}

TEST_F(PlanetCommandTest, AHeadlessFlightReportsEveryFrameAndExportsThePatchesWithSharedSeams) {
    const fs::path path = write("path.json", R"({"keys": [{"frame": 0, "pos": [0, 0, 300]},
                                                         {"frame": 40, "pos": [30, 25, 70]},
                                                         {"frame": 70, "pos": [30, 25, 70]}]})");
    // Without a limit of patches per frame, so that every patch is made in the frame it is needed
    // and the live objects follow the leaves exactly.
    const Outcome run =
        fission("--headless --quality Minimum --patches-per-frame 0 --path " + path.string() + " --stats " +
                (folder / "stats.jsonl").string() + " --export-obj " + (folder / "final.obj").string());
    ASSERT_EQ(run.status, 0) << run.errors;

    const auto stats = readLines(folder / "stats.jsonl");
    ASSERT_EQ(stats.size(), 71u);  // frames 0 to the last key frame
    const std::vector<std::string> keys = {
        "frame", "leaves", "highest_level", "splits", "rejoins", "patches_generated", "patch_cost", "live", "ms"};
    int splits = 0;
    for (size_t i = 0; i < stats.size(); ++i) {
        const nlohmann::json& s = stats[i];
        std::vector<std::string> found;
        for (const auto& [key, value] : s.items()) found.push_back(key);
        ASSERT_EQ(found.size(), keys.size());
        EXPECT_EQ(s["frame"], i);
        // Every live graphics object of the process belongs to the planet: a normal map per
        // leaf, the shared read-back target and the shared float height map (one map size at
        // Minimum); a mesh per leaf and six shells; a material per leaf, eight shared ones and the
        // two shell sets'.
        const int leaves = s["leaves"];
        EXPECT_EQ(s["live"]["render_targets"], leaves + 2) << "frame " << i;
        EXPECT_EQ(s["live"]["meshes"], leaves + 6) << "frame " << i;
        EXPECT_EQ(s["live"]["materials"], leaves + 10) << "frame " << i;
        EXPECT_LE(s["splits"].get<int>(), 1);
        // Without a limit nothing is drawn ahead: a frame's patch work is the patches it makes.
        EXPECT_EQ(s["patch_cost"].get<int>() > 0, s["patches_generated"].get<int>() > 0) << "frame " << i;
        EXPECT_GE(s["ms"].get<double>(), 0.0);
        splits += s["splits"].get<int>();
    }
    EXPECT_EQ(stats[0]["patches_generated"], 9);  // five roots, and the front root's four children
    EXPECT_EQ(stats.back()["leaves"], 6 + 3 * splits);
    EXPECT_GE(stats.back()["highest_level"].get<int>(), 3);

    const auto patches = readObj(folder / "final.obj");
    ASSERT_EQ(patches.size(), stats.back()["leaves"].get<size_t>());
    std::map<std::string, std::set<size_t>> owners;  // position -> patches with a vertex there
    for (size_t p = 0; p < patches.size(); ++p) {
        ASSERT_EQ(patches[p].vertices.size(), 49u);
        EXPECT_EQ(patches[p].name.rfind("lvl ", 0), 0u);
        EXPECT_GE(patches[p].faces.size(), 60u);  // 72 triangles less up to 3 for each reduced edge
        EXPECT_LE(patches[p].faces.size(), 72u);
        for (const std::string& v : patches[p].vertices) owners[v].insert(p);
    }
    // Each border vertex that a patch draws lies exactly on a vertex of another patch.
    int unmatched = 0, border = 0;
    for (size_t p = 0; p < patches.size(); ++p) {
        std::set<size_t> used;
        for (const auto& f : patches[p].faces) {
            for (size_t index : f) {
                ASSERT_GE(index, patches[p].first);
                ASSERT_LT(index, patches[p].first + 49);
                used.insert(index - patches[p].first);
            }
        }
        for (size_t k : used) {
            const size_t row = k / 7, column = k % 7;
            if (row != 0 && row != 6 && column != 0 && column != 6) continue;
            ++border;
            unmatched += owners[patches[p].vertices[k]].size() < 2;
        }
    }
    EXPECT_GT(border, 0);
    EXPECT_EQ(unmatched, 0);
}

TEST_F(PlanetCommandTest, WithoutAPathTheHeadlessViewerFliesItsOwnDescent) {
    const Outcome run = fission("--headless --quality Minimum --frames 5 --stats " + (folder / "s.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(readLines(folder / "s.jsonl").size(), 5u);
    EXPECT_TRUE(run.errors.empty()) << run.errors;
}

TEST_F(PlanetCommandTest, AFailedReportWriteExitsWith1AndLeavesTheOldFile) {
    for (const char* option : {"--stats", "--export-obj"}) {
        SCOPED_TRACE(option);
        const Outcome full = fission(std::string("--headless --quality Minimum --frames 3 ") + option + " /dev/full");
        EXPECT_EQ(full.status, 1);
        EXPECT_NE(full.errors.find("cannot write /dev/full (No space left on device)"), std::string::npos)
            << full.errors;
    }
    // A file-size limit cuts the OBJ file short, as a full disk would: the old file stays whole and
    // no part of the new one is left behind.
    const fs::path obj = write("planet.obj", "the previous planet\n");
    const Outcome cut =
        fissionWithFilesCutShort("planet", "--headless --quality Minimum --frames 3 --export-obj " + obj.string());
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.errors.find(obj.string() + " (File too large); nothing was left under that name"), std::string::npos)
        << cut.errors;
    EXPECT_EQ(contentOf("planet.obj"), "the previous planet\n");
    expectNoPartialFiles();
}

struct BadInput {
    const char* name;
    std::string arguments;  // $ is the test's folder
    std::string message;
};

TEST_F(PlanetCommandTest, BadInputExitsWithStatus2AndNamesTheProblem) {
    write("empty.json", R"({"keys": []})");
    write("broken.json", R"({"keys": [)");
    write("negative.json", R"({"keys": [{"frame": -1, "pos": [0, 0, 300]}]})");
    write("flat.json", R"({"keys": [{"frame": 0, "pos": [0, 0, 300]}, {"frame": 5, "pos": [0, 0]}]})");
    write("backwards.json", R"({"keys": [{"frame": 10, "pos": [0, 0, 300]}, {"frame": 10, "pos": [0, 0, 90]}]})");
    write("word.json", R"({"keys": [{"frame": 0, "pos": [0, 0, "far"]}]})");
    write("list.json", R"([1, 2, 3])");
    write("good.json", R"({"keys": [{"frame": 0, "pos": [0, 0, 300]}]})");
    write("overflow.json", R"({"keys": [{"frame": 0, "pos": [0, 0, 1e999]}]})");
    write("wrapped.json", R"({"keys": [{"frame": 18446744073709551615, "pos": [0, 0, 300]}]})");
    write("late.json", R"({"keys": [{"frame": 10000001, "pos": [0, 0, 300]}]})");
    write("far.json", R"({"keys": [{"frame": 0, "pos": [0, 0, 2e7]}]})");
    const BadInput cases[] = {
        {"unknown quality", "--headless --quality Ultra", "--quality"},
        {"negative frames", "--headless --frames -3", "--frames"},
        {"no such path file", "--headless --path $/missing.json", "missing.json: cannot be read"},
        {"broken JSON", "--headless --path $/broken.json", "broken.json: is not valid JSON"},
        {"not an object", "--headless --path $/list.json", "needs an object with \"keys\""},
        {"no keys", "--headless --path $/empty.json", "\"keys\" must be a list of at least one key"},
        {"negative key frame", "--headless --path $/negative.json", "keys[0].frame must be a whole number"},
        {"two coordinates", "--headless --path $/flat.json", "keys[1].pos must be a list of three numbers"},
        {"frames out of order", "--headless --path $/backwards.json", "keys[1].frame must come after the frame"},
        {"a word for a number", "--headless --path $/word.json", "keys[0].pos[2] must be a number"},
        {"statistics nowhere", "--headless --path $/good.json --stats $/no/such/folder/s.jsonl",
         "cannot write the statistics to"},
        {"OBJ nowhere", "--headless --path $/good.json --export-obj $/no/such/folder/f.obj",
         "cannot write the OBJ file"},
        {"a number too large for a double", "--headless --path $/overflow.json",
         "overflow.json: is not valid JSON: 1:38: number overflow parsing '1e999'"},
        {"a frame of 2^64 - 1", "--headless --path $/wrapped.json",
         "keys[0].frame must be a whole number from 0 to 10000000"},
        {"a frame past the bound", "--headless --path $/late.json",
         "keys[0].frame must be a whole number from 0 to 10000000"},
        {"a position too far out", "--headless --path $/far.json", "keys[0].pos[2] must be a number from -1e7 to 1e7"},
        {"a path without end", "--headless --path /dev/zero", "/dev/zero: is larger than the limit of 8 MiB"},
        {"too many frames", "--headless --frames 10000001", "--frames"},
        {"a window-size number for frames", "--headless --frames 99999999999", "--frames"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = fission(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
}

}  // namespace
