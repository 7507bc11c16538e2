#include "minigames/hopsy/characters/CharacterContainer.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "minigames/hopsy/services/StoredKeys.h"

namespace Tidewell {

int CharacterContainer::SelectedCharacterIndex() const {
    return eng::PlayerPrefs::GetInt(StoredKeys::SELECTED_CHARACTER_PPK, 0);
}

void CharacterContainer::SetSelectedCharacterIndex(int index) {
    eng::PlayerPrefs::SetInt(StoredKeys::SELECTED_CHARACTER_PPK, index);
    eng::PlayerPrefs::Save();
}

int CharacterContainer::ClampedSelectedIndex() const {
    int last = static_cast<int>(characterInforControllers.size()) - 1;
    return last < 0 ? 0 : std::clamp(SelectedCharacterIndex(), 0, last);
}

CharacterInforController* CharacterContainer::SelectedCharacter() const {
    if (characterInforControllers.empty()) return nullptr;
    return characterInforControllers[static_cast<size_t>(ClampedSelectedIndex())].get();
}

}  // namespace Tidewell
