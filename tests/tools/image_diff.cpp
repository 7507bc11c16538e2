// paw_image_diff A.png B.png: how far two pictures of the same screen are apart, as a person
// would judge it: the mean difference of all colour channels (in % of full scale) and the worst
// mean difference of any one block of a BLOCKS x BLOCKS grid, so that one region drawn wrong
// cannot hide in a good average. Exits 0 when both stay under their limits, 1 when not, 2 when
// a picture cannot be read or the sizes differ.
//
//     paw_image_diff A.png B.png [--mean-limit 2] [--block-limit 10] [--blocks 8]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

bool Load(const char* path, Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (bytes.empty() || !eng::ImageCodec::Decode(bytes.data(), bytes.size(), picture.width, picture.height,
                                                  picture.rgba, error)) {
        std::fprintf(stderr, "paw_image_diff: cannot read %s: %s\n", path, bytes.empty() ? "no such file" : error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: paw_image_diff A.png B.png [--mean-limit PERCENT] [--block-limit PERCENT] [--blocks N]\n");
        return 2;
    }
    double meanLimit = 2, blockLimit = 10;
    int blocks = 8;
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        if (name == "--mean-limit") meanLimit = std::atof(argv[i + 1]);
        else if (name == "--block-limit") blockLimit = std::atof(argv[i + 1]);
        else if (name == "--blocks") blocks = std::max(1, std::atoi(argv[i + 1]));
    }
    Picture a, b;
    if (!Load(argv[1], a) || !Load(argv[2], b)) return 2;
    if (a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "paw_image_diff: %dx%d against %dx%d\n", a.width, a.height, b.width, b.height);
        return 2;
    }
    std::vector<double> blockSum(static_cast<size_t>(blocks * blocks), 0.0);
    std::vector<double> blockCount(blockSum.size(), 0.0);
    double total = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            size_t p = (static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4;
            double d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(static_cast<int>(a.rgba[p + c]) - static_cast<int>(b.rgba[p + c]));
            d /= 3 * 255.0;
            total += d;
            size_t block = static_cast<size_t>(y * blocks / a.height) * static_cast<size_t>(blocks) +
                           static_cast<size_t>(x * blocks / a.width);
            blockSum[block] += d;
            blockCount[block] += 1;
        }
    double mean = 100 * total / (static_cast<double>(a.width) * a.height);
    double worst = 0;
    size_t worstAt = 0;
    for (size_t k = 0; k < blockSum.size(); ++k) {
        double m = blockCount[k] > 0 ? 100 * blockSum[k] / blockCount[k] : 0;
        if (m > worst) {
            worst = m;
            worstAt = k;
        }
    }
    bool same = mean < meanLimit && worst < blockLimit;
    // Rows are stored bottom first: block row 0 is the bottom of the screen.
    std::printf("mean difference %.3f %% (limit %g), worst of %dx%d blocks %.3f %% (limit %g) at column %zu, row %zu from "
                "the top: %s\n",
                mean, meanLimit, blocks, blocks, worst, blockLimit, worstAt % static_cast<size_t>(blocks),
                static_cast<size_t>(blocks) - 1 - worstAt / static_cast<size_t>(blocks), same ? "the same screen" : "different");
    return same ? 0 : 1;
}
