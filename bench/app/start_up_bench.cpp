// start_up_bench.cpp: how long the `fission` program takes to start, each run a process of its
// own as a player starts it: `fission play` to its first presented frame (in a private X server,
// ended there by first_frame_exit), and `fission run` of a scenario of no length, headless.
// Timed from the start of the process to its exit (wall time), with the process's own processor
// time as the counter cpu_s. "warm" runs keep one home folder (settings, the sound cache, Mesa's
// shader cache) made by a first run that is not timed; "cold" runs start each from an empty one.
// The play runs use this machine's sound device, or none; "disk" gives them SDL's disk driver,
// so that a device opens. FISSION_BENCH_BEFORE=/path/to/another/fission times that program
// too, each case just before this build's, for a before-and-after ratio in one run.
// Depends on: tests/support (x_display.h, temp_folder.h), POSIX (fork, exec, wait4).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;

struct Finished {
    double wall = 0;
    double cpu = 0;
    int status = -1;  // exit status; -1 when it was stopped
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

enum class Cache { Warm, Cold };
enum class Sound { Machine, Disk };

void playToFirstFrame(benchmark::State& state, const std::string& program, Cache cache, Sound sound) {
    try {
        display();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    test_support::TempFolder folder;
    const fs::path home = folder.path / "home";
    std::vector<std::string> env = {"LD_PRELOAD=" FIRST_FRAME_EXIT};
    if (sound == Sound::Disk) {
        env.emplace_back("SDL_AUDIODRIVER=disk");
        env.emplace_back("SDL_DISKAUDIOFILE=/dev/null");
    }
    const auto once = [&] {
        std::vector<std::string> all = homeOf(home);
        all.insert(all.end(), env.begin(), env.end());
        return runProcess({program, "play"}, all, folder.path);
    };
    if (cache == Cache::Warm && once().status != 0) {
        state.SkipWithError("fission play did not reach its first frame");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        if (cache == Cache::Cold) fs::remove_all(home);
        const Finished f = once();
        if (f.status != 0) {
            state.SkipWithError("fission play did not reach its first frame");
            return;
        }
        state.SetIterationTime(f.wall);
        cpu += f.cpu;
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void runZeroLength(benchmark::State& state, const std::string& program) {
    test_support::TempFolder folder;
    const fs::path scenario = folder.path / "zero.json";
    std::ofstream(scenario) << R"({ "scene": "lvl1_2", "seed": 7, "frame_dt": 0.02, "duration": 0 })";
    const std::vector<std::string> env = homeOf(folder.path / "home");
    if (runProcess({program, "run", scenario.string()}, env, folder.path).status != 0) {
        state.SkipWithError("fission run failed");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const Finished f = runProcess({program, "run", scenario.string()}, env, folder.path);
        if (f.status != 0) {
            state.SkipWithError("fission run failed");
            return;
        }
        state.SetIterationTime(f.wall);
        cpu += f.cpu;
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

// Registers every start-up benchmark, each for the program before (when there is one) and then
// for this build's, so that the two run next to each other.
const bool registered = [] {
    const char* before = std::getenv("FISSION_BENCH_BEFORE");
    std::vector<std::pair<std::string, std::string>> programs;
    if (before && *before) programs.emplace_back("before", before);
    programs.emplace_back("this_build", FISSION_EXECUTABLE);
    const auto add = [&](const std::string& name, auto&& run) {
        for (const auto& [who, program] : programs) {
            // The library keeps what it registers until the program ends.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            benchmark::RegisterBenchmark((name + "/" + who).c_str(),
                                         [run, program = program](benchmark::State& s) { run(s, program); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(7);
        }
    };
    add("PlayToFirstFrame/warm",
        [](benchmark::State& s, const std::string& p) { playToFirstFrame(s, p, Cache::Warm, Sound::Machine); });
    add("PlayToFirstFrame/cold",
        [](benchmark::State& s, const std::string& p) { playToFirstFrame(s, p, Cache::Cold, Sound::Machine); });
    add("PlayToFirstFrame/warm_disk",
        [](benchmark::State& s, const std::string& p) { playToFirstFrame(s, p, Cache::Warm, Sound::Disk); });
    add("RunZeroLength/warm", [](benchmark::State& s, const std::string& p) { runZeroLength(s, p); });
    return true;
}();

}  // namespace
