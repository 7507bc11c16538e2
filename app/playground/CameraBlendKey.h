#pragma once
// A key that blends the room's mixing camera between its overview (child `wideIndex`) and the
// close-up (child `closeIndex`): each press of `key` turns `closeUp` over and moves both weights
// linearly to the new pair (1/0 or 0/1) in `duration` seconds, from wherever they stand. Read
// back by --dump: `closeUp`, and the weights on the mixer itself.
#include <cstdint>
#include <string>

#include "engine/camera/MixingCamera.h"
#include "engine/scene/Component.h"

namespace app {

class CameraBlendKey : public eng::Behaviour {
    PAW_COMPONENT(CameraBlendKey)
public:
    eng::Ref<eng::MixingCamera> mixer;
    std::string key = "C";
    int32_t wideIndex = 0;
    int32_t closeIndex = 1;
    float duration = 0.8f;
    bool closeUp = false;
    int32_t presses = 0;

    void VisitFields(eng::FieldVisitor& f) override;
    // What a press does.
    void Toggle();

protected:
    void Update() override;

private:
    float m_fromWide = 1, m_fromClose = 0;
    float m_elapsed = 0;
    bool m_blending = false;
};

}  // namespace app
