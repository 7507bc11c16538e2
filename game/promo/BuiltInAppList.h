#pragma once
// The apps the more-apps page shows before any descriptor has been downloaded, set by designers
// (icon asset, title, store id per entry). The page takes them at start and removes this list.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace cat {

class BuiltInAppList : public eng::Behaviour {
    PAW_COMPONENT(BuiltInAppList)
    std::vector<std::string> names;
    std::vector<std::string> ids;
    std::vector<std::string> icons;  // asset paths (PNG), may be empty

    void VisitFields(eng::FieldVisitor& f) override;
};

}  // namespace cat
