// Every input kept beside the fuzz programs (the seed corpus and each input a fuzz run found a
// fault with) goes through its parser's entry as an ordinary test: it must neither abort nor
// leave the parser unable to read good input afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/AtomicFile.h"
#include "fuzz/FuzzEntries.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

using Entry = void (*)(const std::uint8_t*, std::size_t);

std::vector<fs::path> InputsOf(const std::string& kind) {
    std::vector<fs::path> inputs;
    for (const char* set : {"corpus", "regressions"}) {
        const fs::path folder = fs::path(PAWVELLA_FUZZ_INPUTS) / set / kind;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file() && entry.path().filename() != ".keep") inputs.push_back(entry.path());
    }
    return inputs;
}

void Feed(Entry entry, const fs::path& input) {
    auto bytes = eng::AtomicFile::ReadBytes(input);
    ASSERT_TRUE(bytes) << input;
    entry(bytes->data(), bytes->size());
}

struct Parser {
    const char* kind;
    Entry entry;
};

class FuzzInputs : public ::testing::TestWithParam<Parser> {};

TEST_P(FuzzInputs, EveryKeptInputIsReadWithoutAFault) {
    const auto inputs = InputsOf(GetParam().kind);
    ASSERT_FALSE(inputs.empty()) << "no inputs for " << GetParam().kind;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        Feed(GetParam().entry, input);
    }
    // The parser still takes the first seed afterwards, as a run after the faulty inputs would.
    Feed(GetParam().entry, inputs.front());
}

INSTANTIATE_TEST_SUITE_P(Parsers, FuzzInputs,
                         ::testing::Values(Parser{"scene", &SceneFile}, Parser{"wav", &WavFile},
                                           Parser{"store", &StoredValues}, Parser{"anim", &AnimatorFiles},
                                           Parser{"promo", &PromoDescriptor}, Parser{"picture", &Picture}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace fuzz
