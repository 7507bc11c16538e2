#include "engine/ads/BannerStrip.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng::ads {

namespace {
constexpr int32_t kBannerOrder = 31000;  // over the game, under a full-screen ad
}

BannerStrip* BannerStrip::Create(const std::string& label, bool top, float heightInPixels) {
    GameObject* root = GameObject::Create(top ? "BannerTop" : "BannerBottom");
    Object::DontDestroyOnLoad(root);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kBannerOrder;  // no scaler: units are pixels

    GameObject* strip = GameObject::Create("Strip", root->scene());
    strip->transform().SetParent(&root->transform(), false);
    auto* rect = strip->AddComponent<RectTransform>();
    float edge = top ? 1.0f : 0.0f;
    rect->anchorMin({0, edge});
    rect->anchorMax({1, edge});
    rect->pivot({0.5f, edge});
    rect->sizeDelta({0, heightInPixels});
    auto* image = strip->AddComponent<Image>();
    image->color = Color(0.16f, 0.42f, 0.32f, 1);

    GameObject* caption = GameObject::Create("Caption", root->scene());
    caption->transform().SetParent(&strip->transform(), false);
    auto* captionRect = caption->AddComponent<RectTransform>();
    captionRect->anchorMin({0, 0});
    captionRect->anchorMax({1, 1});
    captionRect->sizeDelta({0, 0});
    auto* text = caption->AddComponent<Text>();
    text->text = label;
    text->fontSize = std::max(10, static_cast<int>(heightInPixels * 0.36f));
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color(1, 1, 1, 1);
    text->raycastTarget = false;

    auto* banner = root->AddComponent<BannerStrip>();
    banner->top = top;
    banner->heightInPixels = heightInPixels;
    root->SetActive(false);
    return banner;
}

void BannerStrip::SetVisible(bool visible) { gameObject().SetActive(visible); }
bool BannerStrip::visible() const { return gameObject().activeSelf(); }
void BannerStrip::Remove() { Object::Destroy(&gameObject()); }

}  // namespace eng::ads
