#pragma once
// Methods that animation events may call by name. A component type lists its receivers once,
// next to its registration:
//     AnimationEvents::Register<PlayerMove>("OnStepCall", &PlayerMove::OnStepCall);   // void(int)
//     AnimationEvents::Register<PlayerAniController>("EnterSleep", &PlayerAniController::EnterSleep);
// A method takes nothing, an int, a float or a string; the event's argument of that kind is
// passed. An event reaches every component of the animated object that has a method of its name.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace eng {

class Component;
class GameObject;

class AnimationEvents {
public:
    using Handler = std::function<void(Component&, const AnimationEvent&)>;

    static void Register(std::type_index type, const std::string& functionName, Handler handler);

    template <class T>
    static void Register(const std::string& functionName, void (T::*method)()) {
        Register(typeid(T), functionName, [method](Component& c, const AnimationEvent&) { (static_cast<T&>(c).*method)(); });
    }
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(int)) {
        Register(typeid(T), functionName,
                 [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.intParameter); });
    }
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(float)) {
        Register(typeid(T), functionName,
                 [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.floatParameter); });
    }
    template <class T>
    static void Register(const std::string& functionName, void (T::*method)(const std::string&)) {
        Register(typeid(T), functionName,
                 [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.stringParameter); });
    }

    // A component of that type has a method the event of that name reaches.
    static bool HasReceiver(std::type_index type, const std::string& functionName);
    // The event names a component type receives, sorted.
    static std::vector<std::string> ReceiversOf(std::type_index type);
    // Calls the event on the object's components; the number of methods called.
    static int Send(GameObject& target, const AnimationEvent& event);
};

}  // namespace eng
