/*
 * Sends each problem line to the installed sink, or to stderr when there is none. The sink is
 * shared by all threads and is read and replaced only under SinkMutex.
 */
#include "engine/io/IoLog.h"

#include <cstdio>
#include <mutex>

namespace eng {

namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

IoLog::Sink& CurrentSink() {
    static IoLog::Sink sink;
    return sink;
}

void Emit(IoLog::Level level, const std::string& text) {
    // Works on a copy, so SetSink can replace the sink during the call; the old one may therefore
    // still receive a line just after SetSink returns.
    IoLog::Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    // Called outside the lock so a sink may log again without deadlocking.
    if (sink) {
        sink(level, text);
        return;
    }
    std::fprintf(stderr, "[io] %s: %s\n", level == IoLog::Level::Error ? "error" : "warning",
                 text.c_str());
}

}  // namespace

void IoLog::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

void IoLog::Warning(const std::string& text) { Emit(Level::Warning, text); }
void IoLog::Error(const std::string& text) { Emit(Level::Error, text); }

}  // namespace eng
