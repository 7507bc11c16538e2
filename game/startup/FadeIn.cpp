/*
 * Draws a full-screen texture whose opacity follows game time. Start begins the opening reveal;
 * after that StartFadeIn covers the screen and StartFadeOut uncovers it. Each GUI pass asks
 * CurrentAlpha, which also moves the state on: it sets Done at the end of a reveal, and Done stops
 * the drawing.
 */
#include "game/startup/FadeIn.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/GUI.h"

namespace cat {

void FadeIn::VisitFields(eng::FieldVisitor& f) {
    f("BackGround", BackGround);
    f("AutoDestroy", AutoDestroy);
    f("BaseColor", BaseColor);
    f("IsFadeIn", IsFadeIn);
    f("FadeInTime", FadeInTime);
    f("Duration", Duration);
    f("Done", Done);
}

void FadeIn::Awake() {
    // The newest fader takes over as Instance, and an older one that is still registered is
    // destroyed.
    if (Instance && Instance.get() != this) Object::Destroy(Instance.get());
    Instance = this;
}

void FadeIn::Start() {
    if (!BackGround)
        BackGround = eng::Texture2D::whiteTexture();  // tinted by the black default
    else
        BaseColor = {1, 1, 1, 1};
    StartFadeIn(Duration);
}

void FadeIn::StartFadeIn(float duration) {
    float now = eng::Time::time();
    // The first call, normally the one from Start, becomes a reveal instead of a cover, so the
    // scene opens covered and clears over Duration.
    if (IsFirst) {
        IsFirst = false;
        IsFadeIn = false;
        EndTime = now + Duration;
    } else {
        IsFadeIn = true;
    }
    StartTime = now;
    Duration = duration;
    Done = false;
}

void FadeIn::StartFadeOut(float duration) {
    IsFadeIn = false;
    EndTime = eng::Time::time() + Duration;
    Duration = duration;
    Done = false;
}

float FadeIn::CurrentAlpha() {
    float now = eng::Time::time();
    if (IsFadeIn) {
        // With FadeInTime 0.5, a pass 0.25 seconds after StartTime gives 0.5; a time of zero
        // covers at once.
        float alpha = FadeInTime > 0 ? (now - StartTime) / FadeInTime : 1;
        if (alpha >= 1) {
            alpha = 1;
            EndTime = now + Duration;  // held covered until a reveal starts or the scene goes
        }
        return alpha;
    }
    // A reveal of no length is over at once (instead of dividing by zero).
    float alpha = Duration > 0 ? (EndTime - now) / Duration : 0;
    if (alpha <= 0) {
        alpha = 0;
        Done = true;
    }
    return alpha;
}

void FadeIn::OnGUI() {
    // Done is tested before CurrentAlpha runs, so the pass that ends a reveal still draws at zero
    // opacity and the component is destroyed on the next one.
    if (Done) {
        if (AutoDestroy) Object::Destroy(this);
        return;
    }
    float alpha = CurrentAlpha();
    eng::GUI::color({BaseColor.r, BaseColor.g, BaseColor.b, alpha});
    eng::GUI::DrawTexture({0, 0, static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())},
                          BackGround ? BackGround : eng::Texture2D::whiteTexture());
}

}  // namespace cat
