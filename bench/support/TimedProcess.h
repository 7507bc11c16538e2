#pragma once
// Runs a program to its end and times it from outside, as a player's shell would: wall time
// from spawn to exit and the child's user+system CPU time. Standard output is dropped; standard
// error goes to /dev/null or to a file the caller reads afterwards, or is read as it comes to
// time the moment a line of it first holds a given text (RunProcessUntilMark).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct ProcessRun {
    double wallMs = 0;
    double cpuMs = 0;
    bool ok = false;  // it ran and exited with 0
    std::optional<double> markMs;  // when its standard error first showed the mark
};

namespace detail {

inline void Finish(pid_t pid, std::chrono::steady_clock::time_point start, ProcessRun& run) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace detail

inline ProcessRun RunProcess(const std::vector<std::string>& args, const std::string& errorFile = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) detail::Finish(pid, start, run);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// As RunProcess, reading standard error as it comes: markMs is the time from the spawn to the
// first read that completes the mark (a program reports each step as one write).
inline ProcessRun RunProcessUntilMark(const std::vector<std::string>& args, const std::string& mark) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ProcessRun run;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string seen;
    char buffer[4096];
    for (ssize_t got; spawned && (got = read(fds[0], buffer, sizeof buffer)) > 0;) {
        if (run.markMs) continue;
        seen.append(buffer, static_cast<size_t>(got));
        if (seen.find(mark) != std::string::npos)
            run.markMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    close(fds[0]);
    if (spawned) detail::Finish(pid, start, run);
    return run;
}

// The folder of the running program: the benchmarks find the programs they time beside them.
inline std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace bench
