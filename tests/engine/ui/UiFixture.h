#pragma once
// A headless App with an event system and a canvas scaled to a reference width of 480 on a
// 960 x 1600 screen (2 pixels per canvas unit), and helpers to add elements and tap them.
#include <string>

#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

namespace eng::test {

class UiFixture {
public:
    UiFixture() {
        h.platform().SetScreenSize(960, 1600, 320);
        h.Create("EventSystem")->AddComponent<EventSystem>();
        canvas = h.Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {480, 800};
    }

    // An element of the given size whose centre sits at `position` units from the screen's centre.
    template <class T>
    T* Add(const std::string& name, Vector2 position, Vector2 size = {100, 100}, GameObject* parent = nullptr) {
        GameObject* go = h.Create(name);
        go->transform().SetParent(&(parent ? parent : canvas)->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition(position);
        rt->sizeDelta(size);
        return go->AddComponent<T>();
    }

    // Screen pixels of a point given in units from the screen's centre.
    static Vector2 Pixel(Vector2 units) { return {480 + units.x * 2, 800 + units.y * 2}; }

    void Tap(Vector2 units) {
        auto& input = h.app().Service<InputService>();
        input.TouchDown(0, Pixel(units));
        h.Step();
        input.TouchUp(0, Pixel(units));
        h.Step();
    }

    GameHarness h;
    GameObject* canvas = nullptr;
};

}  // namespace eng::test
