#pragma once
// PNG and JPEG encoding and decoding of RGBA8 pixels stored bottom row first (stb underneath).
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class ImageCodec {
public:
    static bool Decode(const uint8_t* bytes, size_t size, int& width, int& height, std::vector<uint8_t>& rgba,
                       std::string& error);
    static std::vector<uint8_t> EncodePNG(int width, int height, const std::vector<uint8_t>& rgba);
    static std::vector<uint8_t> EncodeJPG(int width, int height, const std::vector<uint8_t>& rgba, int quality);
};

}  // namespace eng
