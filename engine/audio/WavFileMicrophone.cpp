/*
 * Serves a sound file as microphone input, pulled along by a clock. Advance sets how many samples
 * should have been heard by now, Available reports that count less those already delivered, and
 * Read fetches them one by one through Next. When the decoded samples run out, Next calls Refill,
 * which reads a block, averages it to mono and resamples it if the rates differ. Each Open creates
 * its own reader, so streams share no position.
 */
#include "engine/audio/WavFileMicrophone.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Resampler.h"
#include "engine/audio/WavReader.h"

namespace eng {

namespace {

constexpr size_t kBlockFrames = 4096;

// Hears the file from its start, decoding and resampling a block at a time as the clock asks
// for samples, so memory stays the same however long the file.
class WavFileStream : public MicrophoneStream {
public:
    WavFileStream(std::unique_ptr<WavReader> reader, int frequency, WavFileMicrophone::Clock clock, bool loopFile)
        : m_reader(std::move(reader)),
          m_frequency(frequency),
          m_clock(clock),
          m_loopFile(loopFile),
          m_opened(std::chrono::steady_clock::now()) {
        // One channel, because Refill mixes to mono before resampling.
        if (m_reader->sampleRate() != frequency)
            m_resampler = std::make_unique<Resampler>(m_reader->sampleRate(), frequency, 1);
    }

    void Advance(double elapsedSeconds) override {
        if (m_clock == WavFileMicrophone::Clock::Simulated) {
            // Fractions stay in m_heard: at 22050 Hz and 60 frames a second each step adds 367.5,
            // so 367 samples fall due, then 368.
            m_heard += elapsedSeconds * m_frequency;
        } else {
            const std::chrono::duration<double> since = std::chrono::steady_clock::now() - m_opened;
            // Recomputed from the opening time rather than summed, so the passed elapsedSeconds
            // does not matter and no rounding error builds up.
            m_heard = since.count() * m_frequency;
        }
    }

    size_t Available() const override {
        const double due = std::floor(m_heard) - static_cast<double>(m_delivered);
        return due > 0 ? static_cast<size_t>(due) : 0;
    }

    size_t Read(std::span<float> out) override {
        const size_t n = std::min(out.size(), Available());
        for (size_t i = 0; i < n; ++i) out[i] = Next();
        m_delivered += static_cast<int64_t>(n);
        return n;
    }

private:
    float Next() {
        if (m_cursor >= m_ready.size()) Refill();
        return m_cursor < m_ready.size() ? m_ready[m_cursor++] : 0.0f;  // the room is quiet after the file
    }

    // The next block of mono samples at the recording's rate; empty once the file is over.
    void Refill() {
        m_ready.clear();
        m_cursor = 0;
        // The second pass matters at the end of the file: the first may find no frames and flush
        // nothing, and the second then rewinds if looping, so the next sample comes from the
        // file's start instead of being a silent one.
        for (int pass = 0; pass < 2 && m_ready.empty(); ++pass) {
            if (m_ended) {
                if (!m_loopFile || m_reader->frames() == 0 || !m_reader->Rewind()) return;
                m_ended = false;
                if (m_resampler) m_resampler->Reset();
            }
            const size_t channels = static_cast<size_t>(m_reader->channels());
            m_block.resize(kBlockFrames * channels);
            const size_t got = m_reader->Read(m_block.data(), kBlockFrames);
            m_mono.resize(got);
            for (size_t i = 0; i < got; ++i) {
                float sum = 0;
                for (size_t c = 0; c < channels; ++c) sum += m_block[i * channels + c];
                // Averaging keeps the mix within the range of its inputs: 1.0 and 0.5 give 0.75.
                m_mono[i] = sum / static_cast<float>(channels);
            }
            if (!m_resampler)
                m_ready.assign(m_mono.begin(), m_mono.end());
            else if (got > 0)
                m_resampler->Process(m_mono, m_ready);
            if (got == 0) {
                if (m_resampler) m_resampler->Flush(m_ready);
                m_ended = true;
            }
        }
    }

    std::unique_ptr<WavReader> m_reader;
    std::unique_ptr<Resampler> m_resampler;  // none when the file has the recording's rate
    int m_frequency;
    WavFileMicrophone::Clock m_clock;
    bool m_loopFile;
    std::chrono::steady_clock::time_point m_opened;
    // m_block is interleaved and m_mono is mixed down, both at the file's rate; m_ready is at the
    // recording's rate and m_cursor indexes it.
    std::vector<float> m_block, m_mono, m_ready;
    size_t m_cursor = 0;
    // Once this is set without looping, later refills return at once and Next yields silence.
    bool m_ended = false;
    double m_heard = 0;        // samples the clock says have been captured
    int64_t m_delivered = 0;   // samples handed out
};

}  // namespace

WavFileMicrophone::WavFileMicrophone(std::string path, Clock clock, bool loopFile, std::string deviceName)
    : m_path(std::move(path)), m_clock(clock), m_loopFile(loopFile), m_deviceName(std::move(deviceName)) {}

std::unique_ptr<MicrophoneStream> WavFileMicrophone::Open(const std::string& device, int frequency,
                                                          std::string& error) {
    if (device != m_deviceName) {
        error = "no device named \"" + device + "\"";
        return nullptr;
    }
    auto reader = WavReader::Open(m_path, error);
    if (!reader) return nullptr;
    return std::make_unique<WavFileStream>(std::move(reader), frequency, m_clock, m_loopFile);
}

}  // namespace eng
