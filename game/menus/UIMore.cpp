/*
 * Holds the list of store links and answers the clicks on it. Awake settles the list, ClickMoreApp
 * passes one link to the main menu, and ClosePanel brings the banner back.
 */
#include "game/menus/UIMore.h"

#include "engine/core/Log.h"
#include "engine/io/BuildSettings.h"
#include "engine/ui/UiActions.h"
#include "game/ads/MobileAdsManager.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/UIOutDoor.h"

namespace cat {

void UIMore::VisitFields(eng::FieldVisitor& f) {
    f("moreApp", moreApp);
    f("Panel", Panel);
}

void UIMore::RegisterActions() {
    eng::UiActions::Register<UIMore>("ClickMoreApp", &UIMore::ClickMoreApp);
    eng::UiActions::Register<UIMore>("ClosePanel", &UIMore::ClosePanel);
    eng::UiActions::Register<UIMore>("Share", &UIMore::Share);
}

std::vector<std::string> UIMore::BuildLinks() {
    std::vector<std::string> links;
    for (int i = 0; i < kLinkCount; ++i) {
        const std::string name = "moreApp." + std::to_string(i);
        if (!eng::BuildSettings::Has(name)) break;
        links.push_back(eng::BuildSettings::Get(name));
    }
    return links;
}

void UIMore::Awake() {
    if (moreApp.empty()) moreApp = BuildLinks();
}

void UIMore::ClickMoreApp(int index) {
    // The index comes from the button, the list from the scene or the build, so they may disagree:
    // with 5 links only 0 to 4 pass.
    if (index < 0 || index >= static_cast<int>(moreApp.size())) {
        eng::Log::Warning("no app at place " + std::to_string(index) + " of the more-apps list (" +
                          std::to_string(moreApp.size()) + " apps)");
        return;
    }
    // The download panel belongs to the main menu; without that menu a click does nothing.
    if (!UIOutDoor::instance) return;
    UIOutDoor::instance->CurrentLink = moreApp[static_cast<size_t>(index)];
    UIOutDoor::instance->ShowDownLoad();
}

void UIMore::ClosePanel() {
    // Without a separate Panel the component hides its own object.
    if (Panel)
        Panel->SetActive(false);
    else
        gameObject().SetActive(false);
    if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(UIOutDoor::CurrentBannerAnchor());
}

void UIMore::Share() { MenuLinks::ShareGame(); }

}  // namespace cat
