#pragma once
// The built-in types of tree variables and task inputs, with their names in tree assets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/bt/Shared.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng::bt {

#define PAW_SHARED_TYPE(Type, Name)                                                  \
    template <> struct SharedTypeName<Type> { static constexpr const char* value = Name; };
PAW_SHARED_TYPE(int32_t, "Int")
PAW_SHARED_TYPE(float, "Float")
PAW_SHARED_TYPE(bool, "Bool")
PAW_SHARED_TYPE(std::string, "String")
PAW_SHARED_TYPE(Vector2, "Vector2")
PAW_SHARED_TYPE(Vector3, "Vector3")
PAW_SHARED_TYPE(Ref<GameObject>, "Object")
PAW_SHARED_TYPE(std::vector<Ref<GameObject>>, "ObjectList")
PAW_SHARED_TYPE(Ref<Transform>, "Transform")
PAW_SHARED_TYPE(std::shared_ptr<AudioClip>, "Sound")
#undef PAW_SHARED_TYPE

using SharedInt = Shared<int32_t>;
using SharedFloat = Shared<float>;
using SharedBool = Shared<bool>;
using SharedString = Shared<std::string>;
using SharedVector2 = Shared<Vector2>;
using SharedVector3 = Shared<Vector3>;
using SharedGameObject = Shared<Ref<GameObject>>;
using SharedGameObjectList = Shared<std::vector<Ref<GameObject>>>;
using SharedTransform = Shared<Ref<Transform>>;
using SharedAudioClip = Shared<std::shared_ptr<AudioClip>>;

}  // namespace eng::bt
