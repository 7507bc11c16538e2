#pragma once
// The loading panel: a label and a bar, half full when it shows.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/views/ViewController.h"

namespace Tidewell {

class LoadingViewController : public ViewController {
    PAW_COMPONENT(LoadingViewController)
    eng::Ref<eng::Text> loadingTxt;
    eng::Ref<eng::Image> loadingSliderImg;

    void VisitFields(eng::FieldVisitor& f) override {
        f("loadingTxt", loadingTxt);
        f("loadingSliderImg", loadingSliderImg);
    }

protected:
    void OnShow() override {
        if (loadingSliderImg) loadingSliderImg->fillAmount(0.5f);
    }
};

}  // namespace Tidewell
