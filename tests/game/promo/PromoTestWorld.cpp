/*
 * Gives the promotion tests their view of the data folder and a way to wait for downloads. Names
 * are resolved through File(), so reading, writing and the JPEG check stay relative to the
 * harness's folder, while EscapedAny looks in places outside it. Settle drives frames until the
 * web service has been idle long enough.
 */
#include "tests/game/promo/PromoTestWorld.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/net/WebService.h"

namespace cat::test {

std::string PromoTestWorld::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The size test runs first so that both indexes exist, and an absent file, read as an empty
// string, gives false. The casts matter where char is signed: a plain 0xFF byte would compare as
// -1.
bool PromoTestWorld::IsJpeg(const std::string& name) const {
    std::string bytes = Read(name);
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8;
}

void PromoTestWorld::Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
}

std::set<std::string> PromoTestWorld::Files() const {
    std::set<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(harness.dataFolder())) {
        std::string name = entry.path().filename().string();
        // Searching from position 0 makes this a prefix test, so companions such as
        // "prefs.sqlite3-wal" are left out too.
        if (name.rfind("prefs.sqlite3", 0) != 0) names.insert(name);
    }
    return names;
}

bool PromoTestWorld::EscapedAny(const std::vector<std::string>& names) const {
    for (auto& name : names)
        for (auto folder : {harness.dataFolder().parent_path(), std::filesystem::path("/tmp"), std::filesystem::path("/")})
            for (auto suffix : {"", ".png"})
                if (std::filesystem::exists(folder / (name + suffix))) return true;
    return false;
}

void PromoTestWorld::Settle(float realSeconds) {
    auto& web = harness.app().Service<eng::WebService>();
    int quietFrames = 0;
    harness.RunUntilRealtime([&] {
        // One busy frame puts the count back to 0, so it takes 31 idle frames in a row. That
        // leaves room for a request that starts because an earlier one ended.
        quietFrames = web.inFlight() == 0 ? quietFrames + 1 : 0;
        return quietFrames > 30;
    }, realSeconds);
}

}  // namespace cat::test
