#include "engine/anim/AnimationEvents.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {
namespace {

std::map<std::pair<std::type_index, std::string>, AnimationEvents::Handler>& Handlers() {
    static std::map<std::pair<std::type_index, std::string>, AnimationEvents::Handler> handlers;
    return handlers;
}

}  // namespace

void AnimationEvents::Register(std::type_index type, const std::string& functionName, Handler handler) {
    // Registering the same type and name again replaces the earlier handler.
    Handlers()[{type, functionName}] = std::move(handler);
}

bool AnimationEvents::HasReceiver(std::type_index type, const std::string& functionName) {
    return Handlers().count({type, functionName}) != 0;
}

std::vector<std::string> AnimationEvents::ReceiversOf(std::type_index type) {
    std::vector<std::string> names;
    for (const auto& entry : Handlers())
        if (entry.first.first == type) names.push_back(entry.first.second);
    return names;  // the map orders them by name within a type
}

int AnimationEvents::Send(GameObject& target, const AnimationEvent& event) {
    // References first: a receiver may add, remove or destroy components while it runs.
    std::vector<RefBase> receivers;
    // Pointers into the map stay valid while a handler registers others, as map nodes do not move.
    std::vector<const Handler*> handlers;
    for (auto& c : target.components()) {
        // Looks up the exact runtime type, so a method registered for a base class is not found
        // for a derived component.
        auto it = Handlers().find({std::type_index(typeid(*c)), event.functionName});
        if (it == Handlers().end() || c->IsDestroyRequested()) continue;
        receivers.emplace_back(c.get());
        handlers.push_back(&it->second);
    }
    int called = 0;
    for (size_t i = 0; i < receivers.size(); ++i) {
        auto* c = static_cast<Component*>(receivers[i].GetObject());
        // An earlier receiver may have destroyed this one, so it is checked again.
        if (!c || c->IsDestroyRequested()) continue;
        (*handlers[i])(*c, event);
        ++called;
    }
    return called;
}

}  // namespace eng
