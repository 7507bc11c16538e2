/*
 * Registers the screenshot component type with the engine, then the actions of its panel.
 */
#include "game/screenshot/ScreenshotComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screenshot/ScreenShotControl.h"

namespace cat {

void RegisterScreenshotComponents() {
    eng::ComponentRegistry::Register<ScreenShotControl>();
    ScreenShotControl::RegisterActions();
}

}  // namespace cat
