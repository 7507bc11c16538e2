/*
 * Stores an object's handle in a reference; a null object gives the null handle.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/Object.h"

namespace eng {

RefBase::RefBase(const Object* object) { SetObject(object); }

void RefBase::SetObject(const Object* object) { m_handle = object ? object->handle() : Handle{}; }

}  // namespace eng
