#pragma once
// A downloaded list of the maker's other apps, as the more-apps page and the promotion window
// read it: {"Version": 3, "games": [{"name": ..., "pkg": ..., "icon": ...}, ...]}; other keys
// are ignored. An entry whose icon name is not one plain file name (so that it could name a file
// outside the data folder) is left out with a warning.
#include <optional>
#include <string>
#include <vector>

#include "game/promo/AppItem.h"

namespace cat {

struct PromoDescriptor {
    int AppsCount = 0;
    int Version = 0;
    std::vector<AppItem> Items;

    // None with the reason in error when the text is not such a descriptor. fileSuffix is what
    // the cache adds to an icon name (".png" on the more-apps page), checked with it.
    static std::optional<PromoDescriptor> Parse(const std::string& text, const std::string& fileSuffix,
                                                const std::string& logPrefix, std::string& error);
};

using MoreAppsDescriptor = PromoDescriptor;
using CrossPromoDescriptor = PromoDescriptor;

}  // namespace cat
