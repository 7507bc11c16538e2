#pragma once
// Collects what engine/io logs while a test runs (from any thread), and puts the default sink back
// afterwards.
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/IoLog.h"

namespace eng::test {

class IoLogCapture {
public:
    IoLogCapture() {
        IoLog::SetSink([this](IoLog::Level level, const std::string& text) {
            std::lock_guard lock(mutex_);
            lines_.push_back((level == IoLog::Level::Error ? "error: " : "warning: ") + text);
        });
    }
    ~IoLogCapture() { IoLog::SetSink(nullptr); }
    IoLogCapture(const IoLogCapture&) = delete;
    IoLogCapture& operator=(const IoLogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool Contains(const std::string& part) const {
        std::lock_guard lock(mutex_);
        for (const std::string& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace eng::test
