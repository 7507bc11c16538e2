#pragma once
// Runs work in a forked child and SIGKILLs it mid-way, to prove what survives a killed process.
// The child writes one byte to ackFd after each step it has completed; the parent kills it once
// killAfter bytes have arrived and reports every acknowledgement the child managed to send.
#include <functional>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace eng::test {

struct KillOutcome {
    int acks = 0;          // steps the child reported as done before it died
    bool killed = false;   // died of our SIGKILL (false: it exited on its own, i.e. failed)
    int exitCode = -1;     // when it exited on its own
};

inline void Ack(int ackFd) {
    char b = 1;
    if (::write(ackFd, &b, 1) != 1) ::_exit(120);
}

// work never returns normally in a passing run; if it does, the child exits with code 0.
inline KillOutcome RunAndKill(const std::function<void(int ackFd)>& work, int killAfter) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        work(fds[1]);
        ::_exit(0);  // no test-framework teardown in the child
    }
    ::close(fds[1]);
    KillOutcome out;
    char buffer[4096];
    bool sent = false;
    for (;;) {
        ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // every writer gone: the child is dead
        out.acks += static_cast<int>(n);
        if (!sent && out.acks >= killAfter) {
            ::kill(pid, SIGKILL);
            sent = true;
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    out.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFEXITED(status)) out.exitCode = WEXITSTATUS(status);
    return out;
}

}  // namespace eng::test
