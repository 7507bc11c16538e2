#pragma once
// Where engine/io reports problems it cannot return to a caller (a failed store write inside a
// frame, a background checkpoint). io sits below the core, so it cannot use eng::Log directly;
// the core installs a sink that forwards to Log, and until then lines go to stderr.
#include <functional>
#include <string>

namespace eng {

class IoLog {
public:
    enum class Level { Warning, Error };
    using Sink = std::function<void(Level level, const std::string& text)>;

    // nullptr restores the stderr sink. Safe to call from any thread.
    static void SetSink(Sink sink);

    static void Warning(const std::string& text);
    static void Error(const std::string& text);
};

}  // namespace eng
