#pragma once
// Game log with four levels. Lines at or above the shown level (Info unless the run is verbose)
// also go to stderr unless echo is off; every line is captured for tests, whatever its level.
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    // Details for whoever debugs the subsystem (network chatter, step-by-step traces).
    static void Debug(const std::string& text);
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);
    // Logs text as an error, then ends the process: for a call that cannot go on at all.
    [[noreturn]] static void Fatal(const std::string& text);

    // Echo to stderr (on by default, tools and tests may turn it off).
    static void SetEcho(bool echo);
    static bool Echo();
    // The lowest level echoed: Info by default, Debug for a verbose run.
    static void SetShownLevel(LogLevel level);
    static LogLevel ShownLevel();

    // Captured lines since the last Clear; capture is always on and bounded.
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    static bool Contains(const std::string& text, LogLevel level);
    static bool Contains(const std::string& text);
    // Some captured line holds `fragment` (for diagnostics that name files and values).
    static bool ContainsFragment(const std::string& fragment);

    // An extra listener, for the desktop console or a tool's output.
    static void SetListener(std::function<void(const LogEntry&)> listener);
};

}  // namespace eng
