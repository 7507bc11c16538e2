#pragma once
// Ctrl-C (SIGINT) and SIGTERM ask the running program to stop: the frame loops end after the
// current frame, the store is flushed and buffered output written as on any ending, and the exit
// code says why (128 + the signal: 130, 143). A signal the program was started with ignored (a
// background job's SIGINT) stays ignored.
namespace eng {

class StopSignal {
public:
    static void Install();
    // The signal received, or 0.
    static int Received();
    // 128 + the signal received, or 0.
    static int ExitCode();
    // Forgets a received signal (tests).
    static void Reset();
};

}  // namespace eng
