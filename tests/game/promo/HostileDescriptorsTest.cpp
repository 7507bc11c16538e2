// Descriptors written to do harm, against a real loopback server: names of the game's own files
// (the store and its journals, the caches, a photo, the other page's pictures), pictures that
// declare a huge size, lists of thousands of entries, and a cache that cannot be read.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebService.h"
#include "engine/platform/Application.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/GameObject.h"
#include "game/promo/CrossPromoController.h"
#include "game/promo/MoreAppsHandler.h"
#include "game/promo/MoreAppsListView.h"
#include "tests/game/promo/PromoTestWorld.h"

namespace cat {
namespace {

using test::Descriptor;
using test::Game;

// A PNG header that declares width x height pixels, followed by no pixel data worth the name.
std::vector<uint8_t> PngDeclaring(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = test::Picture(0.5f);
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

class HostileDescriptors : public ::testing::Test {
protected:
    CrossPromoController* MakeController() {
        auto* owner = eng::GameObject::Create("CrossPromo");
        auto* window = eng::GameObject::Create("PromoWindow");
        window->SetActive(false);
        owner->SetActive(false);
        auto* controller = owner->AddComponent<CrossPromoController>();
        controller->PromoWindow = window;
        controller->PromoImage = window->AddComponent<eng::Image>();
        owner->SetActive(true);
        return controller;
    }
    MoreAppsListView* MakePage() {
        auto* page = eng::GameObject::Create("MoreApps");
        page->SetActive(false);
        auto* list = page->AddComponent<MoreAppsListView>();
        page->AddComponent<MoreAppsHandler>();
        page->SetActive(true);
        return list;
    }

    test::PromoTestWorld world;
};

TEST_F(HostileDescriptors, NamesOfTheGamesOwnFilesAreRefusedAndLeftAlone) {
    eng::PlayerPrefs::SetInt("level", 11);
    eng::PlayerPrefs::Save();
    // The more-apps page has cached its list: its icon is the other page's to leave alone.
    world.Write("adsMore.json", Descriptor(1, {{"Puppy", "com.pawvella.puppy", "puppy"}}));
    world.Write("puppy.png", "the more-apps icon");
    const std::string photo = eng::Application::identifier() + "_Main Camera_20260310.png";
    world.Write(photo, "a photo");
    const std::vector<std::string> owned{"prefs.sqlite3", "prefs.sqlite3-wal", "adsMore.json", "adsFull.json",
                                         "instance.lock", photo, "puppy.png"};
    std::vector<Game> games;
    for (const auto& name : owned) games.push_back({"Bad " + name, "com.bad", name});
    games.push_back({"Parrot", "com.pawvella.parrot", "parrot.jpg"});
    world.server.Serve("/adsFull.json", Descriptor(1, games));
    for (const auto& name : owned) world.server.Serve("/img/" + name, test::Picture(0.1f));
    world.ServePictures({"parrot.jpg"});

    auto* controller = MakeController();
    world.Settle();

    ASSERT_TRUE(controller->_currentDesc.has_value());
    ASSERT_EQ(controller->_currentDesc->AppsCount, 1) << "only the parrot is left to promote";
    EXPECT_EQ(controller->_currentDesc->Items[0].IconUrl, "parrot.jpg");
    for (const auto& name : owned) {
        EXPECT_EQ(world.server.Hits("/img/" + name), 0) << name;
        EXPECT_TRUE(eng::Log::ContainsFragment("CrossPromo: refused icon name \"" + name + "\"")) << name;
    }
    EXPECT_EQ(world.Read("puppy.png"), "the more-apps icon");
    EXPECT_EQ(world.Read(photo), "a photo");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("level"), 11);
    EXPECT_TRUE(world.IsJpeg("parrot.jpg"));
}

TEST_F(HostileDescriptors, APictureThatDeclaresAHugeSizeIsRefusedBeforeItIsDecoded) {
    const int side = eng::ImageCodec::kMaxSide;
    struct Case {
        uint32_t width, height;
    };
    const uint32_t over = static_cast<uint32_t>(side) + 1;
    for (const Case c : {Case{60000, 60000}, Case{over, 16}, Case{16, over}}) {
        const auto bytes = PngDeclaring(c.width, c.height);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        std::string error;
        EXPECT_FALSE(eng::ImageCodec::Decode(bytes.data(), bytes.size(), w, h, rgba, error));
        EXPECT_NE(error.find("larger than the limit of 4096 x 4096"), std::string::npos) << c.width << " " << error;
        EXPECT_TRUE(rgba.empty());
    }
    // Downloaded: a warning, nothing cached; cached already (an older version kept it): a warning.
    world.server.Serve("/adsFull.json", Descriptor(1, {{"Huge", "com.huge", "huge.jpg"}}));
    world.server.Serve("/img/huge.jpg", PngDeclaring(60000, 60000));
    auto* controller = MakeController();
    world.Settle();
    EXPECT_FALSE(controller->CrossPromoLoaded());
    EXPECT_FALSE(world.Has("huge.jpg"));
    EXPECT_TRUE(eng::Log::ContainsFragment("larger than the limit"));

    const auto huge = PngDeclaring(60000, 60000);
    world.Write("cached.png", std::string(huge.begin(), huge.end()));
    std::string error;
    EXPECT_EQ(eng::Texture2D::LoadFromFile(world.File("cached.png").string(), error), nullptr);
    EXPECT_NE(error.find("larger than the limit"), std::string::npos) << error;
}

TEST_F(HostileDescriptors, AJpegWhoseTablesWouldOverrunTheDecoderIsRefused) {
    // A table-defining segment declaring 300 codes: the decoder underneath would write past its
    // 256-entry table. With fill bytes before the start marker, the decoder still takes it.
    for (const bool fill : {false, true}) {
        std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xC4, 0x01, 0x40, 0x00};
        if (fill) jpeg.insert(jpeg.begin(), 0xFF);
        for (int i = 0; i < 16; ++i) jpeg.push_back(i < 15 ? 20 : 0);
        jpeg.resize(jpeg.size() + 300, 0x01);
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        std::string error;
        EXPECT_FALSE(eng::ImageCodec::Decode(jpeg.data(), jpeg.size(), w, h, rgba, error));
        EXPECT_EQ(error, "a corrupt JPEG (a Huffman table of more than 256 codes)");
    }
    // Pictures the game itself wrote still decode.
    eng::Texture2D picture(8, 8);
    const auto bytes = picture.EncodeToJPG();
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    EXPECT_TRUE(eng::ImageCodec::Decode(bytes.data(), bytes.size(), w, h, rgba, error)) << error;
}

TEST_F(HostileDescriptors, ThousandsOfEntriesAreCappedWithAWarning) {
    std::vector<Game> games;
    for (int i = 0; i < 20000; ++i) games.push_back({"App " + std::to_string(i), "com.app" + std::to_string(i), "a" + std::to_string(i)});
    world.server.Serve("/adsMore.json", Descriptor(1, games));
    std::string error;
    eng::BuildSettings::Override("promo.maxBytes", "2000000", error);
    eng::Log::ClearCaptured();
    MakePage();
    world.Settle(3);

    const auto& handler = MoreAppsHandler::Instance;
    ASSERT_TRUE(handler);
    ASSERT_TRUE(handler->_currentDesc.has_value());
    EXPECT_EQ(handler->_currentDesc->AppsCount, 256);
    EXPECT_TRUE(eng::Log::Contains("MoreAppsPage: the descriptor lists 20000 apps; the first 256 are used"));
    EXPECT_LE(world.server.TotalHits(), 1 + 256);
}

TEST_F(HostileDescriptors, ACacheThatCannotBeReadIsReplacedByTheNextRefresh) {
    world.Write("adsMore.json", "{ not json");
    eng::PlayerPrefs::SetInt("UpdateAdsMoreTime", 60);  // an earlier day: a refresh is due
    world.server.Serve("/adsMore.json", Descriptor(1, {{"Puppy", "com.pawvella.puppy", "puppy"}}));
    world.ServePictures({"puppy"});
    auto* list = MakePage();
    world.Settle();
    EXPECT_EQ(world.Read("adsMore.json"), Descriptor(1, {{"Puppy", "com.pawvella.puppy", "puppy"}}));
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->items()[0].appName, "Puppy");

    world.Write("adsFull.json", "[]");
    eng::PlayerPrefs::SetInt("UpdateAdsFullTime", 40);
    eng::PlayerPrefs::SetInt("UpdateAdsFullYear", 2026);
    // Two entries: the unreadable cache took this run's first list update (one picture check per
    // entry and run).
    const std::string fresh = Descriptor(1, {{"Parrot", "com.pawvella.parrot", "parrot.jpg"}, {"Owl", "com.owl", "owl.jpg"}});
    world.server.Serve("/adsFull.json", fresh);
    world.ServePictures({"parrot.jpg", "owl.jpg"});
    auto* controller = MakeController();
    world.Settle();
    EXPECT_EQ(world.Read("adsFull.json"), fresh);
    EXPECT_TRUE(controller->CrossPromoLoaded());
}

}  // namespace
}  // namespace cat
