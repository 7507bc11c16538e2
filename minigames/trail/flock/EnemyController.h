#pragma once
// A marker for scene objects that stand in the flock's way; it carries no settings and does
// nothing by itself (the path's walkable map is what stops the flock).
#include "engine/scene/Component.h"

namespace Brooktail {

class EnemyController : public eng::Behaviour {
    PAW_COMPONENT(EnemyController)

    void VisitFields(eng::FieldVisitor&) override {}
};

}  // namespace Brooktail
