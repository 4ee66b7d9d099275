// start_up_bench.cpp: how long the `fission` program takes to start, each run a process of its
// own as a player starts it: `fission play` to its first presented frame (in a private X server,
// ended there by first_frame_exit), and `fission run` of a scenario of no length, headless, and of
// a long one (the plant's frame loop over 60 000 game seconds); and the planet viewer's headless
// flight (`fission planet --headless`) at Standard and Maximum quality, for its peak memory.
// Timed from the start of the process to its exit (wall time), with the process's own processor
// time as the counter cpu_s and its peak resident memory (the kernel's maximum RSS) as peak_mib. "warm" runs keep one
// home folder (settings, the sound cache, Mesa's shader cache) made by a first run that is not timed; "cold" runs start
// each from an empty one. The play runs use this machine's sound device, or none; "disk" gives them SDL's disk driver,
// so that a device opens. FISSION_BENCH_BEFORE=/path/to/another/fission times that program
// too, in turn with this build's in every iteration, and prints the ratios of the medians.
// Depends on: tests/support (x_display.h, temp_folder.h), POSIX (fork, exec, wait4).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;

struct Finished {
    double wall = 0;
    double cpu = 0;
    double peakMiB = 0;  // maximum resident set size
    int status = -1;     // exit status; -1 when it was stopped
};

// Runs `argv` with `env` added to this process's environment, in `folder`, its output dropped; a
// run still going after 60 s is stopped.
Finished runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& folder) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    Finished f;
    if (pid < 0) return f;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            return f;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    f.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    f.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
    f.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return f;
}

// The environment of a player whose home is `home`.
std::vector<std::string> homeOf(const fs::path& home) {
    for (const char* sub : {"cache", "config", "data", "run"}) fs::create_directories(home / sub);
    fs::permissions(home / "run", fs::perms::owner_all);
    return {"HOME=" + home.string(), "XDG_CACHE_HOME=" + (home / "cache").string(),
            "XDG_CONFIG_HOME=" + (home / "config").string(), "XDG_DATA_HOME=" + (home / "data").string(),
            "XDG_RUNTIME_DIR=" + (home / "run").string()};
}

test_support::XDisplay& display() {
    static test_support::XDisplay x(1280, 720);
    return x;
}

// A program to start, with the home it starts in.
struct Player {
    std::string program;
    fs::path home;
    std::vector<double> walls, cpus, peaks;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Times `argv` (its first word replaced by each program) for this build and, with
// FISSION_BENCH_BEFORE, for that program too, the two in turn in every iteration. The time is this
// build's; the counters are medians: cpu_s, and with a program before, before_s, before_cpu_s and
// the ratios of this build's medians to its; the same for the peak memory (peak_mib, before_peak_mib,
// peak_ratio).
void timeInTurn(benchmark::State& state, std::vector<std::string> argv, const std::vector<std::string>& env,
                bool cold) {
    test_support::TempFolder folder;
    std::vector<Player> players{{FISSION_EXECUTABLE, folder.path / "this_build", {}, {}, {}}};
    const char* before = std::getenv("FISSION_BENCH_BEFORE");
    if (before && *before) players.push_back({before, folder.path / "before", {}, {}, {}});
    const auto once = [&](Player& p) {
        if (cold) fs::remove_all(p.home);
        std::vector<std::string> all = homeOf(p.home);
        all.insert(all.end(), env.begin(), env.end());
        argv[0] = p.program;
        return runProcess(argv, all, folder.path);
    };
    for (Player& p : players) {  // the first run makes what a warm one finds
        if (once(p).status != 0) {
            state.SkipWithError((p.program + " " + argv[1] + " failed").c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (Player& p : players) {
            const Finished f = once(p);
            if (f.status != 0) {
                state.SkipWithError((p.program + " " + argv[1] + " failed").c_str());
                return;
            }
            p.walls.push_back(f.wall);
            p.cpus.push_back(f.cpu);
            p.peaks.push_back(f.peakMiB);
        }
        state.SetIterationTime(players[0].walls.back());
    }
    state.counters["cpu_s"] = median(players[0].cpus);
    state.counters["wall_s"] = median(players[0].walls);
    state.counters["peak_mib"] = median(players[0].peaks);
    if (players.size() > 1) {
        state.counters["before_s"] = median(players[1].walls);
        state.counters["before_cpu_s"] = median(players[1].cpus);
        state.counters["wall_ratio"] = median(players[0].walls) / median(players[1].walls);
        state.counters["cpu_ratio"] = median(players[0].cpus) / median(players[1].cpus);
        state.counters["before_peak_mib"] = median(players[1].peaks);
        state.counters["peak_ratio"] = median(players[0].peaks) / median(players[1].peaks);
    }
}

enum class Cache { Warm, Cold };
enum class Sound { Machine, Disk };

void playToFirstFrame(benchmark::State& state, Cache cache, Sound sound) {
    try {
        display();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    std::vector<std::string> env = {"LD_PRELOAD=" FIRST_FRAME_EXIT};
    if (sound == Sound::Disk) {
        env.emplace_back("SDL_AUDIODRIVER=disk");
        env.emplace_back("SDL_DISKAUDIOFILE=/dev/null");
    }
    timeInTurn(state, {"", "play"}, env, cache == Cache::Cold);
}

void runZeroLength(benchmark::State& state) {
    test_support::TempFolder folder;
    const fs::path scenario = folder.path / "zero.json";
    std::ofstream(scenario) << R"({ "scene": "lvl1_2", "seed": 7, "frame_dt": 0.02, "duration": 0 })";
    timeInTurn(state, {"", "run", scenario.string()}, {}, false);
}

// A long headless run of the plant as a whole process, start-up included: 60 000 game seconds at
// 0.02 s frames with the rods and pump keeping it working. game_s_per_s (and before_game_s_per_s)
// are the game seconds per wall second of the median run.
void runLongPlant(benchmark::State& state) {
    constexpr double kGameSeconds = 60000;
    test_support::TempFolder folder;
    const fs::path scenario = folder.path / "long.json";
    std::ofstream(scenario) << R"({ "scene": "lvl1_2", "seed": 7, "frame_dt": 0.02, "duration": 60000,
        "actions": [{"t": 0, "slider": "SterjniControl", "value": 0.22},
                    {"t": 0, "slider": "PumpControl", "value": 0.75}] })";
    timeInTurn(state, {"", "run", scenario.string()}, {}, false);
    if (state.counters.count("wall_s") > 0) state.counters["game_s_per_s"] = kGameSeconds / state.counters["wall_s"];
    if (state.counters.count("before_s") > 0)
        state.counters["before_game_s_per_s"] = kGameSeconds / state.counters["before_s"];
}

// The planet viewer's default headless flight (240 frames from orbit down to the ground); what it
// measures is peak_mib (and peak_ratio against the program before).
void flyPlanetViewer(benchmark::State& state, const char* quality) {
    timeInTurn(state, {"", "planet", "--headless", "--quality", quality}, {}, false);
}

BENCHMARK_CAPTURE(playToFirstFrame, warm, Cache::Warm, Sound::Machine)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
BENCHMARK_CAPTURE(playToFirstFrame, cold, Cache::Cold, Sound::Machine)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
BENCHMARK_CAPTURE(playToFirstFrame, warm_disk_device, Cache::Warm, Sound::Disk)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
BENCHMARK(runZeroLength)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(runLongPlant)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(flyPlanetViewer, standard, "Standard")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(flyPlanetViewer, maximum, "Maximum")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
