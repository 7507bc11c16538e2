#pragma once
// The scene's full-screen fader. It opens every scene with a reveal, covers the screen before a
// scene change (StartFadeIn) and reveals it again (StartFadeOut). Drawn in the GUI pass.
#include <memory>

#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"

namespace cat {

class FadeIn : public eng::Behaviour {
    PAW_COMPONENT(FadeIn)
    std::shared_ptr<eng::Texture2D> BackGround;
    bool AutoDestroy = false;
    eng::Color BaseColor{0, 0, 0, 1};
    bool IsFadeIn = true;
    float FadeInTime = 0.5f;
    bool IsFirst = true;
    float Duration = 2;
    bool Done = false;
    float EndTime = 0;
    float StartTime = 0;

    static inline eng::Ref<FadeIn> Instance;

    void VisitFields(eng::FieldVisitor& f) override;
    void StartFadeIn(float duration);
    void StartFadeOut(float duration);
    // The cover's opacity this frame; advances the fade as the GUI pass does.
    float CurrentAlpha();

    static void ResetStatics() { Instance = nullptr; }

    static inline eng::StaticsRegistration s_statics{&FadeIn::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void Start() override;
    void OnGUI() override;
};

}  // namespace cat
