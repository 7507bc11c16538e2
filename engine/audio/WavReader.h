#pragma once
// Reads a sound file block by block (any format libsndfile reads, interleaved float frames), so
// that a long file is never held in memory whole.
#include <cstddef>
#include <memory>
#include <string>

namespace eng {

class WavReader {
public:
    // Nothing, with error set, when the file is missing or not a sound file.
    static std::unique_ptr<WavReader> Open(const std::string& path, std::string& error);
    ~WavReader();
    WavReader(const WavReader&) = delete;
    WavReader& operator=(const WavReader&) = delete;

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    long long frames() const { return m_frames; }

    // Up to `frames` frames into out (frames * channels floats); 0 at the end of the file.
    size_t Read(float* out, size_t frames);
    // Back to the first frame.
    bool Rewind();

private:
    WavReader(void* file, int channels, int sampleRate, long long frames);

    void* m_file;  // SNDFILE
    int m_channels;
    int m_sampleRate;
    long long m_frames;
};

}  // namespace eng
