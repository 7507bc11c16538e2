#pragma once
// A named prop of the scene that the cat's tasks look up by name (the laser dot, the play toy, a
// jump target, the bowl, the bed).
#include <string>

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Transform.h"

namespace cat {

struct Props {
    std::string GetName;
    eng::Ref<eng::Transform> PropTrans;

    void VisitFields(eng::FieldVisitor& f) {
        f("GetName", GetName);
        f("PropTrans", PropTrans);
    }
};

}  // namespace cat
