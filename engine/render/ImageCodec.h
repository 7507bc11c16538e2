#pragma once
// PNG and JPEG encoding and decoding of RGBA8 pixels stored bottom row first (stb underneath).
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class ImageCodec {
public:
    // The largest picture decoded: its side in pixels. A larger one (a few hundred bytes of file
    // can declare a picture of gigabytes) is refused from its header, before any pixel is made.
    static constexpr int kMaxSide = 4096;

    // False with error for what is not a PNG or JPEG, one larger than kMaxSide on a side, a JPEG
    // whose tables the decoder underneath would overrun, or one whose pixels cannot be allocated.
    static bool Decode(const uint8_t* bytes, size_t size, int& width, int& height, std::vector<uint8_t>& rgba,
                       std::string& error);
    // What Decode would refuse from the header alone (the kind, the size, the JPEG's tables),
    // and the picture's size, without decoding a pixel.
    static bool Probe(const uint8_t* bytes, size_t size, int& width, int& height, std::string& error);
    static std::vector<uint8_t> EncodePNG(int width, int height, const std::vector<uint8_t>& rgba);
    static std::vector<uint8_t> EncodeJPG(int width, int height, const std::vector<uint8_t>& rgba, int quality);
};

}  // namespace eng
