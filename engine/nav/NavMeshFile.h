#pragma once
// A baked navigation mesh on disk, beside its scene: a small header (magic, version, the
// fingerprint of the inputs it was baked from) and the Detour tile. Written through a temporary
// file and a rename.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class NavMeshFile {
public:
    static bool Write(const std::string& path, uint64_t fingerprint, const std::vector<uint8_t>& tile, std::string* error);
    // False (with error) when the file is missing, short or not a baked mesh of this version.
    static bool Read(const std::string& path, uint64_t& fingerprint, std::vector<uint8_t>& tile, std::string* error);
};

}  // namespace eng
