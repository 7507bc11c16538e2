/*
 * Keeps a canvas registered with the UiService while it is enabled, and converts the screen's
 * pixel size into canvas units.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiService.h"

namespace eng {

void Canvas::VisitFields(FieldVisitor& f) {
    f("sortingOrder", sortingOrder);
    f("overGui", overGui);
}

void Canvas::OnEnable() { App::Current().Service<UiService>().Register(this); }

void Canvas::OnDisable() {
    // A null result is accepted, so disabling does nothing when there is no service to leave.
    if (UiService* ui = UiService::Find()) ui->Unregister(this);
}

float Canvas::scaleFactor() const {
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->scaleFactor() : 1.0f;
}

Vector2 Canvas::size() const {
    float scale = scaleFactor();
    // At scale 2, a screen 960 pixels wide is 480 units wide.
    return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

}  // namespace eng
