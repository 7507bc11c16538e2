#pragma once
// Why the program is asked to stop, readable from every module: the signal received (set by the
// platform's StopSignal handler) and whether an output's reader went away. A write loop that a
// stop signal interrupts gives up instead of trying again.
#include <atomic>
#include <csignal>

namespace eng {

struct StopRequest {
    static inline volatile std::sig_atomic_t signal = 0;
    // An output whose reader closed it (a pipe into `head`): the run ends as SIGPIPE would, 141.
    static inline std::atomic<bool> outputClosed{false};
};

}  // namespace eng
