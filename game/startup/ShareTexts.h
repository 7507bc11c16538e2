#pragma once
// The texts the game shares and the store links it opens, from the build settings
// ("share.subject", "share.text" with {link} standing for the game's store link,
// "share.chooser", "store.linkPrefix").
#include <string>

namespace cat {

class ShareTexts {
public:
    static std::string Subject();
    static std::string Body();  // the share text with the app's own store link in it
    static std::string ChooserTitle();
    // The store page of a package identifier: "market://details?id=" + identifier.
    static std::string StoreLink(const std::string& packageId);
    static std::string OwnStoreLink();
};

}  // namespace cat
