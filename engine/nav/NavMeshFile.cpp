#include "engine/nav/NavMeshFile.h"

#include <cstring>
#include <filesystem>

#include "engine/io/AtomicFile.h"

namespace eng {

namespace {
constexpr char kMagic[8] = {'P', 'A', 'W', 'N', 'A', 'V', 'M', 'S'};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = sizeof kMagic + sizeof(uint32_t) + sizeof(uint64_t) + sizeof(uint32_t);

template <class T>
void Put(std::vector<uint8_t>& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
}

template <class T>
T Take(const uint8_t* in) {
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return static_cast<T>(value);
}
}  // namespace

bool NavMeshFile::Write(const std::string& path, uint64_t fingerprint, const std::vector<uint8_t>& tile, std::string* error) {
    std::vector<uint8_t> bytes(kMagic, kMagic + sizeof kMagic);
    Put<uint32_t>(bytes, kVersion);
    Put<uint64_t>(bytes, fingerprint);
    Put<uint32_t>(bytes, static_cast<uint32_t>(tile.size()));
    bytes.insert(bytes.end(), tile.begin(), tile.end());
    return AtomicFile::Write(path, bytes, error);
}

bool NavMeshFile::Read(const std::string& path, uint64_t& fingerprint, std::vector<uint8_t>& tile, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return fail("no baked mesh at " + path);
    auto bytes = AtomicFile::ReadBytes(path);
    if (!bytes) return fail("cannot read " + path);
    if (bytes->size() < kHeaderSize || std::memcmp(bytes->data(), kMagic, sizeof kMagic) != 0)
        return fail(path + " is not a baked navigation mesh");
    const uint8_t* p = bytes->data() + sizeof kMagic;
    if (Take<uint32_t>(p) != kVersion) return fail(path + " was baked by another version");
    fingerprint = Take<uint64_t>(p + 4);
    const uint32_t size = Take<uint32_t>(p + 12);
    if (bytes->size() != kHeaderSize + size) return fail(path + " is cut short");
    tile.assign(bytes->begin() + static_cast<std::ptrdiff_t>(kHeaderSize), bytes->end());
    return true;
}

}  // namespace eng
