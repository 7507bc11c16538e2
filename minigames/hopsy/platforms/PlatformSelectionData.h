#pragma once
// One entry of the pool's catalogue: the templates of one shape, one per size.
#include <vector>

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "minigames/hopsy/config/PlatformType.h"

namespace Tidewell {

class PlatformController;

struct PlatformSelectionData {
    Tidewell::PlatformType platformType = Tidewell::PlatformType::SQUARE;
    std::vector<eng::Ref<PlatformController>> listPlatformControl;

    const std::vector<eng::Ref<PlatformController>>& ListPlatformControl() const { return listPlatformControl; }

    void VisitFields(eng::FieldVisitor& f) {
        f("platformType", platformType);
        f("listPlatformControl", listPlatformControl);
    }
};

}  // namespace Tidewell
