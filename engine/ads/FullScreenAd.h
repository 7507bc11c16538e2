#pragma once
// What interstitials and rewarded ads of the primary network share: a loaded ad shows once, as
// a full-screen overlay, and reports through its events — opened, impression, paid, click,
// closed — or failed to show. A destroyed ad reports nothing more.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdError.h"
#include "engine/ads/AdKindScript.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdValue.h"
#include "engine/core/Event.h"

namespace eng::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<const AdError&> OnAdFullScreenContentFailed;
    Event<const AdValue&> OnAdPaid;
    Event<> OnAdFullScreenContentClosed;

    // Loaded, not shown yet, not destroyed.
    bool CanShowAd() const { return m_state == State::Loaded; }
    void Destroy();
    bool destroyed() const { return m_state == State::Destroyed; }
    const std::string& adUnitId() const { return m_adUnitId; }

protected:
    FullScreenAd(std::string kindName, std::string adUnitId, AdKindScript script);

    // Shows the ad; `earned` runs when it was watched to the end.
    void ShowFullScreen(std::function<void()> earned);
    // Answers a load of `kindName` after the script's delay: an ad from `make`, no fill (an
    // error, or nothing at all when the script says so).
    static void AnswerLoad(const std::string& kindName, const std::string& adUnitId, const AdKindScript& script,
                           std::function<std::shared_ptr<FullScreenAd>()> make,
                           std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)> answer);
    std::string Name() const { return m_kindName + " " + m_adUnitId; }

private:
    enum class State { Loaded, Showing, Spent, Destroyed };
    void FailToShow(const std::string& message);

    std::string m_kindName;
    std::string m_adUnitId;
    AdKindScript m_script;
    State m_state = State::Loaded;
};

}  // namespace eng::ads
