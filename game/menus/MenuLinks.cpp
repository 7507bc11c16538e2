#include "game/menus/MenuLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace cat {

std::string MenuLinks::OwnStoreLink() { return "market://details?id=" + eng::Application::identifier(); }

void MenuLinks::OpenLink(const std::string& link) {
    if (link.empty()) {
        eng::Log::Warning("no link to open");
        return;
    }
    eng::Log::Info("open link: " + link);
}

void MenuLinks::ShareGame() {
    eng::Log::Info("share: I find a cool Talking Game, the link is " + OwnStoreLink() +
                   " . Wish play with you.Come join me! ");
}

}  // namespace cat
