#pragma once
// What the promotion tests share: a headless game whose download addresses point at a loopback
// server, descriptors and pictures to serve, a settable date, and a look at the data folder.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/io/BuildSettings.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LoopbackServer.h"

namespace cat::test {

struct Game {
    std::string name, pkg, icon;
};

inline std::string Descriptor(int version, const std::vector<Game>& games) {
    std::string text = "{\"Version\":" + std::to_string(version) + ",\"extra\":true,\"games\":[";
    for (size_t i = 0; i < games.size(); ++i) {
        if (i) text += ",";
        text += "{\"name\":\"" + games[i].name + "\",\"pkg\":\"" + games[i].pkg + "\",\"icon\":\"" + games[i].icon + "\"}";
    }
    return text + "]}";
}

inline std::vector<uint8_t> Picture(float red) {
    eng::Texture2D picture(16, 16);
    picture.Fill(eng::Color(red, 0.5f, 0.2f, 1));
    return picture.EncodeToPNG();
}

class PromoTestWorld {
public:
    PromoTestWorld() {
        std::string error;
        eng::BuildSettings::Override("promo.moreAppsUrl", server.Url("/adsMore.json"), error);
        eng::BuildSettings::Override("promo.crossPromoUrl", server.Url("/adsFull.json"), error);
        eng::BuildSettings::Override("promo.imageBaseUrl", server.Url("/img/"), error);
        eng::BuildSettings::Override("promo.timeoutMs", "400", error);
        eng::BuildSettings::Override("promo.maxBytes", "200000", error);
        SetDate(2026, 3, 10);
    }

    void SetDate(int year, int month, int day, int hour = 10) {
        eng::DateTime date;
        date.year = year;
        date.month = month;
        date.day = day;
        date.hour = hour;
        eng::Clock::Set(date);
    }
    void ServePictures(const std::vector<std::string>& names) {
        float red = 0.1f;
        for (auto& name : names) server.Serve("/img/" + name, Picture(red += 0.2f));
    }
    std::filesystem::path File(const std::string& name) const { return harness.dataFolder() / name; }
    bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }
    std::string Read(const std::string& name) const;
    bool IsJpeg(const std::string& name) const;
    void Write(const std::string& name, const std::string& text) const;
    // Every file of the data folder but the player store.
    std::set<std::string> Files() const;
    // Whether any of these names was written beside the data folder or at an absolute place.
    bool EscapedAny(const std::vector<std::string>& names) const;
    // Frames until the server has been quiet and the game idle for a moment.
    void Settle(float realSeconds = 1.5f);

    eng::test::GameHarness harness;
    eng::test::LoopbackServer server;
};

}  // namespace cat::test
