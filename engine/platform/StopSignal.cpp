/*
 * Turns stop signals into a flag that ordinary code polls: the handler only stores the signal
 * number and leaves the work of stopping to whoever reads it.
 */
#include "engine/platform/StopSignal.h"

#include <csignal>

namespace eng {

namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void OnStopSignal(int signal) { g_received = signal; }

void Catch(int signal) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Lets system calls such as read resume after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignal::Install() {
    Catch(SIGINT);
    Catch(SIGTERM);
}

int StopSignal::Received() { return g_received; }

int StopSignal::ExitCode() { return g_received ? 128 + g_received : 0; }

void StopSignal::Reset() { g_received = 0; }

}  // namespace eng
