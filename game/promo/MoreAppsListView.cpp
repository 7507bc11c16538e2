#include "game/promo/MoreAppsListView.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cat {

void MoreAppsListView::VisitFields(eng::FieldVisitor& f) {
    f("content", content);
    f("columns", columns);
    f("cellSize", cellSize);
    f("spacing", spacing);
}

// The entry is stored first, so Count() - 1 is its own index: 0 for the first.
void MoreAppsListView::Add(ItemContainer item) {
    m_items.push_back(std::move(item));
    m_tiles.push_back(MakeTile(m_items.back(), Count() - 1));
}

void MoreAppsListView::Clear() {
    for (auto& tile : m_tiles)
        if (tile) eng::Object::Destroy(tile.get());
    m_tiles.clear();
    m_items.clear();
}

// An index out of range or an entry without an action does nothing.
void MoreAppsListView::Tap(int index) {
    if (index >= 0 && index < Count() && m_items[index].btnAction) m_items[index].btnAction();
}

// The grid is added when the first tile is made; one that is already there keeps its own settings.
eng::Transform& MoreAppsListView::Content() {
    eng::GameObject& holder = content ? content->gameObject() : gameObject();
    if (!holder.GetComponent<eng::GridLayoutGroup>()) {
        auto* grid = holder.AddComponent<eng::GridLayoutGroup>();
        grid->constraintCount = columns;
        grid->cellSize = cellSize;
        grid->spacing = spacing;
    }
    return holder.transform();
}

eng::GameObject* MoreAppsListView::MakeTile(const ItemContainer& item, int index) {
    auto* tile = eng::GameObject::Create(item.appName);
    tile->transform().SetParent(&Content(), false);
    tile->AddComponent<eng::RectTransform>()->sizeDelta(cellSize);
    auto* background = tile->AddComponent<eng::Image>();
    background->color = eng::Color(1, 1, 1, 0.92f);
    auto* button = tile->AddComponent<eng::Button>();
    button->onClick.Subscribe([this, index] { Tap(index); });

    auto* icon = eng::GameObject::Create("Icon");
    icon->transform().SetParent(&tile->transform(), false);
    auto* iconRect = icon->AddComponent<eng::RectTransform>();
    iconRect->anchors({0.5f, 1.0f});
    iconRect->pivot({0.5f, 1.0f});
    iconRect->sizeDelta({cellSize.x - 20, cellSize.x - 20});
    iconRect->anchoredPosition({0, -8});
    auto* iconImage = icon->AddComponent<eng::Image>();
    iconImage->sprite = item.sprite;
    if (!item.sprite) iconImage->color = eng::Color(0.55f, 0.7f, 0.95f, 1);

    auto* label = eng::GameObject::Create("Title");
    label->transform().SetParent(&tile->transform(), false);
    auto* labelRect = label->AddComponent<eng::RectTransform>();
    labelRect->anchorMin({0, 0});
    labelRect->anchorMax({1, 0});
    labelRect->pivot({0.5f, 0});
    labelRect->sizeDelta({-8, 26});
    labelRect->anchoredPosition({0, 4});
    auto* text = label->AddComponent<eng::Text>();
    text->text = item.appName;
    text->fontSize = 15;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = eng::Color(0.15f, 0.15f, 0.2f, 1);
    return tile;
}

}  // namespace cat
