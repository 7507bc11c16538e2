/*
 * Converts points between world, viewport and screen, and supplies the view and projection
 * matrices. Results are worked out on each call from the transform, the public fields and the
 * target's size, so a changed field counts at once. World to screen runs through both matrices and
 * then pixelRect; the way back goes through device coordinates to DeviceToWorld, which the rays
 * use too. Enabling and disabling add the camera to the RenderService and take it out again.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

// targetTexture is left out, so a visitor does not see it.
void Camera::VisitFields(FieldVisitor& f) {
    f("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("depth", depth);
    f("backgroundColor", backgroundColor);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
    f("clearFlags", clearFlags);
    f("cullingMask", cullingMask);
    f("rect", rect);
}

Camera* Camera::main() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* camera : go->GetComponents<Camera>())
            if (camera->enabled()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return App::Current().Service<RenderService>().Cameras(); }

void Camera::OnEnable() { App::Current().Service<RenderService>().Register(this); }
void Camera::OnDisable() { App::Current().Service<RenderService>().Unregister(this); }

Rect Camera::pixelRect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    Rect r = rect;
    // Clamping keeps the rectangle on the target: x 0.5 with width 1 on an 800-pixel target ends
    // at 1.0 instead of 1.5, giving pixels 400 to 800.
    float x0 = std::clamp(r.xMin(), 0.0f, 1.0f), x1 = std::clamp(r.xMax(), 0.0f, 1.0f);
    float y0 = std::clamp(r.yMin(), 0.0f, 1.0f), y1 = std::clamp(r.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

// At least one pixel, so aspect does not divide by zero for an empty rectangle.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(pixelRect().width))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(pixelRect().height))); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Unit scale keeps the object's own scale out of the view. The z flip below turns the forward
    // +z axis into the -z that the projection expects.
    Matrix4x4 cameraToWorld = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
    return Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 eye = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4(eye.x, eye.y, eye.z, 1.0f);
    // Avoids dividing by zero for a point level with a perspective camera. Behind such a camera w
    // is negative, which mirrors x and y, so callers need to check that the returned z is
    // positive.
    float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::DeviceToWorld(float ndcX, float ndcY, float distance) const {
    Vector3 eye;
    if (orthographic) {
        eye = {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, -distance};
    } else {
        // At 60 degrees and distance 10, the top edge of the view lies 10 * tan(30 degrees), about
        // 5.77 units, above the axis.
        float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
        eye = {ndcX * distance * tanHalf * aspect(), ndcY * distance * tanHalf, -distance};
    }
    return worldToCameraMatrix().inverse().MultiplyPoint3x4(eye);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const { return DeviceToWorld(v.x * 2 - 1, v.y * 2 - 1, v.z); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    // For a rectangle starting at pixel 400 and 400 wide, x 600 gives 0.5. The lower bound of 1
    // avoids dividing by zero.
    return {(s.x - r.x) / std::max(1.0f, r.width), (s.y - r.y) / std::max(1.0f, r.height), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    float x = v.x * 2 - 1, y = v.y * 2 - 1;
    // Taking both points through DeviceToWorld serves both projections: perspective rays spread
    // out, orthographic ones run parallel.
    Vector3 nearPoint = DeviceToWorld(x, y, nearClipPlane);
    Vector3 farPoint = DeviceToWorld(x, y, farClipPlane);
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

void Camera::Render() { App::Current().Service<RenderService>().RenderCamera(*this); }

}  // namespace eng
