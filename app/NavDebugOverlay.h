#pragma once
// The window's navigation view: the N key draws the current scene's navigation mesh (tinted,
// just above the floors), its jump links (arcs) and every agent's path over the scene, and
// hides them again. The drawing is one object, "NavDebugView", made in the active scene while
// the view is on (a new scene starts with the view off).
#include "engine/core/AppService.h"
#include "engine/scene/Ref.h"

namespace eng {
class App;
class GameObject;
}

namespace app {

class NavDebugOverlay : public eng::AppService {
public:
    static void Install(eng::App& app);
    void OnAnimate() override;

private:
    void Show();
    void Refresh();
    eng::Ref<eng::GameObject> m_view;
    bool m_on = false;
};

}  // namespace app
