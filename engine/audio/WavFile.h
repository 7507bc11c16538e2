#pragma once
// WAV files through libsndfile: any rate, channels and sample format in, 32-bit floats out;
// float samples out as 16-bit PCM or 32-bit float. Writes go to a temporary file that is
// renamed over the target, so a crash never leaves half a file.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

enum class WavFormat { Pcm16, Float32 };

// What a sound file holds, read from its header without decoding it.
struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    long long frames = 0;    // the frames actually present
    bool cutShort = false;   // the header promises more sample data than the file holds
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

class WavFile {
public:
    // False with error set when the file is missing or not a sound file libsndfile reads.
    static bool Read(const std::string& path, WavData& out, std::string* error = nullptr);
    static bool Probe(const std::string& path, WavInfo& out, std::string* error = nullptr);
    static bool ReadMemory(std::span<const unsigned char> bytes, WavData& out, std::string* error = nullptr);

    // samples are interleaved; PCM output clips to -1..1.
    static bool Write(const std::string& path, std::span<const float> samples, int channels, int sampleRate,
                      WavFormat format = WavFormat::Pcm16, std::string* error = nullptr);
    static bool Write(const std::string& path, const WavData& data, WavFormat format = WavFormat::Pcm16,
                      std::string* error = nullptr) {
        return Write(path, data.samples, data.channels, data.sampleRate, format, error);
    }
    // The bytes of a WAV file, for callers that store them elsewhere.
    static std::vector<unsigned char> Encode(std::span<const float> samples, int channels, int sampleRate,
                                             WavFormat format = WavFormat::Pcm16);
};

}  // namespace eng
