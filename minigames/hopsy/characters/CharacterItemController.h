#pragma once
// One entry of the character list: a round frame (white when chosen, green otherwise), the
// character's picture, and a dark overlay in front of the picture while the character is locked.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Tidewell {

class CharacterItemController : public eng::Behaviour {
    PAW_COMPONENT(CharacterItemController)
    static constexpr const char* kPictureFolder = "textures/hopsy/characters/";

    eng::Ref<eng::Image> characterItemRoundImg;
    eng::Ref<eng::Image> characterImg;
    eng::Ref<eng::Transform> blackPanelTrans;
    std::string charName;

    void VisitFields(eng::FieldVisitor& f) override;

    void OnSetup(const std::string& characterName);
    void HandleLockPanel();
    void OnClick();
    void OnSelect();
    void OnDeselect();
};

}  // namespace Tidewell
