// The whole game in its window under software OpenGL (llvmpipe on a virtual X server of its own),
// 1280x720 at 30 frames a second: the process CPU of `pawvella --scene <scene>` beside the floor,
// the same program opening the same window and only clearing it (`--clear-only`), run in pairs.
//   WindowCpu/<scene>: per iteration one floor run, then one run of the scene. Each run's CPU
//                      (user + system of every thread, from /proc/<pid>/stat) is read over the
//                      measured stretch only: it starts a settling second after the window opens
//                      (shaders, first uploads) and lasts 10 s.
// Counters: "cores" the scene's CPU over wall time, "fps" the frames its window showed a second,
// "msPerFrame" its CPU per frame and "coresAt30" that at 30 frames a second (budget: at most 3;
// the same as "cores" when the machine keeps up, the fair figure when a loaded one does not);
// "floor..." the same for the clear-only window; "ratio" the scene's CPU per frame over the
// floor's.
// A run that does not show what it should (no software renderer, another scene at its end, a
// window paced above 30 frames a second or far below it, a failed exit) stops the benchmark with
// an error. The smoke run's stretch is too short for its frame rate to mean much: it checks only
// that the pacing is not above the rate.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/DataFolder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

const bool kSmoke = std::getenv("PAWVELLA_BENCH_SMOKE") != nullptr;
// The smoke run proves the pair still runs: a short stretch once.
const double kSettle = kSmoke ? 0.3 : 1.0;
const double kMeasure = kSmoke ? 1.0 : 10.0;
constexpr int kStartTimeout = 180;  // loading a scene on a loaded machine
constexpr int kFps = 30;

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// Descriptors opened without close-on-exec stay open in the child (Xvfb's -displayfd pipe).
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int stdoutFd, int stderrFd) {
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    posix_spawn_file_actions_adddup2(&actions, stderrFd, 2);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

std::vector<std::string> Environment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return env;
}

void Set(std::vector<std::string>& env, const std::string& name, const std::string& value) {
    std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    env.push_back(name + "=" + value);
}

// A virtual X server for this program's runs, whatever display the caller has: the runs measure
// software drawing, not the caller's graphics card.
class VirtualDisplay {
public:
    ~VirtualDisplay() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    // ":N", or empty with the reason in error.
    const std::string& Name(std::string& error) {
        if (m_name.empty() && m_error.empty()) Start();
        error = m_error;
        return m_name;
    }

private:
    void Start() {
        int fds[2];
        if (pipe(fds) != 0) {
            m_error = "cannot make a pipe for Xvfb";
            return;
        }
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
        m_pid = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                      Environment(), devNull, devNull);
        close(fds[1]);
        close(devNull);
        if (m_pid <= 0) {
            close(fds[0]);
            m_error = "cannot start Xvfb (scripts/install-deps.sh installs it)";
            return;
        }
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 30000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            m_error = "Xvfb did not tell its display number";
            return;
        }
        m_name = ":" + number;
    }

    pid_t m_pid = -1;
    std::string m_name, m_error;
};

VirtualDisplay g_display;

// User + system CPU seconds of every thread of a live process so far.
std::optional<double> ProcessCpu(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');
    if (end == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 0; fields >> field; ++i) {  // from the state (field 3): utime is field 14, stime 15
        if (i == 11) user = std::stoull(field);
        if (i == 12) {
            system = std::stoull(field);
            return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    }
    return std::nullopt;
}

// What the child wrote to standard error, line by line, read as it comes.
class ChildLog {
public:
    explicit ChildLog(int fd) : m_fd(fd) {}
    ~ChildLog() { close(m_fd); }
    // Reads until a line containing `text` arrives, the child closes its end, or the deadline.
    bool WaitFor(const std::string& text, Clock::time_point deadline) {
        for (;;) {
            if (Has(text)) return true;
            if (m_closed || Clock::now() >= deadline) return false;
            ReadSome(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
        }
    }
    // Keeps the pipe empty while the child runs (it must never block writing).
    void Drain() { ReadSome(std::chrono::milliseconds(0)); }
    void ReadToEnd(Clock::time_point deadline) {
        while (!m_closed && Clock::now() < deadline)
            ReadSome(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
    }
    bool Has(const std::string& text) const { return m_text.find(text) != std::string::npos; }
    // The rest of the line after `start`, or empty.
    std::string LineAfter(const std::string& start) const {
        const size_t at = m_text.find(start);
        if (at == std::string::npos) return {};
        const size_t from = at + start.size();
        return m_text.substr(from, m_text.find('\n', from) - from);
    }
    const std::string& text() const { return m_text; }

private:
    void ReadSome(std::chrono::milliseconds wait) {
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<long long>(0, wait.count()))) <= 0) return;
        char buffer[4096];
        const ssize_t n = read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            m_closed = true;
        else
            m_text.append(buffer, static_cast<size_t>(n));
    }

    int m_fd;
    std::string m_text;
    bool m_closed = false;
};

struct WindowRun {
    double cores = 0;
    double fps = 0;
    double MsPerFrame() const { return fps > 0 ? cores * 1000 / fps : 0; }
    std::string error;  // empty: the run showed what it should
};

// The last lines of a child's log, for an error message.
std::string Tail(const std::string& log) {
    const size_t from = log.size() > 600 ? log.size() - 600 : 0;
    return log.substr(from);
}

// One run of the game's window: `scene` played, or only cleared with clearOnly.
WindowRun MeasureWindow(const std::string& scene, bool clearOnly) {
    WindowRun run;
    const std::string display = g_display.Name(run.error);
    if (display.empty()) return run;
    const std::string pawvella = (ProgramFolder() / "pawvella").string();
    if (!std::filesystem::exists(pawvella)) {
        run.error = "no program at " + pawvella;
        return run;
    }
    const std::filesystem::path data = eng::DataFolder::MakeTempDir("pawvella-window-cpu");
    std::vector<std::string> env = Environment();
    Set(env, "DISPLAY", display);
    Set(env, "LIBGL_ALWAYS_SOFTWARE", "1");
    Set(env, "GALLIUM_DRIVER", "llvmpipe");
    Set(env, "XDG_DATA_HOME", data.string());  // a fresh player, and no other run's data lock
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", kSettle + kMeasure + 0.5);
    std::vector<std::string> args{pawvella, "--scene", scene, "--size", "1280x720", "--seconds", seconds};
    if (clearOnly) args.emplace_back("--clear-only");

    int err[2];
    if (pipe2(err, O_CLOEXEC) != 0) {
        run.error = "cannot make a pipe";
        return run;
    }
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = Spawn(args, env, devNull, err[1]);
    close(err[1]);
    close(devNull);
    ChildLog log(err[0]);
    if (pid <= 0) {
        run.error = "cannot start " + pawvella;
        return run;
    }
    const std::string what = clearOnly ? "the clear-only window" : "\"" + scene + "\"";
    if (!log.WaitFor("window 1280x720, ", Clock::now() + std::chrono::seconds(kStartTimeout))) {
        kill(pid, SIGKILL);
        run.error = what + ": no 1280x720 window opened: " + Tail(log.text());
    } else {
        std::this_thread::sleep_for(Seconds(kSettle));
        log.Drain();
        const auto cpu0 = ProcessCpu(pid);
        const auto wall0 = Clock::now();
        std::this_thread::sleep_for(Seconds(kMeasure));
        const auto cpu1 = ProcessCpu(pid);
        const double wall = Seconds(Clock::now() - wall0).count();
        if (cpu0 && cpu1) run.cores = (*cpu1 - *cpu0) / wall;
        else run.error = what + ": the run ended before its measured stretch did";
    }
    log.ReadToEnd(Clock::now() + std::chrono::seconds(60));
    if (!log.Has("window run ")) kill(pid, SIGKILL);  // no end in sight
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (!run.error.empty()) return run;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.error = what + ": the program failed: " + Tail(log.text());
        return run;
    }
    if (!log.Has("software renderer")) {
        run.error = what + ": not drawn by a software renderer: " + log.LineAfter("window 1280x720, ");
        return run;
    }
    if (!clearOnly && !log.Has("in \"" + scene + "\"\n")) {
        run.error = what + ": the run ended in another scene: " + log.LineAfter("window run ");
        return run;
    }
    int frames = 0;
    float ran = 0;
    if (std::sscanf(log.LineAfter("window showed ").c_str(), "%d frames in %f s", &frames, &ran) != 2 || ran <= 0) {
        run.error = what + ": the window did not say how many frames it showed";
        return run;
    }
    run.fps = frames / ran;
    // Above the rate the pacing is off; far below it the window was not drawing what the game asks.
    if (run.fps > kFps * 1.1 || (!kSmoke && run.fps < kFps * 0.33)) {
        char text[160];
        std::snprintf(text, sizeof text, ": %.1f frames a second instead of %d", run.fps, kFps);
        run.error = what + text;
    }
    return run;
}

void WindowCpu(benchmark::State& state, const std::string& scene) {
    double cores = 0, floorCores = 0, fps = 0, floorFps = 0, ms = 0, floorMs = 0;
    for (auto _ : state) {
        const WindowRun floor = MeasureWindow(scene, true);
        if (!floor.error.empty()) return state.SkipWithError(floor.error.c_str());
        const WindowRun game = MeasureWindow(scene, false);
        if (!game.error.empty()) return state.SkipWithError(game.error.c_str());
        cores += game.cores;
        floorCores += floor.cores;
        fps += game.fps;
        floorFps += floor.fps;
        ms += game.MsPerFrame();
        floorMs += floor.MsPerFrame();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cores"] = cores / n;
    state.counters["fps"] = fps / n;
    state.counters["msPerFrame"] = ms / n;
    state.counters["coresAt30"] = ms / n * kFps / 1000;
    state.counters["floorCores"] = floorCores / n;
    state.counters["floorFps"] = floorFps / n;
    state.counters["floorMsPerFrame"] = floorMs / n;
    state.counters["ratio"] = floorMs > 0 ? ms / floorMs : 0;
}

BENCHMARK_CAPTURE(WindowCpu, MainScene, std::string("MainScene"))
    ->Name("WindowCpu/MainScene")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(WindowCpu, InDoorScene, std::string("InDoorScene"))
    ->Name("WindowCpu/InDoorScene")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
