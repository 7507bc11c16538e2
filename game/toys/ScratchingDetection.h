#pragma once
// The trigger volume around a scratching post: the cat walking in under stick control is offered
// the walk menu's scratch button; walking out takes it away. Without the older walk layout (no
// scratch button in the scene) the post does nothing.
#include "engine/scene/Component.h"

namespace cat {

class ScratchingDetection : public eng::Behaviour {
    PAW_COMPONENT(ScratchingDetection)

protected:
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    static void ShowScratchButton(bool show);
};

}  // namespace cat
