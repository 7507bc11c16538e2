/*
 * Wraps a libsndfile handle that Open creates and checks, Read and Rewind move through, and the
 * destructor closes.
 */
#include "engine/audio/WavReader.h"

#include <sndfile.h>

namespace eng {

std::unique_ptr<WavReader> WavReader::Open(const std::string& path, std::string& error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        error = "cannot read sound file '" + path + "': " + sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        // No WavReader owns the handle yet, so it must be closed by hand.
        sf_close(file);
        error = "sound file '" + path + "' has no channels or no rate";
        return nullptr;
    }
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<WavReader>(new WavReader(file, info.channels, info.samplerate, info.frames));
}

WavReader::WavReader(void* file, int channels, int sampleRate, long long frames)
    : m_file(file), m_channels(channels), m_sampleRate(sampleRate), m_frames(frames) {}

WavReader::~WavReader() { sf_close(static_cast<SNDFILE*>(m_file)); }

size_t WavReader::Read(float* out, size_t frames) {
    const sf_count_t got = sf_readf_float(static_cast<SNDFILE*>(m_file), out, static_cast<sf_count_t>(frames));
    return got > 0 ? static_cast<size_t>(got) : 0;
}

// sf_seek returns the new frame position, or -1 on failure, so only 0 means the start was reached.
bool WavReader::Rewind() { return sf_seek(static_cast<SNDFILE*>(m_file), 0, SEEK_SET) == 0; }

}  // namespace eng
