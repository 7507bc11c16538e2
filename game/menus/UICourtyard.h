#pragma once
// The menu of the courtyard ("OutScene"): back to the main menu, indoors, a jump button, and the
// enter and exit buttons of the theme rooms (shown while the cat stands at a room's door; the
// room shows them and the buttons call the room back through ThemeRide).
//   Awake   becomes UICourtyard::Instance (destroying an older one); finds the cat's movement
//           when IsOldControl
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/menus/ThemeRide.h"
#include "game/movement/PlayerMove.h"

namespace cat {

class UICourtyard : public eng::Behaviour {
    PAW_COMPONENT(UICourtyard)
    bool IsOldControl = false;
    eng::Ref<eng::GameObject> EnterButton;
    eng::Ref<eng::GameObject> ExitButton;
    eng::Ref<eng::GameObject> JumpButton;  // optional
    std::shared_ptr<eng::AudioClip> ClickClip;
    eng::Ref<PlayerMove> MoveControl;
    eng::Ref<eng::Behaviour> CurrentTheme;  // the theme room whose door the cat is at (a ThemeRide)

    static inline eng::Ref<UICourtyard> Instance;

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterActions();

    void Jump();
    // The room hands itself over; null only shows the button.
    void ShowEnterButton(eng::Behaviour* theme);
    void HideEnterButton();
    void EnterClick();
    void ExitClick();
    void BackToMain();
    void GoToInDoor();

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&UICourtyard::ResetStatics};  // every new App calls it

protected:
    void Awake() override;

private:
    void Leave(const char* sceneName, float fadeSeconds);
    static void Show(const eng::Ref<eng::GameObject>& button, bool show);
    ThemeRide* Theme() const;
};

}  // namespace cat
