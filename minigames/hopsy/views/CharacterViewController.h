#pragma once
// The character panel: the wallet, a sideways list of the characters (each entry made once, by
// name), and for the character on show either a select button (unlocked) or an unlock button
// with its price (locked and affordable; neither button when the wallet holds too little).
#include <map>
#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "minigames/hopsy/characters/CharacterItemController.h"
#include "minigames/hopsy/views/ViewController.h"

namespace Tidewell {

class CharacterInforController;

class CharacterViewController : public ViewController {
    PAW_COMPONENT(CharacterViewController)
    static constexpr float kLoadDelay = 0.25f;

    eng::Ref<eng::RectTransform> topBarTrans;
    eng::Ref<eng::Text> totalCoinsTxt;
    eng::Ref<eng::ScrollRect> characterItemScroll;
    eng::Ref<eng::GameObject> unlockBtn;
    eng::Ref<eng::Text> unlockPriceTxt;
    eng::Ref<eng::GameObject> selectBtn;
    eng::Ref<CharacterItemController> characterItemPrefab;
    std::map<std::string, eng::Ref<CharacterItemController>> dicCharacterItemControl;
    eng::Ref<CharacterInforController> currentCharControl;

    void VisitFields(eng::FieldVisitor& f) override;

    void CreateCharacterItem(const std::string& charName);
    void HandleOnSelectCharacterItem(CharacterInforController* character);
    void UnlockBtn();
    void SelectBtn();
    void BackBtn();

protected:
    void OnShow() override;
    void Update() override;
    void OnDisable() override;

private:
    // The list's content is as wide as the viewport plus one step per further entry, so each
    // entry can be slid to the viewport's middle.
    void FitContent();
};

}  // namespace Tidewell
