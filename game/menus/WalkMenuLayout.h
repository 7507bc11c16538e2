#pragma once
// Picks the indoor walk scene's control layout from the build setting "menus.oldWalkControls"
// ("true": the older layout with the charged jump, scratching and the laser line; "false": the
// plain one) by activating one of the two menus and leaving the other inactive. The older layout
// brings its own charged jump, so the stick's jump button (TouchJump) gives way to it: the
// scene never shows two jump controls.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cat {

class WalkMenuLayout : public eng::Behaviour {
    PAW_COMPONENT(WalkMenuLayout)
    static constexpr const char* kSetting = "menus.oldWalkControls";

    eng::Ref<eng::GameObject> OldLayout;
    eng::Ref<eng::GameObject> NewLayout;
    eng::Ref<eng::GameObject> TouchJump;

    void VisitFields(eng::FieldVisitor& f) override;
    static bool UseOldLayout();

protected:
    void Awake() override;
};

}  // namespace cat
