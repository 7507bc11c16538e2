#include "game/promo/PromoDescriptor.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "game/promo/PromoFiles.h"

namespace cat {

std::optional<PromoDescriptor> PromoDescriptor::Parse(const std::string& text, const std::string& fileSuffix,
                                                      const std::string& logPrefix, std::string& error,
                                                      const std::set<std::string>& otherPage) {
    try {
        auto json = nlohmann::json::parse(text);
        PromoDescriptor desc;
        desc.Version = json.at("Version").get<int>();
        const auto& games = json.at("games");
        if (!games.is_array()) throw std::runtime_error("\"games\" is not an array");
        if (games.size() > static_cast<size_t>(kMaxEntries))
            eng::Log::Warning(logPrefix + "the descriptor lists " + std::to_string(games.size()) + " apps; the first " +
                              std::to_string(kMaxEntries) + " are used");
        for (const auto& game : games) {
            if (desc.Items.size() >= static_cast<size_t>(kMaxEntries)) break;
            AppItem item{game.at("name").get<std::string>(), game.at("icon").get<std::string>(),
                         game.at("pkg").get<std::string>()};
            if (!eng::DataFolder::IsPlainFileName(item.IconUrl + fileSuffix)) {
                eng::Log::Warning(logPrefix + "refused icon name \"" + item.IconUrl + "\" of \"" + item.AppTitle +
                                  "\": not a plain file name");
                continue;
            }
            if (std::string owner = PromoFiles::OwnedBy(item.IconUrl + fileSuffix, otherPage); !owner.empty()) {
                eng::Log::Warning(logPrefix + "refused icon name \"" + item.IconUrl + "\" of \"" + item.AppTitle +
                                  "\": " + owner);
                continue;
            }
            desc.Items.push_back(std::move(item));
        }
        desc.AppsCount = static_cast<int>(desc.Items.size());
        return desc;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace cat
