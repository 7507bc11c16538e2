#pragma once
// What the menus hand to the system: store links to open and the game's share text.
#include <string>

namespace cat {

class MenuLinks {
public:
    // The store page of this app.
    static std::string OwnStoreLink();
    static void OpenLink(const std::string& link);
    // Shares the invitation with this app's store link through the share sheet.
    static void ShareGame();
};

}  // namespace cat
