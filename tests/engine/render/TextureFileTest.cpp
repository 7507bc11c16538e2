#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempAssets.h"

namespace eng {
namespace {

// A texture file is read to its size at once and decoded when its pixels are first asked for:
// the pixels are those written, through every way of reading them.
TEST(TextureFileTest, PixelsReadLaterAreThoseOfTheFile) {
    Texture2D source(3, 2);
    source.SetPixel(0, 0, Color(1, 0, 0, 1));
    source.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    const std::vector<uint8_t> png = source.EncodeToPNG();
    test::TempAssets assets;
    assets.Write("textures/Small.png", std::string(png.begin(), png.end()));

    std::string error;
    auto texture = Texture2D::LoadFromFile(assets.root() + "/textures/Small.png", error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(texture->rgba(), source.rgba());
    EXPECT_EQ(texture->EncodeToPNG(), png);

    auto other = Texture2D::LoadFromFile(assets.root() + "/textures/Small.png", error);
    ASSERT_TRUE(other);
    other->SetPixel(1, 1, Color(0, 1, 0, 1));  // a write before any read keeps the file's other pixels
    EXPECT_EQ(other->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(other->GetPixel(1, 1), Color(0, 1, 0, 1));
}

// A file whose header reads well but whose pixels are cut off loads at its size and is drawn
// white, with a warning naming it; a file that is no picture at all is refused at once.
TEST(TextureFileTest, BrokenPixelsAreWhiteAndNoPictureIsRefused) {
    Texture2D source(16, 16);
    source.Fill(Color(0.2f, 0.4f, 0.6f, 1));
    std::vector<uint8_t> png = source.EncodeToPNG();
    png.resize(png.size() / 2);  // the image data ends half way
    test::TempAssets assets;
    assets.Write("textures/Cut.png", std::string(png.begin(), png.end()));
    assets.Write("textures/Text.png", "not a picture");

    Log::ClearCaptured();
    std::string error;
    auto cut = Texture2D::LoadFromFile(assets.root() + "/textures/Cut.png", error);
    ASSERT_TRUE(cut) << error;
    EXPECT_EQ(cut->width(), 16);
    EXPECT_EQ(cut->GetPixel(5, 5), Color(1, 1, 1, 1));
    EXPECT_TRUE(Log::ContainsFragment("Cut.png")) << "the warning names the file";
    EXPECT_EQ(cut->rgba().size(), 16u * 16u * 4u);

    EXPECT_EQ(Texture2D::LoadFromFile(assets.root() + "/textures/Text.png", error), nullptr);
    EXPECT_NE(error.find("not a PNG or JPEG image"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng
