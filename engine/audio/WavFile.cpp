/*
 * Decodes sound files or byte buffers to interleaved floats and encodes floats to WAV bytes, both
 * through libsndfile. Read and ReadMemory differ in how they open the handle and share ReadOpen
 * for the decoding. Encode writes into a MemoryIo buffer through libsndfile's callbacks, and Write
 * passes the finished bytes to AtomicFile, so the whole encoded file is in memory before the disk
 * is touched. Probe takes its numbers from a WavReader and walks the chunks separately to detect a
 * truncated file.
 */
#include "engine/audio/WavFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/audio/WavReader.h"
#include "engine/io/AtomicFile.h"

namespace eng {

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Rejects a bad format before touching out, so a failed call leaves the caller's data as it was.
bool ReadOpen(SNDFILE* file, const SF_INFO& info, WavData& out) {
    if (info.channels <= 0 || info.samplerate <= 0) return false;
    out.sampleRate = info.samplerate;
    out.channels = info.channels;
    out.samples.assign(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels), 0.0f);
    const sf_count_t got = sf_readf_float(file, out.samples.data(), info.frames);
    // The announced frame count is only an upper bound: if 1000 stereo frames are announced and
    // 600 decode, the 2000 floats shrink to 1200. A short or failed decode still counts as
    // success.
    out.samples.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) * static_cast<size_t>(info.channels));
    return true;
}

// libsndfile virtual I/O over a byte buffer, for reading from memory and encoding to memory.
struct MemoryIo {
    std::vector<unsigned char> bytes;
    const unsigned char* readOnly = nullptr;
    sf_count_t size = 0;
    sf_count_t position = 0;

    // An empty input span can leave readOnly null; data() then falls back to bytes, and size 0
    // keeps Read from copying anything.
    const unsigned char* data() const { return readOnly ? readOnly : bytes.data(); }

    static sf_count_t Length(void* self) { return static_cast<MemoryIo*>(self)->size; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        auto* io = static_cast<MemoryIo*>(self);
        sf_count_t target = offset;
        if (whence == SEEK_CUR) target += io->position;
        if (whence == SEEK_END) target += io->size;
        if (target < 0) return -1;
        io->position = target;
        return target;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* self) {
        auto* io = static_cast<MemoryIo*>(self);
        // With size 100, position 90 and count 32 this gives 10. Seek allows a position past the
        // end, where the difference is negative and the clamp turns it into 0, the end of the
        // data.
        const sf_count_t n = std::clamp<sf_count_t>(io->size - io->position, 0, count);
        std::memcpy(out, io->data() + io->position, static_cast<size_t>(n));
        io->position += n;
        return n;
    }
    static sf_count_t Write(const void* in, sf_count_t count, void* self) {
        auto* io = static_cast<MemoryIo*>(self);
        // libsndfile seeks back to rewrite the header, so a write can land inside existing bytes;
        // the buffer grows only when end passes it, and size keeps the furthest end reached.
        const sf_count_t end = io->position + count;
        if (end > static_cast<sf_count_t>(io->bytes.size())) io->bytes.resize(static_cast<size_t>(end));
        std::memcpy(io->bytes.data() + io->position, in, static_cast<size_t>(count));
        io->position = end;
        io->size = std::max(io->size, end);
        return count;
    }
    static sf_count_t Tell(void* self) { return static_cast<MemoryIo*>(self)->position; }

    static SF_VIRTUAL_IO Table() { return {&Length, &Seek, &Read, &Write, &Tell}; }
};

uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Walks the RIFF chunks to the "data" chunk and compares its declared size with the bytes that
// follow it. Only plain RIFF/WAVE files are judged; anything else is taken as whole.
bool DataChunkCutShort(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bool cut = false;
    unsigned char head[12];
    if (std::fread(head, 1, 12, file) == 12 && std::memcmp(head, "RIFF", 4) == 0 &&
        std::memcmp(head + 8, "WAVE", 4) == 0 && std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        long at = 12;
        unsigned char chunk[8];
        while (at + 8 <= size && std::fseek(file, at, SEEK_SET) == 0 && std::fread(chunk, 1, 8, file) == 8) {
            const uint32_t length = Le32(chunk + 4);
            // In a 1044-byte file with the data header at 36, 1000 bytes follow it, so a declared
            // length of 1200 is cut short.
            if (std::memcmp(chunk, "data", 4) == 0) {
                // 0xFFFFFFFF (and 0) mark a stream written before its length was known.
                cut = length != 0xFFFFFFFFu && length != 0 && static_cast<long long>(length) > size - (at + 8);
                break;
            }
            // Chunks are padded to an even length and the pad byte is not counted in length: a
            // 5-byte chunk advances 8 + 5 + 1 = 14.
            at += 8 + static_cast<long>(length) + (length & 1);
        }
    }
    std::fclose(file);
    return cut;
}

// Null, with the reason in error, when the file cannot be read as sound.
SNDFILE* OpenForReading(const std::string& path, SF_INFO& info, std::string* error) {
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // With no handle to ask, a null argument yields the error of the last failed open.
    if (!file) SetError(error, "cannot read sound file '" + path + "': " + sf_strerror(nullptr));
    return file;
}

}  // namespace

bool WavFile::Probe(const std::string& path, WavInfo& out, std::string* error) {
    std::string reason;
    const std::unique_ptr<WavReader> reader = WavReader::Open(path, reason);
    if (!reader) {
        SetError(error, std::move(reason));
        return false;
    }
    out.sampleRate = reader->sampleRate();
    out.channels = reader->channels();
    out.frames = reader->frames();
    out.cutShort = DataChunkCutShort(path);
    return true;
}

bool WavFile::Read(const std::string& path, WavData& out, std::string* error) {
    // libsndfile requires the format field to be zero when opening for reading.
    SF_INFO info{};
    SNDFILE* file = OpenForReading(path, info, error);
    if (!file) return false;
    const bool ok = ReadOpen(file, info, out);
    sf_close(file);
    if (!ok) SetError(error, "sound file '" + path + "' has no channels or no rate");
    return ok;
}

bool WavFile::ReadMemory(std::span<const unsigned char> bytes, WavData& out, std::string* error) {
    MemoryIo io;
    io.readOnly = bytes.data();
    io.size = static_cast<sf_count_t>(bytes.size());
    SF_VIRTUAL_IO table = MemoryIo::Table();
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&table, SFM_READ, &info, &io);
    if (!file) {
        SetError(error, std::string("cannot decode sound data: ") + sf_strerror(nullptr));
        return false;
    }
    const bool ok = ReadOpen(file, info, out);
    sf_close(file);
    if (!ok) SetError(error, "sound data has no channels or no rate");
    return ok;
}

std::vector<unsigned char> WavFile::Encode(std::span<const float> samples, int channels, int sampleRate,
                                           WavFormat format) {
    if (channels <= 0 || sampleRate <= 0) return {};
    MemoryIo io;
    SF_VIRTUAL_IO table = MemoryIo::Table();
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | (format == WavFormat::Pcm16 ? SF_FORMAT_PCM_16 : SF_FORMAT_FLOAT);
    SNDFILE* file = sf_open_virtual(&table, SFM_WRITE, &info, &io);
    if (!file) return {};
    // Without clipping, samples beyond full scale would wrap round in the conversion to 16-bit
    // integers.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // An incomplete last frame is dropped: 7 samples in stereo make 3 frames.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size() / static_cast<size_t>(channels));
    const sf_count_t written = sf_writef_float(file, samples.data(), frames);
    // Closing completes the header through the callbacks, so io must still exist here and its
    // bytes are final only afterwards.
    sf_close(file);
    if (written != frames) return {};
    io.bytes.resize(static_cast<size_t>(io.size));
    // A member of a local is not moved implicitly; without std::move the whole buffer would be
    // copied.
    return std::move(io.bytes);
}

bool WavFile::Write(const std::string& path, std::span<const float> samples, int channels, int sampleRate,
                    WavFormat format, std::string* error) {
    if (channels <= 0 || sampleRate <= 0) {
        SetError(error, "cannot write '" + path + "': channels and rate must be positive");
        return false;
    }
    const std::vector<unsigned char> bytes = Encode(samples, channels, sampleRate, format);
    // Even zero samples encode to a header, so an empty result means failure.
    if (bytes.empty()) {
        SetError(error, "cannot encode '" + path + "'");
        return false;
    }
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    std::string why;
    if (!AtomicFile::Write(path, data, &why)) {
        SetError(error, "cannot write '" + path + "': " + why);
        return false;
    }
    return true;
}

}  // namespace eng
