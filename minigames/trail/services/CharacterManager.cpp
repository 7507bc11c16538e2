/*
 * Keeps no copy of the chosen index: reads go to PlayerPrefs, and the setter stores the new index
 * before raising CurrentCharacterChanged, so a subscriber that asks for CurrentCharacter already
 * gets the new one.
 */
#include "minigames/trail/services/CharacterManager.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceSlot.h"

namespace Brooktail {

void CharacterManager::ResetStatics() {
    Instance = nullptr;
    CurrentCharacterChanged.Clear();
}

void CharacterManager::Awake() {
    eng::InstanceSlot::KeepFirst(Instance, this);
}

void CharacterManager::OnDestroy() {
    eng::InstanceSlot::Release(Instance, this);
}

int CharacterManager::CurrentCharacterIndex() const { return eng::PlayerPrefs::GetInt(kCurrentCharacterKey, 0); }

void CharacterManager::CurrentCharacterIndex(int index) {
    eng::PlayerPrefs::SetInt(kCurrentCharacterKey, index);  // the store writes through at once
    CurrentCharacterChanged.Raise(index);
}

CharacterData* CharacterManager::CurrentCharacter() const {
    if (characters.empty()) return nullptr;
    int index = CurrentCharacterIndex();
    // With three characters, a stored 5 or -1 gives character 0; the stored number itself is left
    // alone.
    if (index < 0 || index >= static_cast<int>(characters.size())) index = 0;
    return characters[static_cast<size_t>(index)].get();
}

}  // namespace Brooktail
