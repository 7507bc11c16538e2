#include "game/menus/WalkMenuLayout.h"

#include "engine/core/Log.h"
#include "engine/io/BuildSettings.h"

namespace cat {

void WalkMenuLayout::VisitFields(eng::FieldVisitor& f) {
    f("OldLayout", OldLayout);
    f("NewLayout", NewLayout);
    f("TouchJump", TouchJump);
}

bool WalkMenuLayout::UseOldLayout() {
    if (!eng::BuildSettings::Has(kSetting)) return true;
    const std::string value = eng::BuildSettings::Get(kSetting);
    if (value == "true") return true;
    if (value == "false") return false;
    // The comparison is exact, so "True" or "1" ends up here; an absent setting picks the older
    // layout without a warning.
    eng::Log::Warning(std::string(kSetting) + " is \"" + value + "\", not true or false; the older layout is used");
    return true;
}

void WalkMenuLayout::Awake() {
    const bool old = UseOldLayout();
    if (NewLayout) NewLayout->SetActive(!old);
    if (OldLayout) OldLayout->SetActive(old);
    if (TouchJump) TouchJump->SetActive(!old);
}

}  // namespace cat
