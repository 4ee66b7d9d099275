// patch_generation_before_bench.cpp: generating one Standard patch (GenTerrainOfAStandardPatch of
// planet_gpu_bench) in this build against another build, each measured by its own planet_gpu_bench
// in a process of its own, the two in turn in every iteration, so that both see the same load.
// FISSION_BENCH_BEFORE_PLANET_GPU=/path/to/another/planet_gpu_bench names the other build's
// program; without it the benchmark is skipped and says so. Counters (milliseconds per patch):
// ms and before_ms, the medians of the two builds' runs; ratio, the median of the ratios of each
// pair (this build over the other), with ratio_min and ratio_max.
// Depends on: tests/support/temp_folder.h, nlohmann-json, POSIX (fork, exec, wait).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// GenTerrainOfAStandardPatch's time per patch in milliseconds as `program` measures it, or none
// when the program fails or prints no such benchmark.
std::optional<double> patchTime(const std::string& program, const fs::path& output) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(out, 1);
        ::dup2(devnull, 2);
        ::execl(program.c_str(), program.c_str(), "--benchmark_filter=^GenTerrainOfAStandardPatch$",
                "--benchmark_format=json", "--benchmark_min_time=0.5", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid < 0) return std::nullopt;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const nlohmann::json report = nlohmann::json::parse(test_support::readFile(output), nullptr, false);
    if (report.is_discarded() || !report.contains("benchmarks")) return std::nullopt;
    for (const nlohmann::json& b : report["benchmarks"]) {
        if (b.value("name", "") != "GenTerrainOfAStandardPatch" || !b.contains("real_time")) continue;
        const std::string unit = b.value("time_unit", "ns");
        const double scale = unit == "ms" ? 1.0 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1e-6;
        return b["real_time"].get<double>() * scale;
    }
    return std::nullopt;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void GenTerrainAgainstTheBuildBefore(benchmark::State& state) {
    const char* before = std::getenv("FISSION_BENCH_BEFORE_PLANET_GPU");
    if (!before || !*before) {
        state.SkipWithError("set FISSION_BENCH_BEFORE_PLANET_GPU to another build's planet_gpu_bench");
        return;
    }
    const test_support::TempFolder folder;
    std::vector<double> ours, theirs, ratios;
    for (auto _ : state) {
        const std::optional<double> now = patchTime(PLANET_GPU_BENCH, folder.path / "this_build.json");
        const std::optional<double> then = patchTime(before, folder.path / "before.json");
        if (!now || !then) {
            state.SkipWithError((std::string(!now ? PLANET_GPU_BENCH : before) + " gave no patch time").c_str());
            return;
        }
        ours.push_back(*now);
        theirs.push_back(*then);
        ratios.push_back(*now / *then);
        state.SetIterationTime(*now * 1e-3);
    }
    state.counters["ms"] = median(ours);
    state.counters["before_ms"] = median(theirs);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(GenTerrainAgainstTheBuildBefore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace
