#pragma once
// Ctrl-C (SIGINT), SIGTERM and SIGHUP ask the running program to stop: the frame loops end after
// the current frame, the store is flushed and buffered output written as on any ending, and the
// exit code says why (128 + the signal: 130, 143, 129). A write or an open blocked meanwhile
// returns instead of waiting on. An output whose reader closed it ends the run the same way, with
// 141 (128 + SIGPIPE), instead of the signal killing the process. A signal the program was
// started with ignored (a background job's SIGINT) stays ignored.
namespace eng {

class StopSignal {
public:
    static void Install();
    // The signal received, or 0.
    static int Received();
    // A writer found its reader gone (EPIPE).
    static bool OutputClosed();
    static void NoteOutputClosed();
    // A stop of either kind was asked for.
    static bool Stopping() { return Received() != 0 || OutputClosed(); }
    // 128 + the signal received, 141 for a closed output, or 0.
    static int ExitCode();
    // Forgets a received signal (tests).
    static void Reset();
};

}  // namespace eng
