#pragma once
// The playing view: the level's number and its progress bar, which slide in when play starts.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/views/ViewController.h"

namespace Tidewell {

class PlayingViewController : public ViewController {
    PAW_COMPONENT(PlayingViewController)
    static constexpr float kFillTime = 0.1f;

    eng::Ref<eng::RectTransform> leftBarTrans;
    eng::Ref<eng::Image> levelProgressFilterImg;
    eng::Ref<eng::RectTransform> currentLevelTxtTrans;
    eng::Ref<eng::Text> currentLevelTxt;

    void VisitFields(eng::FieldVisitor& f) override;

    // The bar fills from where it is to passed / total in 0.1 s; a level without platforms
    // (total 0) shows an empty bar.
    void UpdateLevelProgressUI(int currentPassedPlatform, int totalPlatform);
    static float Progress(int currentPassedPlatform, int totalPlatform);

protected:
    void OnShow() override;
    void OnDisable() override;

private:
    eng::Co CRFill(float target);
    eng::CoHandle m_fill;
};

}  // namespace Tidewell
