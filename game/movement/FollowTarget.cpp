/*
 * Copies the position of Target onto this object in FixedUpdate, and does nothing while either
 * reference is unset.
 */
#include "game/movement/FollowTarget.h"

namespace cat {

void FollowTarget::VisitFields(eng::FieldVisitor& f) { f("Target", Target); }

void FollowTarget::Start() { Trans = &transform(); }

void FollowTarget::FixedUpdate() {
    if (Target && Trans) Trans->position(Target->position());
}

}  // namespace cat
