#pragma once
// Walks the game's content for dead ends: animator states with no way in, transitions to states
// that do not exist, clips that are missing, animation events that reach no component of the
// animated object, and scene fields that name an asset the project does not hold. Each problem
// is one line naming the file and the place in it.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace paw::test {

class ContentCheck {
public:
    explicit ContentCheck(std::filesystem::path assets) : m_assets(std::move(assets)) {}

    // Problems of one animator controller, named by its path under the assets.
    std::vector<std::string> Controller(const std::string& path);
    // Problems of one scene file; the animators it uses are checked against its objects.
    std::vector<std::string> Scene(const std::string& path);

    // The event names the clips of a controller fire.
    std::set<std::string> EventsOf(const std::string& controllerPath);
    // The state hooks of every controller checked so far.
    const std::set<std::string>& HooksUsed() const { return m_hooks; }

    // The files under the assets folder's subfolder, as paths under the assets, sorted.
    std::vector<std::string> Files(const std::string& folder) const;

private:
    struct Clip {
        bool found = false;
        std::vector<std::string> events;
    };
    Clip LoadClip(const std::string& reference);
    bool Read(const std::string& path, nlohmann::json& out, std::vector<std::string>& problems) const;
    void CheckLayer(const std::string& path, const nlohmann::json& layer, std::vector<std::string>& problems);
    void CheckObject(const std::string& path, const std::string& objectPath, const nlohmann::json& object,
                     std::vector<std::string>& problems);
    void CheckReferences(const std::string& where, const nlohmann::json& value, std::vector<std::string>& problems) const;
    void CheckEvents(const std::string& where, const std::string& controller, const std::vector<std::string>& types,
                     std::vector<std::string>& problems);

    std::filesystem::path m_assets;
    std::set<std::string> m_hooks;
    std::map<std::string, nlohmann::json> m_clipFiles;
};

}  // namespace paw::test
