#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void GridLayoutGroup::VisitFields(FieldVisitor& f) {
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("constraintCount", constraintCount);
    f("paddingTop", paddingTop);
    f("fitHeight", fitHeight);
}

std::vector<RectTransform*> GridLayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> children;
    Transform& self = gameObject().transform();
    for (int i = 0; i < self.childCount(); ++i) {
        GameObject& child = self.GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

float GridLayoutGroup::PreferredHeight(int cells) const {
    const int columns = constraintCount > 0 ? constraintCount : 1;
    // Rounds up so a part-filled last row counts: 7 cells in 3 columns give 9 / 3 = 3 rows, and 0
    // cells give none.
    const int rows = (cells + columns - 1) / columns;
    return paddingTop + (rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0);
}

void GridLayoutGroup::SetLayout() {
    const auto children = ActiveChildren();
    const int columns = constraintCount > 0 ? constraintCount : 1;
    const float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* cell = children[i];
        const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
        cell->anchors({0.5f, 1.0f});
        cell->pivot({0.5f, 1.0f});
        cell->sizeDelta(cellSize);
        cell->anchoredPosition({-rowWidth * 0.5f + cellSize.x * 0.5f + column * (cellSize.x + spacing.x),
                                -paddingTop - row * (cellSize.y + spacing.y)});
    }
    if (fitHeight)
        if (auto* own = gameObject().GetComponent<RectTransform>())
            own->sizeDelta({own->sizeDelta().x, PreferredHeight(static_cast<int>(children.size()))});
    m_last.children.assign(children.begin(), children.end());
    m_last.cellSize = cellSize;
    m_last.spacing = spacing;
    m_last.columns = constraintCount;
    m_last.paddingTop = paddingTop;
}

void GridLayoutGroup::Update() {
    const auto children = ActiveChildren();
    Signature now{{children.begin(), children.end()}, cellSize, spacing, constraintCount, paddingTop};
    if (!(now == m_last)) SetLayout();
}

}  // namespace eng
