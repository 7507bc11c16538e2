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

std::vector<uint8_t> FlipRows(int width, int height, const uint8_t* rgba) {
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy(rgba + static_cast<size_t>(height - 1 - y) * row, rgba + static_cast<size_t>(height - y) * row,
                  out.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    return out;
}

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool ImageCodec::Decode(const uint8_t* bytes, size_t size, int& width, int& height, std::vector<uint8_t>& rgba,
                        std::string& error) {
    if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        error = "no image data";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
        if (error == "too large")
            error = "the picture is larger than the limit of " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
        if (error == "outofmem") error = "not enough memory for its pixels";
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
    if (!stbi_write_png_to_func(&Append, &out, width, height, 4, topFirst.data(), width * 4)) out.clear();
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJPG(int width, int height, const std::vector<uint8_t>& rgba, int quality) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return out;
    std::vector<uint8_t> topFirst = FlipRows(width, height, rgba.data());
    if (!stbi_write_jpg_to_func(&Append, &out, width, height, 4, topFirst.data(), std::clamp(quality, 1, 100))) out.clear();
    return out;
}

}  // namespace eng
