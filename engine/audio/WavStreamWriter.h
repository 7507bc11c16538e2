#pragma once
// A 16-bit PCM WAV file written block by block as the mix is made, so that memory stays flat
// however long the run. A file target is written through AtomicFileWriter (it appears whole on
// Finish, and only where a regular file or nothing stands); "-" streams to standard output, whose
// header sizes are patched when it is a file and left at the streaming maximum when it is a pipe.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutputSink.h"

namespace eng {

class AtomicFileWriter;

class WavStreamWriter : public AudioOutputSink {
public:
    // Nothing with error set when the target cannot be written (checked before any work).
    static std::unique_ptr<WavStreamWriter> Open(const std::string& path, int channels, int sampleRate,
                                                 std::string* error);
    ~WavStreamWriter() override;

    // Blocks must come in the format given to Open; another format is an error reported by Finish.
    void Write(const float* samples, size_t frames, int channels, int sampleRate) override;
    // Completes the header and puts the file in place; false with error when anything failed.
    bool Finish(std::string* error);
    // A write has failed (the rest of the stream is dropped); Finish says why.
    bool failed() const { return !m_error.empty(); }

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    double seconds() const { return static_cast<double>(m_frames) / m_sampleRate; }

private:
    WavStreamWriter(std::unique_ptr<AtomicFileWriter> file, int fd, int channels, int sampleRate);
    bool Emit(const void* data, size_t size);
    bool PatchHeader();

    std::unique_ptr<AtomicFileWriter> m_file;  // null: standard output
    int m_fd = -1;
    int m_channels;
    int m_sampleRate;
    uint64_t m_frames = 0;
    std::vector<int16_t> m_pcm;
    std::string m_error;
    bool m_finished = false;
};

}  // namespace eng
