#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
constexpr size_t kMaxCaptured = 10000;
bool g_echo = true;
LogLevel g_shown = LogLevel::Info;
std::vector<LogEntry> g_captured;
std::function<void(const LogEntry&)> g_listener;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug: ";
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Debug(const std::string& text) { Write(LogLevel::Debug, text); }
void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Fatal(const std::string& text) {
    // Logged before the abort so that the store, the echo and the listener still receive the last
    // line.
    Error(text);
    std::abort();
}

void Log::Write(LogLevel level, const std::string& text) {
    if (g_captured.size() >= kMaxCaptured) g_captured.erase(g_captured.begin(), g_captured.begin() + kMaxCaptured / 2);
    g_captured.push_back({level, text});
    if (g_echo && level >= g_shown) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
    if (g_listener) g_listener(g_captured.back());
}

void Log::SetEcho(bool echo) { g_echo = echo; }
bool Log::Echo() { return g_echo; }
void Log::SetShownLevel(LogLevel level) { g_shown = level; }
LogLevel Log::ShownLevel() { return g_shown; }
const std::vector<LogEntry>& Log::Captured() { return g_captured; }
void Log::ClearCaptured() { g_captured.clear(); }

bool Log::Contains(const std::string& text, LogLevel level) {
    for (const auto& e : g_captured)
        if (e.level == level && e.text == text) return true;
    return false;
}

bool Log::Contains(const std::string& text) {
    for (const auto& e : g_captured)
        if (e.text == text) return true;
    return false;
}

bool Log::ContainsFragment(const std::string& fragment) {
    for (const auto& e : g_captured)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Replaces the previous listener; an empty function turns listening off.
void Log::SetListener(std::function<void(const LogEntry&)> listener) { g_listener = std::move(listener); }

}  // namespace eng
