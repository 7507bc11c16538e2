#pragma once
// Tweens: a value moved from where it stands to a goal over a duration, eased.
//     Tween::Move(camera.transform(), goal, 1.5f).SetEase(Ease::InOutSine).OnComplete([&] { busy = false; });
//     Tween::Scale(button, 1.2f, 0.2f).SetLoops(2, LoopType::Yoyo);
//     Tween::Fade(image, 0, 0.5f).SetDelay(1).SetRealTime();       // runs on while the game is paused
//     Tween::Kill(camera.transform());                               // stop every tween of the camera
//     Tween::Path(mouse.transform(), {a, b, c}, 6).SetEase(Ease::Linear).SetLoops(-1);  // a, b, c in turn
//
// Rules:
// - Tweens advance in the App's animate phase, after the animators. A tween made during a
//   frame's updates takes its first step in that frame's animate phase; one made by a tween or
//   animation callback waits for the next frame.
// - The start value is read when the tween starts, after its delay (so two tweens queued one
//   after the other chain). With SetRelative the goal is added to the start value.
// - Units: seconds of game time (stops at time scale 0) or, with SetRealTime, of real time;
//   positions in world or local units, rotations in degrees (euler) or quaternions, colours 0..1.
// - Loops: n passes (-1 for ever), Restart or Yoyo; the delay comes once, before the first pass.
//   The default ease is OutQuad. When it ends, the value rests at its goal (at its start after
//   an even number of yoyo passes) and its OnComplete runs once.
// - Kill(false) stops it where it is and drops its OnComplete; Kill(true) jumps to the end value
//   and runs OnComplete. Tween::Kill(target) does that for every tween of a target (a
//   GameObject also matches the tweens of its components; a material, its own tweens).
// - A tween ends silently (no end value, no callback) once its object is destroyed or its
//   material released.
// - Callbacks may make, kill or complete tweens (their own included), and destroy objects.
// - A Tween is a handle: after the tween ended, its setters do nothing and IsActive is false.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/LoopType.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class Graphic;
class Material;
class Object;
class Renderer;
class Transform;
struct TweenState;

class Tween {
public:
    Tween() = default;

    // Transforms.
    static Tween Move(Transform& target, const Vector3& to, float duration);
    static Tween LocalMove(Transform& target, const Vector3& to, float duration);
    static Tween Rotate(Transform& target, const Quaternion& to, float duration);    // world, shortest way
    static Tween Rotate(Transform& target, const Vector3& eulerTo, float duration);  // world, shortest way
    static Tween LocalRotate(Transform& target, const Vector3& eulerTo, float duration);
    static Tween Scale(Transform& target, const Vector3& to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    // Along a path: from where the object stands through each world point in turn, at an even
    // speed over the whole length (the ease shapes the progress along it). With orientToPath
    // the object faces the way it goes (turned about the up axis only).
    static Tween Path(Transform& target, std::vector<Vector3> points, float duration, bool orientToPath = false);
    // Colours: a renderer's own material, a shared material, a UI graphic.
    static Tween Color(Renderer& target, const eng::Color& to, float duration);
    static Tween Fade(Renderer& target, float alpha, float duration);
    static Tween Color(const std::shared_ptr<Material>& target, const eng::Color& to, float duration);
    static Tween Fade(const std::shared_ptr<Material>& target, float alpha, float duration);
    static Tween Float(const std::shared_ptr<Material>& target, const std::string& property, float to, float duration);
    static Tween Color(Graphic& target, const eng::Color& to, float duration);
    static Tween Fade(Graphic& target, float alpha, float duration);
    // A float anywhere: read once at the start, written every step.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);

    // Every tween of a target; how many ended.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const std::shared_ptr<Material>& target, bool complete = false);
    static int KillAll(bool complete = false);
    static int TweensOf(const Object& target);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetRelative(bool relative = true);
    Tween& SetRealTime(bool realTime = true);
    Tween& OnComplete(std::function<void()> callback);
    // Ties a To/Float tween to an object: it ends with it and Kill(object) reaches it.
    Tween& SetTarget(const Object& target);

    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    bool IsActive() const;
    uint64_t id() const { return m_id; }

private:
    explicit Tween(uint64_t id) : m_id(id) {}
    static Tween Make(std::unique_ptr<TweenState> state);
    TweenState* State() const;
    uint64_t m_id = 0;
};

}  // namespace eng
