#pragma once
// Screenshots of the attempt and the texts and addresses a share sends. The screenshot is taken
// at the end of the frame of a death or a completed level, so a share right after shows it.
// Every capture goes into the same full-screen picture, allocated once: a capture at each death
// costs a copy of the frame, not a new picture.
#include <memory>
#include <string>

#include "engine/render/ReusedScreenshot.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class ShareManager : public eng::Behaviour {
    PAW_COMPONENT(ShareManager)
    std::string shareText = "Can you beat my score!!!";
    std::string shareSubject = "Share With";
    std::string appUrl = "https://play.google.com/store/apps/details?id=";
    std::string titterAddress = "https://twitter.com/intent/tweet";
    std::string textToDisplay = "Hey Guys! Check out my score: ";
    std::string tweetLanguage = "en";
    std::string fbAppID;
    std::string caption = "Check out My New Score: ";
    std::string pictureUrl;
    std::string description = "Free and easy games for everyone. Pick one up and play in seconds!";
    std::string feedDialogAddress = "https://www.facebook.com/dialog/feed";

    void VisitFields(eng::FieldVisitor& f) override;

    const std::string& AppUrl() const { return appUrl; }
    const std::shared_ptr<eng::Texture2D>& Screenshot() const { return screenshot2D; }

    void CreateScreenshot();
    eng::Co CRTakeScreenshot();

    static constexpr const char* kChooserTitle = "Share via...";

    // The share sheet with the subject, the text and the address, and the last screenshot.
    void NativeShare();
    // The feed dialog and the tweet page, opened in the browser.
    void FacebookShare();
    void TwitterShare();

    std::string NativeShareText() const { return shareText + " " + appUrl; }
    std::string FacebookShareAddress() const;
    std::string TwitterShareAddress() const;
    // URL escaping: every byte but letters, digits and "-_.~" as %XX (the leaderboard uses it too).
    static std::string Escaped(const std::string& text);

protected:
    void Start() override;

private:
    std::shared_ptr<eng::Texture2D> screenshot2D;
    eng::ReusedScreenshot m_capture;
};

}  // namespace Tidewell
