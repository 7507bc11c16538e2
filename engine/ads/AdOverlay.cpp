#include "engine/ads/AdOverlay.h"

#include <cmath>

#include "engine/ads/SimulatedAdNetworks.h"
#include "engine/scene/App.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::ads {

namespace {

// Above every canvas of the game.
constexpr int32_t kOverlayOrder = 32000;

RectTransform* AddElement(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent.scene());
    go->transform().SetParent(&parent.transform(), false);
    auto* rect = go->AddComponent<RectTransform>();
    rect->anchorMin(anchorMin);
    rect->anchorMax(anchorMax);
    rect->anchoredPosition(position);
    rect->sizeDelta(size);
    return rect;
}

Image* AddImage(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                Vector2 size, Color color) {
    auto* image = AddElement(parent, name, anchorMin, anchorMax, position, size)->gameObject().AddComponent<Image>();
    image->color = color;
    return image;
}

// Raycasts are off so that a label never takes a press meant for the button under it.
Text* AddText(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, const std::string& value,
              int32_t fontSize, Color color) {
    const Vector2 centre{0.5f, 0.5f};
    auto* text = AddElement(parent, name, centre, centre, position, size)->gameObject().AddComponent<Text>();
    text->text = value;
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = color;
    text->raycastTarget = false;
    return text;
}

}  // namespace

// The returned pointer is not the caller's to delete: the overlay destroys its own object when it
// closes.
AdOverlay* AdOverlay::Open(const std::string& title, double duration, std::optional<double> watchSeconds,
                           std::optional<double> clickAt) {
    GameObject* root = GameObject::Create("AdOverlay");
    // An ad may outlast the scene it was opened in, and its closure must still be reported.
    Object::DontDestroyOnLoad(root);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kOverlayOrder;
    canvas->overGui = true;  // above the game's fader and labels
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {480, 800};
    scaler->matchWidthOrHeight = 0.5f;
    // A scene without an event system (the loading scene) still lets the player close the ad.
    EventSystem* events = nullptr;
    if (!EventSystem::current()) events = GameObject::Create("AdEvents", root->scene())->AddComponent<EventSystem>();

    // Anchors from 0 to 1 with a zero size make the cover fill the screen at any resolution.
    const Vector2 full0{0, 0}, full1{1, 1}, centre{0.5f, 0.5f};
    AddImage(*root, "Cover", full0, full1, {}, {}, Color(0.05f, 0.05f, 0.08f, 0.94f));
    Image* card = AddImage(*root, "Card", centre, centre, {0, 10}, {400, 520}, Color(0.97f, 0.95f, 0.9f, 1));
    auto* cardButton = card->gameObject().AddComponent<Button>();
    GameObject& cardObject = card->gameObject();
    AddImage(cardObject, "Picture", centre, centre, {0, 60}, {340, 260}, Color(0.36f, 0.62f, 0.86f, 1));
    AddText(cardObject, "Title", {0, 230}, {380, 40}, title, 26, Color(0.15f, 0.15f, 0.2f, 1));
    AddText(cardObject, "Notice", {0, 60}, {320, 80}, "Test ad", 40, Color(1, 1, 1, 1));
    Text* countdown = AddText(cardObject, "Countdown", {0, -130}, {380, 40}, "", 24, Color(0.2f, 0.2f, 0.25f, 1));
    // Pinned to the top right corner; with a centred pivot, 50 in and 80 wide leaves a margin of
    // 10.
    Image* close = AddImage(*root, "Close", {1, 1}, {1, 1}, {-50, -50}, {80, 80}, Color(0.92f, 0.3f, 0.25f, 1));
    auto* closeButton = close->gameObject().AddComponent<Button>();
    AddText(close->gameObject(), "Label", {}, {80, 80}, "X", 40, Color(1, 1, 1, 1));

    auto* overlay = root->AddComponent<AdOverlay>();
    // These fields are filled only after AddComponent returns, so code that runs while the
    // component is being added cannot rely on them.
    overlay->duration = duration;
    overlay->watchSeconds = watchSeconds;
    overlay->clickAt = clickAt;
    overlay->m_countdown = countdown;
    overlay->m_events = events;
    // The handlers hold a Ref, not the raw pointer, so a press that arrives after the overlay is
    // gone does nothing.
    Ref<AdOverlay> self = overlay;
    closeButton->onClick.Subscribe([self] {
        if (self) self->PressClose();
    });
    cardButton->onClick.Subscribe([self] {
        if (self) self->PressAd();
    });
    // The countdown label was created empty and would stay blank until the first Update.
    overlay->Refresh();
    return overlay;
}

std::string AdOverlay::countdownText() const {
    if (finished) return "Ad finished: close it";
    // Rounds up, so 0.8 s left reads as 1. The tiny subtraction absorbs rounding noise:
    // 3.0000000001 s left shows 3, not 4.
    int left = static_cast<int>(std::ceil(duration - elapsed - 1e-9));
    return "Ad ends in " + std::to_string(left < 0 ? 0 : left) + " s";
}

void AdOverlay::Refresh() {
    if (m_countdown) m_countdown->text = countdownText();
}

void AdOverlay::Update() {
    if (m_closed) return;
    // Once the next scene brings its own event system, ours would deliver every touch twice.
    if (m_events && EventSystem::current() != m_events.get()) Object::Destroy(&m_events->gameObject());
    // Unscaled time keeps the ad running while the game's own time is paused.
    elapsed += Time::unscaledDeltaTime();
    if (!finished && elapsed >= duration) {
        // Set before the call, so the finish is reported once and a closure made from within it
        // already counts as finished.
        finished = true;
        SimulatedAdNetworks::Current().OverlayFinished();
    }
    // A scripted click happens at most once, and not at all if the player has already pressed the
    // ad.
    if (clickAt && !m_clicked && elapsed >= *clickAt) PressAd();
    Refresh();
    std::optional<double> closeAt = watchSeconds;
    if (!closeAt && App::Current().config().headless) closeAt = duration;
    // Closing comes after the finish check, so an ad due to do both in one frame closes as
    // finished. With a duration of 5 and a watch time of 2, it closes unfinished.
    if (closeAt && elapsed >= *closeAt) Close();
}

// Each press by the player is reported; m_clicked only holds back the scripted one.
void AdOverlay::PressAd() {
    if (m_closed) return;
    m_clicked = true;
    SimulatedAdNetworks::Current().OverlayClicked();
}

void AdOverlay::PressClose() { Close(); }

void AdOverlay::Close() {
    if (m_closed) return;
    // Marked closed before the network is told, so a callback that closes the ad again returns at
    // once. The object is destroyed last and still exists during that call.
    m_closed = true;
    SimulatedAdNetworks::Current().OverlayClosed(finished);
    Object::Destroy(&gameObject());
}

}  // namespace eng::ads
