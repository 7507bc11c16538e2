#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <new>

// Private copies of the stb implementations, so that no other module's copy can clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
// Sides are checked from the header, before any pixel is allocated (see ImageCodec::kMaxSide).
#define STBI_MAX_DIMENSIONS 4096
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

static_assert(ImageCodec::kMaxSide == STBI_MAX_DIMENSIONS);

namespace {

// Output row y comes from input row height - 1 - y: of three rows, 0 takes 2 and 2 takes 0. The
// casts come before the multiplications, so large images do not overflow int.
std::vector<uint8_t> FlipRows(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy(rgba + static_cast<size_t>(height - 1 - y) * row, rgba + static_cast<size_t>(height - y) * row,
                  out.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    return out;
}

// The JPEG decoder underneath writes past its tables when a Huffman table declares more than
// 256 codes: such a file is refused before it gets there. Whatever is not a PNG may reach it (it
// takes fill bytes before the start marker too). The decoder skips stray bytes between
// segments and reads zeros past the end, so every table-defining marker (FF C4, which coded data
// never holds) is checked wherever it stands, a segment cut short included.
bool JpegTablesFit(const uint8_t* b, size_t n) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
    if (n >= 4 && std::equal(kPng, kPng + 4, b)) return true;  // the only other decoder built in
    for (size_t i = 0; i + 4 <= n; ++i) {
        if (b[i] != 0xFF || b[i + 1] != 0xC4) continue;
        const size_t length = (static_cast<size_t>(b[i + 2]) << 8) | b[i + 3];
        for (size_t p = i + 4, end = std::min(i + 2 + length, n); p < end;) {
            size_t codes = 0;
            for (size_t k = 1; k <= 16 && p + k < n; ++k) codes += b[p + k];
            if (codes > 256) return false;
            p += 17 + codes;
        }
    }
    return true;
}

// stb's reason for the last refusal, in the words the game's messages use.
std::string FailureReason() {
    std::string reason = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
    if (reason == "too large")
        reason = "the picture is larger than the limit of " + std::to_string(ImageCodec::kMaxSide) + " x " +
                 std::to_string(ImageCodec::kMaxSide);
    if (reason == "outofmem") reason = "not enough memory for its pixels";
    return reason;
}

// stb may call this many times for one image, so each piece goes at the end.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// What both the header reader and the decoder refuse before stb sees the bytes.
bool InputFits(const uint8_t* bytes, size_t size, std::string& error) {
    if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        error = "no image data";
        return false;
    }
    if (!JpegTablesFit(bytes, size)) {
        error = "a corrupt JPEG (a Huffman table of more than 256 codes)";
        return false;
    }
    return true;
}

}  // namespace

bool ImageCodec::Probe(const uint8_t* bytes, size_t size, int& width, int& height, std::string& error) {
    if (!InputFits(bytes, size, error)) return false;
    // Each decoder's own header reader, so that its reason (a size over the limit) is kept.
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
    const bool png = size >= 4 && std::equal(kPng, kPng + 4, bytes);
    stbi__context context;
    stbi__start_mem(&context, bytes, static_cast<int>(size));
    int w = 0, h = 0, channels = 0;
    if (!(png ? stbi__png_info(&context, &w, &h, &channels) : stbi__jpeg_info(&context, &w, &h, &channels))) {
        error = FailureReason();
        return false;
    }
    if (w > kMaxSide || h > kMaxSide) {
        error = "the picture is larger than the limit of " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool ImageCodec::Decode(const uint8_t* bytes, size_t size, int& width, int& height, std::vector<uint8_t>& rgba,
                        std::string& error) {
    if (!InputFits(bytes, size, error)) return false;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        error = FailureReason();
        return false;
    }
    try {
        rgba = FlipRows(w, h, pixels);
    } catch (const std::bad_alloc&) {
        stbi_image_free(pixels);
        error = "not enough memory for its pixels";
        return false;
    }
    stbi_image_free(pixels);
    width = w;
    height = h;
    return true;
}

std::vector<uint8_t> ImageCodec::EncodePNG(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return out;
    std::vector<uint8_t> topFirst = FlipRows(width, height, rgba.data());
    // A failed write may already have appended bytes, which are dropped here.
    if (!stbi_write_png_to_func(&Append, &out, width, height, 4, topFirst.data(), width * 4)) out.clear();
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJPG(int width, int height, const std::vector<uint8_t>& rgba, int quality) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return out;
    std::vector<uint8_t> topFirst = FlipRows(width, height, rgba.data());
    // JPEG has no alpha, so stb ignores that channel of the input.
    if (!stbi_write_jpg_to_func(&Append, &out, width, height, 4, topFirst.data(), std::clamp(quality, 1, 100))) out.clear();
    return out;
}

}  // namespace eng
