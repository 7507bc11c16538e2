#pragma once
// Shared by the SDL audio tests: choosing SDL's audio driver for one test, raw sample files for
// the "disk" driver, and running the App against the wall clock (real devices consume sound in
// real time, so the frames must not run ahead of it).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <unistd.h>

#include "engine/scene/App.h"

namespace eng::test {

// Sets environment variables for the lifetime of the scope, then puts the old values back.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, old] : m_saved) {
            if (old) {
                setenv(name.c_str(), old->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const std::string& value) {
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

inline bool HasAudioDriver(const std::string& name) {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (name == SDL_GetAudioDriver(i)) return true;
    return false;
}

// Makes SDL's audio start on driver; false when this SDL2 build lacks it.
inline bool UseAudioDriver(ScopedEnvironment& env, const std::string& driver) {
    if (!HasAudioDriver(driver)) return false;
    env.Set("SDL_AUDIODRIVER", driver);
    return true;
}

inline std::string NoDriver(const std::string& name) {
    return "this SDL2 build has no \"" + name + "\" audio driver";
}

// A fresh folder for one test's sound files, removed afterwards.
class TempAudioFolder {
public:
    TempAudioFolder() {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');  // parameterised names hold a slash
        m_path = std::filesystem::temp_directory_path() / ("pawvella-sdlaudio-" + std::to_string(getpid()) + "-" + test);
        std::filesystem::create_directories(m_path);
    }
    ~TempAudioFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempAudioFolder(const TempAudioFolder&) = delete;
    TempAudioFolder& operator=(const TempAudioFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline void WriteRawFloats(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
}

inline std::vector<float> ReadRawFloats(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// A sine that starts off zero, so every one of its samples is told apart from silence.
inline std::vector<float> OffsetTone(double frequency, double seconds, int rate, float amplitude) {
    std::vector<float> out(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude *
                 static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * static_cast<double>(i) / rate + 0.3));
    return out;
}

// Steps the App at 60 Hz, each frame no earlier than the wall clock says it is due.
class WallClockFrames {
public:
    explicit WallClockFrames(App& app) : m_app(app), m_start(std::chrono::steady_clock::now()) {}

    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * kRate));
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Frames until done() holds; false after timeoutSeconds.
    template <class Pred>
    bool RunUntil(Pred done, double timeoutSeconds) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            Frame();
        }
        return true;
    }

private:
    static constexpr double kRate = 60.0;
    void Frame() {
        ++m_frames;
        std::this_thread::sleep_until(m_start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(m_frames / kRate)));
        m_app.Step(static_cast<float>(1.0 / kRate));
    }

    App& m_app;
    std::chrono::steady_clock::time_point m_start;
    int64_t m_frames = 0;
};

// Asks done() every couple of milliseconds until it holds (true) or the deadline passes (false).
template <class Pred>
bool PollUntil(Pred done, double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Asks holds() every couple of milliseconds for `seconds`; false at the first time it fails.
template <class Pred>
bool HoldsFor(Pred holds, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (!holds()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return holds();
}

}  // namespace eng::test
