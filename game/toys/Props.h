#pragma once
// A prop of the scene as the needs controller lists it: its name and where it stands.
#include <string>

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Ref.h"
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
