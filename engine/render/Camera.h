#pragma once
// A camera renders the scene from its transform, looking along its forward (+z) axis. The one
// tagged "MainCamera" is Camera::main(). Post effects (Bloom, Antialiasing, ColorCorrectionCurves)
// are components beside it that the renderer honours while they are enabled.
//
// Coordinates: screen points are pixels with the origin at the bottom-left corner; viewport
// points run 0..1 across the camera's rectangle; the z of a screen or viewport point is the
// distance in front of the camera, in world units.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class RenderTexture;

enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
    PAW_COMPONENT(Camera)
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;         // cameras draw in increasing depth
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    int32_t cullingMask = -1;
    Rect rect{0, 0, 1, 1};   // normalised viewport on the target
    std::shared_ptr<RenderTexture> targetTexture;

    void VisitFields(FieldVisitor& f) override;

    // The enabled camera on the first active object tagged "MainCamera"; nullptr when none.
    static Camera* main();
    // Enabled cameras of active objects, in drawing order (depth).
    static std::vector<Camera*> allCameras();

    // Size on the target (the screen, or targetTexture) in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;  // OpenGL convention: the camera looks down -z
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Renders this camera now, into targetTexture (or the screen).
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Point at a distance in front of the camera, from normalised device x and y (-1..1).
    Vector3 DeviceToWorld(float ndcX, float ndcY, float distance) const;
};

}  // namespace eng
