/*
 * Passes store links and sharing on to the platform, with the link and wording taken from
 * ShareTexts.
 */
#include "game/menus/MenuLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/Share.h"
#include "game/startup/ShareTexts.h"

namespace cat {

std::string MenuLinks::OwnStoreLink() { return ShareTexts::OwnStoreLink(); }

void MenuLinks::OpenLink(const std::string& link) {
    // An empty link is logged and never reaches the platform call.
    if (link.empty()) {
        eng::Log::Warning("no link to open");
        return;
    }
    eng::Application::OpenURL(link);
}

void MenuLinks::ShareGame() {
    // The request's last field stays at its default.
    eng::Share::ShareTextWithImage(eng::ShareRequest{ShareTexts::ChooserTitle(), ShareTexts::Subject(), ShareTexts::Body(), {}});
}

}  // namespace cat
