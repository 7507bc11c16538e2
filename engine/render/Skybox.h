#pragma once
// A camera's own sky material, used instead of RenderSettings::skybox() while enabled.
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

class Skybox : public Behaviour {
    PAW_COMPONENT(Skybox)
    std::shared_ptr<Material> material;

    void VisitFields(FieldVisitor& f) override { f("material", material); }
};

}  // namespace eng
