/*
 * Exposes the parallel lists of app names, ids and icons to the field visitor.
 */
#include "game/promo/BuiltInAppList.h"

namespace cat {

void BuiltInAppList::VisitFields(eng::FieldVisitor& f) {
    f("names", names);
    f("ids", ids);
    f("icons", icons);
}

}  // namespace cat
