#pragma once
// A thing in the main room that advertises another of the maker's apps: a tap released on it
// (not on the menus, and while none of the main menu's panels is open) offers its store page
// through the main menu's download panel.
#include <string>

#include "engine/scene/Component.h"

namespace cat {

class ShowNativeApp : public eng::Behaviour {
    PAW_COMPONENT(ShowNativeApp)
    std::string GameLink;

    void VisitFields(eng::FieldVisitor& f) override { f("GameLink", GameLink); }
    // What a release over the object does.
    void OnPointerReleasedOver();

protected:
    void Update() override;

private:
    bool PointerIsOverThis() const;
};

}  // namespace cat
