#pragma once
// Calls that designers wire to buttons and toggles in scene files, by name:
//     "onClickCalls": ["Canvas/Menu:UIOutDoor.ClickAniButton(3)", "Canvas/Panel:GameObject.SetActive(false)"]
// A call is "<object path>:<component type>.<method>" with an optional "(argument)". Components
// register the methods they offer once, next to their registration:
//     UiActions::Register<UIOutDoor>("ClickAniButton", &UIOutDoor::ClickAniButton);  // void(std::string)
// Methods may take nothing, a string, an int, a float or a bool. "GameObject.SetActive(bool)"
// is built in. A call that names a missing object, component or method logs a warning naming it.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace eng {

class UiActions {
public:
    using Action = std::function<void(Component& target, const std::string& argument)>;

    static void Register(const std::string& componentType, const std::string& method, Action action);

    template <class T>
    static void Register(const std::string& method, void (T::*fn)()) {
        Register(T::kTypeName, method, [fn](Component& c, const std::string&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class T>
    static void Register(const std::string& method, void (T::*fn)(std::string)) {
        Register(T::kTypeName, method, [fn](Component& c, const std::string& a) { (static_cast<T&>(c).*fn)(a); });
    }
    template <class T>
    static void Register(const std::string& method, void (T::*fn)(const std::string&)) {
        Register(T::kTypeName, method, [fn](Component& c, const std::string& a) { (static_cast<T&>(c).*fn)(a); });
    }
    template <class T>
    static void Register(const std::string& method, void (T::*fn)(int)) {
        Register(T::kTypeName, method, [fn](Component& c, const std::string& a) { (static_cast<T&>(c).*fn)(ToInt(a)); });
    }
    template <class T>
    static void Register(const std::string& method, void (T::*fn)(float)) {
        Register(T::kTypeName, method, [fn](Component& c, const std::string& a) { (static_cast<T&>(c).*fn)(ToFloat(a)); });
    }
    template <class T>
    static void Register(const std::string& method, void (T::*fn)(bool)) {
        Register(T::kTypeName, method, [fn](Component& c, const std::string& a) { (static_cast<T&>(c).*fn)(ToBool(a)); });
    }

    // Runs one call; false (with a warning) when it cannot be resolved.
    static bool Invoke(const std::string& call);
    static bool Has(const std::string& componentType, const std::string& method);

    static int ToInt(const std::string& text);
    static float ToFloat(const std::string& text);
    static bool ToBool(const std::string& text);
};

}  // namespace eng
