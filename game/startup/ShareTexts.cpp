/*
 * Builds each sharing text from a build setting, falling back to a built-in default.
 */
#include "game/startup/ShareTexts.h"

#include "engine/io/BuildSettings.h"
#include "engine/platform/Application.h"

namespace cat {

namespace {

std::string SettingOr(const std::string& name, const std::string& fallback) {
    std::string value = eng::BuildSettings::Get(name);
    // An empty value counts as missing, so a setting cannot blank out a text.
    return value.empty() ? fallback : value;
}

}  // namespace

std::string ShareTexts::Subject() { return SettingOr("share.subject", "Pawvella"); }

std::string ShareTexts::ChooserTitle() { return SettingOr("share.chooser", "Share via..."); }

std::string ShareTexts::StoreLink(const std::string& packageId) {
    return SettingOr("store.linkPrefix", "market://details?id=") + packageId;
}

std::string ShareTexts::OwnStoreLink() { return StoreLink(eng::Application::identifier()); }

std::string ShareTexts::Body() {
    std::string text = SettingOr("share.text",
                                 "I find a cool Talking Game, the link is {link} . Wish play with you.Come join me! ");
    const std::string placeholder = "{link}";
    if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), OwnStoreLink());
    return text;
}

}  // namespace cat
