#pragma once
// A room object whose colour the player cycles: its list of colours, the renderers that show it
// and which of their material slots changes. The choice is stored under "Color" + ObjectID (with
// "ColorFirst" + ObjectID = 3 once anything was chosen) and put back when the scene starts.
//
//   Start     the manager; the stored colour, if one was ever chosen and is still in the list
//   OnPress   becomes the manager's colour changer and shows only the colour button
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "game/world/ObjectChanger.h"

namespace cat {

class ColorChanger : public ObjectChanger {
    PAW_COMPONENT(ColorChanger)
    std::vector<eng::Color> colors;
    std::vector<eng::Ref<eng::MeshRenderer>> targetRenderers;
    int32_t materialIndex = 0;
    // What the first target shows now (for the inspector; not designer-set).
    eng::Color shownColor{1, 1, 1, 1};

    void VisitFields(eng::FieldVisitor& f) override;
    void OnPress() override;
    // Shows entry id and stores the choice; an id outside the list changes nothing.
    void UpdateColor(int32_t id);
    int32_t LastIndex() const { return static_cast<int32_t>(colors.size()) - 1; }

protected:
    void Start() override;

private:
    void Apply(int32_t id);
};

}  // namespace cat
