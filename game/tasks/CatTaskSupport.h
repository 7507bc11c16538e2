#pragma once
// What the cat's tasks share: the animator's layer-0 tag tests, the pointer ray, the voice
// repeat's requests. The tasks run on the cat's object, so these look there.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "game/voice/RepeatStates.h"

namespace cat::tasks {

// Whether the current (Now) or next (Next) state of the animator's layer 0 carries tag; false
// without an animator.
bool CurrentHasTag(const eng::Animator* animator, const std::string& tag);
bool NextHasTag(const eng::Animator* animator, const std::string& tag);
bool NowOrNextHasTag(const eng::Animator* animator, const std::string& tag);

// A ray from the main camera through the pointer, length long, against the named layer.
bool CastPointer(const std::string& layer, float length, eng::RaycastHit& hit);

// Writes the repeat machine of the cat's object (nothing without one).
void RequestRepeatState(eng::GameObject& cat, RepeatStates state);

}  // namespace cat::tasks
