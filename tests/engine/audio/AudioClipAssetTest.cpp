// Clips load from WAV files under the asset folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "tests/engine/audio/SignalTools.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempAssets.h"

namespace eng {
namespace {

using namespace eng::test;

TEST(AudioClipAsset, AWavFileLoadsAsAClipNamedAfterIt) {
    TempAssets assets;
    const auto tone = Tone(700, 0.25, 22050);
    std::vector<float> stereo;
    // The right channel is the left one negated, so a swapped or mixed-down channel would show in
    // the data comparison.
    for (float s : tone) stereo.insert(stereo.end(), {s, -s});
    std::filesystem::create_directories(assets.root() + "/sounds");
    // Float32 stores the samples unchanged, which allows the exact comparison with stereo below.
    ASSERT_TRUE(WavFile::Write(assets.root() + "/sounds/beep.wav", stereo, 2, 22050, WavFormat::Float32));
    HarnessOptions options;
    options.assetRoot = assets.root();
    // Created after the file is written, with the temporary folder as its asset root.
    GameHarness h(options);

    auto clip = Assets::Load<AudioClip>("sounds/beep.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // Counts frames, not floats: stereo holds twice as many values.
    EXPECT_EQ(clip->samples(), static_cast<int>(tone.size()));
    EXPECT_EQ(clip->data(), stereo);
    EXPECT_EQ(clip->assetPath(), "sounds/beep.wav");
    EXPECT_EQ(Assets::Load<AudioClip>("sounds/beep.wav"), clip);  // cached

    Log::ClearCaptured();
    EXPECT_FALSE(Assets::Load<AudioClip>("sounds/missing.wav"));
    ASSERT_FALSE(Log::Captured().empty());
    EXPECT_NE(Log::Captured().back().text.find("sounds/missing.wav"), std::string::npos);
    // Asked for again (every play of a sound whose file is missing), it is not warned about again.
    const size_t warnings = Log::Captured().size();
    // The second miss must leave the count alone yet still fill this string, so a quiet log does
    // not hide the failure from the caller.
    std::string error;
    EXPECT_FALSE(Assets::Load<AudioClip>("sounds/missing.wav", &error));
    EXPECT_FALSE(error.empty()) << "the caller still learns why";
    EXPECT_EQ(Log::Captured().size(), warnings);
}

}  // namespace
}  // namespace eng
