#pragma once
// The room a test's microphone hears, on the harness's virtual clock. The room is quiet (or
// holds a steady background) and plays queued sounds one after another; every frame the frame's
// worth of samples is pushed to a TestMicrophone, but only while a recording runs, as a real
// microphone hears nothing before it is started.
//     MicFeeder room(h, 10000);
//     room.Say(Tone(440, 1.0, 10000, 0.6f));
//     room.RunFor(3.0f);
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/audio/TestMicrophone.h"
#include "tests/support/GameHarness.h"

namespace eng::test {

class MicFeeder {
public:
    MicFeeder(GameHarness& harness, int rate) : m_harness(harness), m_rate(rate) {
        m_mic = std::make_shared<TestMicrophone>();
        Microphone::SetBackend(m_mic);
    }

    TestMicrophone& mic() { return *m_mic; }
    int rate() const { return m_rate; }

    // Queues a sound after whatever is still playing.
    void Say(std::span<const float> samples) { m_queue.insert(m_queue.end(), samples.begin(), samples.end()); }
    // A sound that plays under everything, sample by sample of room time (nullptr: quiet).
    void Background(std::function<float(int64_t)> background) { m_background = std::move(background); }
    bool saying() const { return !m_queue.empty(); }
    // Samples the room has produced so far (heard or not).
    int64_t roomSamples() const { return m_roomSamples; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Feed();
            m_harness.Step();
        }
    }
    void RunFor(float seconds) {
        Step(static_cast<int>(std::ceil(seconds / m_harness.app().config().frameDeltaTime - 1e-4f)));
    }
    bool RunUntil(const std::function<bool()>& done, float timeoutSeconds = 10.0f) {
        const int maxFrames = static_cast<int>(std::ceil(timeoutSeconds / m_harness.app().config().frameDeltaTime));
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

private:
    // The samples of the coming frame: the clock advances by one frame step in Step().
    void Feed() {
        m_due += static_cast<double>(m_harness.app().config().frameDeltaTime) * m_rate;
        const auto count = static_cast<size_t>(std::floor(m_due));
        m_due -= static_cast<double>(count);
        m_block.resize(count);
        for (float& sample : m_block) {
            float value = m_background ? m_background(m_roomSamples) : 0.0f;
            if (!m_queue.empty()) {
                value += m_queue.front();
                m_queue.pop_front();
            }
            sample = value;
            ++m_roomSamples;
        }
        if (Microphone::IsRecording("")) m_mic->Push(m_block);
    }

    GameHarness& m_harness;
    int m_rate;
    std::shared_ptr<TestMicrophone> m_mic;
    std::deque<float> m_queue;
    std::function<float(int64_t)> m_background;
    std::vector<float> m_block;
    double m_due = 0;
    int64_t m_roomSamples = 0;
};

}  // namespace eng::test
