#pragma once
// The more-apps page's list: one tile per app (icon, title, a button running the entry's
// action) under `content`, in the order they were added; the grid of `content` places them
// (one is added there with `columns`, `cellSize` and `spacing` when it has none).
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/promo/ItemContainer.h"

namespace cat {

class MoreAppsListView : public eng::Behaviour {
    PAW_COMPONENT(MoreAppsListView)
    eng::Ref<eng::RectTransform> content;  // where the tiles go; this object when unset
    int32_t columns = 3;
    eng::Vector2 cellSize{130, 150};
    eng::Vector2 spacing{14, 14};

    void VisitFields(eng::FieldVisitor& f) override;

    void Add(ItemContainer item);
    void Clear();
    int Count() const { return static_cast<int>(m_items.size()); }
    const std::vector<ItemContainer>& items() const { return m_items; }
    // Runs the action of entry index (what a tap on its tile does).
    void Tap(int index);

private:
    eng::GameObject* MakeTile(const ItemContainer& item, int index);
    eng::Transform& Content();

    std::vector<ItemContainer> m_items;
    std::vector<eng::Ref<eng::GameObject>> m_tiles;
};

}  // namespace cat
