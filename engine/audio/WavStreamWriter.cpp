#include "engine/audio/WavStreamWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/StopRequest.h"
#include "engine/io/AtomicFileWriter.h"

namespace eng {

namespace {

constexpr size_t kHeaderBytes = 44;
constexpr uint32_t kStreamingSize = 0xFFFFFFFFu;  // "until the end of the stream"

void Put16(unsigned char* at, uint16_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}

void Put32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

std::array<unsigned char, kHeaderBytes> Header(int channels, int sampleRate, uint64_t dataBytes) {
    std::array<unsigned char, kHeaderBytes> h{};
    // The RIFF size counts everything after its own first 8 bytes, which is data + 36, and must
    // fit in 32 bits. For 1000 stereo frames data is 4000 and riff 4036; totals too large for that
    // fall back to the streaming value.
    const uint32_t data = dataBytes > kStreamingSize - 36 ? kStreamingSize : static_cast<uint32_t>(dataBytes);
    const uint32_t riff = data == kStreamingSize ? kStreamingSize : data + 36;
    std::memcpy(h.data(), "RIFF", 4);
    Put32(h.data() + 4, riff);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    Put32(h.data() + 16, 16);
    Put16(h.data() + 20, 1);  // PCM
    Put16(h.data() + 22, static_cast<uint16_t>(channels));
    Put32(h.data() + 24, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 48000 Hz in stereo gives 192000.
    Put32(h.data() + 28, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(h.data() + 32, static_cast<uint16_t>(channels * 2));
    Put16(h.data() + 34, 16);
    std::memcpy(h.data() + 36, "data", 4);
    Put32(h.data() + 40, data);
    return h;
}

// Full scale is 32768, as readers divide by it; +1.0 clips to the largest sample.
int16_t ToPcm16(float sample) {
    // NaN and infinity become silence; 0.5 gives 16384.
    const float scaled = std::isfinite(sample) ? sample * 32768.0f : 0.0f;
    return static_cast<int16_t>(std::clamp(std::lrint(scaled), -32768L, 32767L));
}

// A write blocked on a reader that does not read returns when a stop signal comes (EINTR): the
// stream ends there. A reader that has gone (EPIPE) ends the run as a closed output.
bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR && !StopRequest::signal) continue;
        if (n < 0 && errno == EPIPE) StopRequest::outputClosed.store(true);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::unique_ptr<WavStreamWriter> WavStreamWriter::Open(const std::string& path, int channels, int sampleRate,
                                                       std::string* error) {
    auto fail = [&](std::string text) -> std::unique_ptr<WavStreamWriter> {
        if (error) *error = std::move(text);
        return nullptr;
    };
    if (channels <= 0 || sampleRate <= 0) return fail("channels and rate must be positive");
    std::unique_ptr<WavStreamWriter> writer;
    if (path == "-") {
        if (::isatty(STDOUT_FILENO)) return fail("standard output is a terminal; redirect it to a file or a pipe");
        writer.reset(new WavStreamWriter(nullptr, STDOUT_FILENO, channels, sampleRate));
    } else {
        auto file = std::make_unique<AtomicFileWriter>(path);
        if (!file->ok()) return fail(file->error());
        writer.reset(new WavStreamWriter(std::move(file), -1, channels, sampleRate));
    }
    const auto header = Header(channels, sampleRate, kStreamingSize);
    if (!writer->Emit(header.data(), header.size())) return fail(writer->m_error);
    return writer;
}

WavStreamWriter::WavStreamWriter(std::unique_ptr<AtomicFileWriter> file, int fd, int channels, int sampleRate)
    : m_file(std::move(file)), m_fd(fd), m_channels(channels), m_sampleRate(sampleRate) {}

// Defined here because the header only declares AtomicFileWriter, and unique_ptr needs the full
// type to delete it.
WavStreamWriter::~WavStreamWriter() = default;

bool WavStreamWriter::Emit(const void* data, size_t size) {
    if (!m_error.empty()) return false;
    if (m_file) {
        if (!m_file->Append(data, size)) m_error = m_file->error();
    } else if (!WriteFully(m_fd, static_cast<const char*>(data), size)) {
        const int err = errno;
        m_error = err == EPIPE   ? std::string("standard output was closed by its reader")
                  : err == EINTR ? std::string("a stop signal came while standard output was not being read")
                                 : std::string("cannot write to standard output: ") + std::strerror(err);
    }
    return m_error.empty();
}

// m_frames grows only when a block was emitted whole, since PatchHeader derives both the data size
// and the header's position from it.
void WavStreamWriter::Write(const float* samples, size_t frames, int channels, int sampleRate) {
    if (m_finished || !m_error.empty()) return;
    if (channels != m_channels || sampleRate != m_sampleRate) {
        m_error = "the mix changed format during the run (" + std::to_string(channels) + " channels at " +
                  std::to_string(sampleRate) + " Hz)";
        return;
    }
    const size_t count = frames * static_cast<size_t>(channels);
    m_pcm.resize(count);
    std::transform(samples, samples + count, m_pcm.begin(), ToPcm16);
    // WAV samples are little-endian, as is every platform this builds for.
    if (Emit(m_pcm.data(), count * sizeof(int16_t))) m_frames += frames;
}

bool WavStreamWriter::PatchHeader() {
    const auto header = Header(m_channels, m_sampleRate, m_frames * static_cast<uint64_t>(m_channels) * 2);
    if (m_file) {
        if (!m_file->WriteAt(0, header.data(), header.size())) m_error = m_file->error();
        return m_error.empty();
    }
    // Standard output redirected to a file can be patched; a pipe keeps the streaming sizes.
    struct stat st {};
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) return true;
    const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
    // Standard output may have held bytes before the header. With 100 of them and 10 stereo
    // frames, end is 184 and start is 184 - (44 + 40) = 100.
    const off_t start = end - static_cast<off_t>(kHeaderBytes + m_frames * static_cast<uint64_t>(m_channels) * 2);
    // A failed seek or an offset before the file's start leaves the header as it is, without
    // reporting an error.
    if (end < 0 || start < 0) return true;
    // pwrite leaves the descriptor's offset at the end of the data.
    if (::pwrite(m_fd, header.data(), header.size(), start) != static_cast<ssize_t>(header.size()))
        m_error = std::string("cannot write to standard output: ") + std::strerror(errno);
    return m_error.empty();
}

bool WavStreamWriter::Finish(std::string* error) {
    if (!m_finished) {
        m_finished = true;
        // The order matters: Commit runs only when no write failed and the header was patched, so
        // a failed run is not put in place. Later calls skip this and return the same result.
        if (m_error.empty() && PatchHeader() && m_file && !m_file->Commit()) m_error = m_file->error();
    }
    if (!m_error.empty() && error) *error = m_error;
    return m_error.empty();
}

}  // namespace eng
