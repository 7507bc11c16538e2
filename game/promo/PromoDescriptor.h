#pragma once
// A downloaded list of the maker's other apps, as the more-apps page and the promotion window
// read it: {"Version": 3, "games": [{"name": ..., "pkg": ..., "icon": ...}, ...]}; other keys
// are ignored. An entry whose icon name is not one plain file name (so that it could name a file
// outside the data folder), or names a file the game owns (the store, a cache, a photo, the other
// page's pictures), is left out with a warning; so is every entry past the first kMaxEntries.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/promo/AppItem.h"

namespace cat {

struct PromoDescriptor {
    static constexpr int kMaxEntries = 256;

    int AppsCount = 0;
    int Version = 0;
    std::vector<AppItem> Items;

    // None with the reason in error when the text is not such a descriptor. fileSuffix is what
    // the cache adds to an icon name (".png" on the more-apps page), checked with it; otherPage
    // the other page's picture files, which this one must not take.
    static std::optional<PromoDescriptor> Parse(const std::string& text, const std::string& fileSuffix,
                                                const std::string& logPrefix, std::string& error,
                                                const std::set<std::string>& otherPage = {});
};

using MoreAppsDescriptor = PromoDescriptor;
using CrossPromoDescriptor = PromoDescriptor;

}  // namespace cat
