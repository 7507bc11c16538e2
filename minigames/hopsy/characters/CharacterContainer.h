#pragma once
// The characters in display order, and the selected one (stored as an index).
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/hopsy/characters/CharacterInforController.h"

namespace Tidewell {

class CharacterContainer : public eng::Behaviour {
    PAW_COMPONENT(CharacterContainer)
    std::vector<eng::Ref<CharacterInforController>> characterInforControllers;

    void VisitFields(eng::FieldVisitor& f) override { f("characterInforControllers", characterInforControllers); }

    const std::vector<eng::Ref<CharacterInforController>>& CharacterInforControllers() const {
        return characterInforControllers;
    }
    int SelectedCharacterIndex() const;
    void SetSelectedCharacterIndex(int index);
    // The stored index clamped into the list (a store from a longer list may hold any number).
    int ClampedSelectedIndex() const;
    // The selected character, clamped; nullptr for an empty list.
    CharacterInforController* SelectedCharacter() const;
};

}  // namespace Tidewell
