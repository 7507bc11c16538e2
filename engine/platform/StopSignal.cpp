#include "engine/platform/StopSignal.h"

#include <csignal>

#include "engine/core/StopRequest.h"

namespace eng {

namespace {

extern "C" void OnStopSignal(int signal) { StopRequest::signal = signal; }

// Without SA_RESTART: a write or an open blocked when the signal comes returns (EINTR), so the
// run can end even then.
void Catch(int signal) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignal::Install() {
    Catch(SIGINT);
    Catch(SIGTERM);
    Catch(SIGHUP);
    // A reader that goes away makes writes fail (EPIPE) instead of killing the process, so the
    // run can clean up, say so and exit 141 as SIGPIPE would.
    std::signal(SIGPIPE, SIG_IGN);
}

int StopSignal::Received() { return StopRequest::signal; }

bool StopSignal::OutputClosed() { return StopRequest::outputClosed.load(); }

void StopSignal::NoteOutputClosed() { StopRequest::outputClosed.store(true); }

int StopSignal::ExitCode() {
    if (StopRequest::signal) return 128 + StopRequest::signal;
    return StopRequest::outputClosed.load() ? 128 + SIGPIPE : 0;
}

void StopSignal::Reset() {
    StopRequest::signal = 0;
    StopRequest::outputClosed.store(false);
}

}  // namespace eng
