/*
 * Registers the user-interface component types with the component registry and gives the asset
 * system a way to load a Font from a file. The program has to call it before anything asks for
 * these types or for a font by file.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TouchButtonControl.h"
#include "engine/ui/TouchStickControl.h"

namespace eng {

// A new component type needs its include above and its own line here; each call passes only the
// class, so the registry takes what it needs from the type itself.
void RegisterUiComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<Mask>();
    ComponentRegistry::Register<RectMask2D>();
    ComponentRegistry::Register<EventSystem>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<HoldButton>();
    ComponentRegistry::Register<Toggle>();
    ComponentRegistry::Register<ToggleGroup>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<InputField>();
    ComponentRegistry::Register<GridLayoutGroup>();
    ComponentRegistry::Register<TouchStickControl>();
    ComponentRegistry::Register<TouchButtonControl>();
    // The return type is spelled out because one path returns nullptr and the other a Font
    // pointer, which could not be deduced as one type. On failure the result is null and error
    // holds whatever LoadFile put there.
    Assets::RegisterLoader<Font>([](const std::string& file, const std::string&, std::string& error) -> std::shared_ptr<Asset> {
        auto font = std::make_shared<Font>();
        if (!font->LoadFile(file, error)) return nullptr;
        return font;
    });
}

}  // namespace eng
