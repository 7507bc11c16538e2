#include "minigames/hopsy/services/ShareManager.h"

#include <cstdio>

#include "engine/platform/Application.h"
#include "engine/platform/Share.h"

namespace Tidewell {

void ShareManager::VisitFields(eng::FieldVisitor& f) {
    f("shareText", shareText);
    f("shareSubject", shareSubject);
    f("appUrl", appUrl);
    f("titterAddress", titterAddress);
    f("textToDisplay", textToDisplay);
    f("tweetLanguage", tweetLanguage);
    f("fbAppID", fbAppID);
    f("caption", caption);
    f("pictureUrl", pictureUrl);
    f("description", description);
    f("feedDialogAddress", feedDialogAddress);
}

// Appends in place, so this must run just once per component or the identifier would appear twice.
void ShareManager::Start() { appUrl += eng::Application::identifier(); }

void ShareManager::CreateScreenshot() { StartCoroutine(CRTakeScreenshot()); }

eng::Co ShareManager::CRTakeScreenshot() {
    screenshot2D.reset();
    co_await eng::Wait::EndOfFrame();
    screenshot2D.reset();  // a second sequence in the same frame: the picture is free for it
    screenshot2D = m_capture.Capture();
}

void ShareManager::NativeShare() {
    eng::ShareRequest request;
    request.chooserTitle = kChooserTitle;
    request.subject = shareSubject;
    request.text = NativeShareText();
    // Without a screenshot the request still goes out, with its png field left untouched.
    if (screenshot2D) request.png = screenshot2D->EncodeToPNG();
    eng::Share::ShareTextWithImage(request);
}

void ShareManager::FacebookShare() { eng::Application::OpenURL(FacebookShareAddress()); }

void ShareManager::TwitterShare() { eng::Application::OpenURL(TwitterShareAddress()); }

// The values go in as they are, unescaped, as the feed dialog has always been called.
std::string ShareManager::FacebookShareAddress() const {
    std::string address = feedDialogAddress + "?app_id=" + fbAppID + "&link=" + appUrl;
    if (!pictureUrl.empty()) address += "&picture=" + pictureUrl;
    return address + "&caption=" + caption + "&description=" + description;
}

std::string ShareManager::TwitterShareAddress() const {
    return titterAddress + "?text=" + Escaped(textToDisplay) + "&amp;lang=" + Escaped(tweetLanguage);
}

// Percent-encodes each byte except letters, digits and four marks, so "Hi you!" becomes
// "Hi%20you%21". Multi-byte characters are encoded byte by byte.
std::string ShareManager::Escaped(const std::string& text) {
    std::string out;
    // Unsigned, because a negative char would widen to an int that prints more than two hex
    // digits.
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminator.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace Tidewell
