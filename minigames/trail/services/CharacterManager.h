#pragma once
// The characters to choose from and the chosen one, stored at once under
// "VESKA_CURRENT_CHARACTER". A single instance that survives scene loads.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "minigames/trail/services/CharacterData.h"

namespace Brooktail {

class CharacterManager : public eng::Behaviour {
    PAW_COMPONENT(CharacterManager)

    static constexpr const char* kCurrentCharacterKey = "VESKA_CURRENT_CHARACTER";
    static inline eng::Ref<CharacterManager> Instance;
    // The character scroller's change event: the new index.
    static inline eng::Event<int> CurrentCharacterChanged;

    std::vector<eng::Ref<CharacterData>> characters;

    void VisitFields(eng::FieldVisitor& f) override { f("characters", characters); }

    int CurrentCharacterIndex() const;
    void CurrentCharacterIndex(int index);
    // The chosen character, the first one when the stored index is out of range; none when empty.
    CharacterData* CurrentCharacter() const;

    static void ResetStatics();
    static inline eng::StaticsRegistration s_statics{&CharacterManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Brooktail
