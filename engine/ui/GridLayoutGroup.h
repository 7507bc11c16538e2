#pragma once
// Places the active children of its RectTransform in a grid of cells, row by row from the top
// left (centred across), constraintCount columns wide, and grows its own height to hold them.
// Laid out again whenever a child comes, goes, or the settings change (checked each frame).
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

class RectTransform;

class GridLayoutGroup : public Behaviour {
    PAW_COMPONENT(GridLayoutGroup)
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    int32_t constraintCount = 3;  // columns
    float paddingTop = 0;
    bool fitHeight = true;        // the group's height follows its rows

    void VisitFields(FieldVisitor& f) override;
    // Places the children now.
    void SetLayout();
    // The height the rows take for a number of cells.
    float PreferredHeight(int cells) const;

protected:
    void Update() override;

private:
    std::vector<RectTransform*> ActiveChildren() const;
    struct Signature {
        std::vector<const void*> children;
        Vector2 cellSize, spacing;
        int32_t columns = 0;
        float paddingTop = 0;
        bool operator==(const Signature&) const = default;
    };
    Signature m_last;
};

}  // namespace eng
