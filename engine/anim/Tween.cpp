#include "engine/anim/Tween.h"

#include "engine/anim/AnimationService.h"
#include "engine/anim/PathCurve.h"
#include "engine/anim/TweenRunner.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {

TweenRunner& Runner() { return AnimationService::Current().tweens(); }

std::unique_ptr<TweenState> NewState(float duration) {
    auto state = std::make_unique<TweenState>();
    state->duration = duration;
    return state;
}

// Stores the component and its GameObject, so a kill aimed at either one matches the tween.
void TieTo(TweenState& state, const Component& target) {
    state.target = target.handle();
    state.targetOwner = target.gameObject().handle();
}

// Unclamped because an overshooting ease passes progress outside 0..1; a clamped lerp would
// flatten the overshoot.
Vector3 LerpVector(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }

eng::Color LerpColor(const eng::Color& a, const eng::Color& b, float t) { return eng::Color::LerpUnclamped(a, b, t); }

eng::Color WithAlpha(eng::Color c, float alpha) {
    c.a = alpha;
    return c;
}

// Sums all four channels without a clamp, so 0.8 + 0.5 gives a goal of 1.3.
eng::Color Add(const eng::Color& a, const eng::Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// A vector tween of a transform, through a getter and setter pair of its own (position,
// localPosition, localScale). The transform is reached through its handle at every step.
template <class Get, class Set>
std::unique_ptr<TweenState> VectorTween(Transform& target, const Vector3& to, float duration, Get get, Set set) {
    auto state = NewState(duration);
    TieTo(*state, target);
    Ref<Transform> ref(&target);
    // The runner calls this after the delay, and only then are the start value and the relative
    // flag read. From x = 1 with to.x = 3, an absolute tween ends at 3 and a relative one at 4.
    state->begin = [ref, to, get, set](bool relative) -> std::function<void(float)> {
        Vector3 from = get(*ref);
        Vector3 goal = relative ? from + to : to;
        return [ref, from, goal, set](float t) {
            if (ref) set(*ref, LerpVector(from, goal, t));
        };
    };
    return state;
}

// A rotation tween: the shortest way to an absolute goal, or by euler degrees when relative
// (so that 360 turns once around).
template <class Get, class Set>
std::unique_ptr<TweenState> RotationTween(Transform& target, const Quaternion& to, const Vector3& eulerBy, float duration,
                                          Get get, Set set) {
    auto state = NewState(duration);
    TieTo(*state, target);
    Ref<Transform> ref(&target);
    state->begin = [ref, to, eulerBy, get, set](bool relative) -> std::function<void(float)> {
        Quaternion from = get(*ref);
        // The relative turn scales the euler angles before making a quaternion: a y of 360 gives
        // 90 degrees at t = 0.25 and 180 at 0.5. Interpolating to the finished quaternion would
        // lose the full turn, since 360 degrees is the same orientation as none.
        if (relative)
            return [ref, from, eulerBy, set](float t) {
                if (ref) set(*ref, Quaternion::Euler(eulerBy * t) * from);
            };
        return [ref, from, to, set](float t) {
            if (ref) set(*ref, Quaternion::SlerpUnclamped(from, to, t));
        };
    };
    return state;
}

// A colour tween through a getter and setter; alphaOnly keeps the other channels as they are.
std::unique_ptr<TweenState> ColorTween(std::function<eng::Color()> get, std::function<void(const eng::Color&)> set,
                                       const eng::Color& to, bool alphaOnly, float duration) {
    auto state = NewState(duration);
    state->begin = [get, set, to, alphaOnly](bool relative) -> std::function<void(float)> {
        eng::Color from = get();
        // An alpha-only goal takes its other channels from the start colour, so those in `to` are
        // never used. With a start alpha of 0.25 and to.a of 0.5, the goal alpha is 0.5, or 0.75
        // when relative.
        eng::Color goal = alphaOnly ? WithAlpha(from, relative ? from.a + to.a : to.a) : (relative ? Add(from, to) : to);
        return [get, set, from, goal, alphaOnly](float t) {
            // In alpha-only mode the colour is read again at each step and just its alpha
            // replaced, so a change made to the other channels meanwhile is kept rather than
            // overwritten with the start colour.
            eng::Color c = LerpColor(from, goal, t);
            set(alphaOnly ? WithAlpha(get(), c.a) : c);
        };
    };
    return state;
}

std::unique_ptr<TweenState> FloatTween(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    auto state = NewState(duration);
    // The getter runs once, in begin, while the setter is copied into the returned function for
    // every step. Progress is not clamped: from 2 to 10, a t of 1.1 writes 10.8.
    state->begin = [get = std::move(get), set, to](bool relative) -> std::function<void(float)> {
        float from = get();
        float goal = relative ? from + to : to;
        return [set, from, goal](float t) { set(from + (goal - from) * t); };
    };
    return state;
}

// The raw address serves only as a key for KillAsset; the weak pointer tells when the material is
// gone. hasAsset is needed because an empty weak pointer also counts as expired, which would end
// every tween that has no asset.
void TieTo(TweenState& state, const std::shared_ptr<Material>& material) {
    state.assetKey = material.get();
    state.assetLife = material;
    state.hasAsset = true;
}

}  // namespace

// The runner owns the state and may erase it after the tween ends, so the handle keeps the id and
// not a pointer. Ids start at 1, which leaves 0 for a default-made handle.
Tween Tween::Make(std::unique_ptr<TweenState> state) { return Tween(Runner().Add(std::move(state)).id); }

// Fetch the pointer afresh for each use: it is null for a killed tween, and the state is freed
// when the runner compacts its list.
TweenState* Tween::State() const { return m_id ? Runner().Find(m_id) : nullptr; }

// Transforms -------------------------------------------------------------------------------

Tween Tween::Move(Transform& target, const Vector3& to, float duration) {
    return Make(VectorTween(target, to, duration, [](Transform& t) { return t.position(); },
                            [](Transform& t, const Vector3& v) { t.position(v); }));
}

Tween Tween::LocalMove(Transform& target, const Vector3& to, float duration) {
    return Make(VectorTween(target, to, duration, [](Transform& t) { return t.localPosition(); },
                            [](Transform& t, const Vector3& v) { t.localPosition(v); }));
}

Tween Tween::Scale(Transform& target, const Vector3& to, float duration) {
    return Make(VectorTween(target, to, duration, [](Transform& t) { return t.localScale(); },
                            [](Transform& t, const Vector3& v) { t.localScale(v); }));
}

Tween Tween::Scale(Transform& target, float to, float duration) { return Scale(target, Vector3(to, to, to), duration); }

Tween Tween::Path(Transform& target, std::vector<Vector3> points, float duration, bool orientToPath) {
    auto state = NewState(duration);
    TieTo(*state, target);
    Ref<Transform> ref(&target);
    state->begin = [ref, points = std::move(points), orientToPath](bool relative) -> std::function<void(float)> {
        const Vector3 from = ref->position();
        std::vector<Vector3> route{from};
        for (const Vector3& p : points) route.push_back(relative ? from + p : p);
        return [ref, curve = PathCurve(std::move(route)), orientToPath](float t) {
            if (!ref) return;
            PathCurve::Sample s = curve.Evaluate(t);
            ref->position(s.position);
            Vector3 flat(s.direction.x, 0, s.direction.z);
            if (orientToPath && flat.sqrMagnitude() > 1e-8f) ref->rotation(Quaternion::LookRotation(flat));
        };
    };
    return Make(std::move(state));
}

// Both forms of the goal are handed over because SetRelative is called later, on the returned
// handle. The quaternion serves an absolute tween, the euler angles a relative one.
Tween Tween::Rotate(Transform& target, const Quaternion& to, float duration) {
    return Make(RotationTween(target, to, to.eulerAngles(), duration, [](Transform& t) { return t.rotation(); },
                              [](Transform& t, const Quaternion& q) { t.rotation(q); }));
}

Tween Tween::Rotate(Transform& target, const Vector3& eulerTo, float duration) {
    return Make(RotationTween(target, Quaternion::Euler(eulerTo), eulerTo, duration,
                              [](Transform& t) { return t.rotation(); }, [](Transform& t, const Quaternion& q) { t.rotation(q); }));
}

Tween Tween::LocalRotate(Transform& target, const Vector3& eulerTo, float duration) {
    return Make(RotationTween(target, Quaternion::Euler(eulerTo), eulerTo, duration,
                              [](Transform& t) { return t.localRotation(); },
                              [](Transform& t, const Quaternion& q) { t.localRotation(q); }));
}

// Colours ----------------------------------------------------------------------------------

namespace {

// The material is fetched through the renderer at each step, and the tween is tied to the
// renderer. Killing by the material itself therefore does not match this tween.
std::unique_ptr<TweenState> RendererColor(Renderer& target, const eng::Color& to, bool alphaOnly, float duration) {
    Ref<Renderer> ref(&target);
    auto get = [ref]() { return ref ? ref->material()->color : eng::Color(); };
    auto set = [ref](const eng::Color& c) {
        if (ref) ref->material()->color = c;
    };
    auto state = ColorTween(get, set, to, alphaOnly, duration);
    TieTo(*state, target);
    return state;
}

std::unique_ptr<TweenState> MaterialColor(const std::shared_ptr<Material>& target, const eng::Color& to, bool alphaOnly,
                                          float duration) {
    // A shared pointer in these closures would keep the material alive as long as the tween, so
    // its release could never end an endless loop.
    std::weak_ptr<Material> weak = target;
    auto get = [weak]() {
        auto m = weak.lock();
        return m ? m->color : eng::Color();
    };
    auto set = [weak](const eng::Color& c) {
        if (auto m = weak.lock()) m->color = c;
    };
    auto state = ColorTween(get, set, to, alphaOnly, duration);
    TieTo(*state, target);
    return state;
}

std::unique_ptr<TweenState> GraphicColor(Graphic& target, const eng::Color& to, bool alphaOnly, float duration) {
    Ref<Graphic> ref(&target);
    auto get = [ref]() { return ref ? ref->color : eng::Color(); };
    auto set = [ref](const eng::Color& c) {
        if (ref) ref->color = c;
    };
    auto state = ColorTween(get, set, to, alphaOnly, duration);
    TieTo(*state, target);
    return state;
}

}  // namespace

Tween Tween::Color(Renderer& target, const eng::Color& to, float duration) { return Make(RendererColor(target, to, false, duration)); }
// The zeros are placeholders: an alpha-only tween uses just the alpha of this colour.
Tween Tween::Fade(Renderer& target, float alpha, float duration) {
    return Make(RendererColor(target, {0, 0, 0, alpha}, true, duration));
}
Tween Tween::Color(const std::shared_ptr<Material>& target, const eng::Color& to, float duration) {
    return Make(MaterialColor(target, to, false, duration));
}
Tween Tween::Fade(const std::shared_ptr<Material>& target, float alpha, float duration) {
    return Make(MaterialColor(target, {0, 0, 0, alpha}, true, duration));
}
Tween Tween::Color(Graphic& target, const eng::Color& to, float duration) { return Make(GraphicColor(target, to, false, duration)); }
Tween Tween::Fade(Graphic& target, float alpha, float duration) {
    return Make(GraphicColor(target, {0, 0, 0, alpha}, true, duration));
}

Tween Tween::Float(const std::shared_ptr<Material>& target, const std::string& property, float to, float duration) {
    std::weak_ptr<Material> weak = target;
    auto state = FloatTween(
        [weak, property]() {
            auto m = weak.lock();
            return m ? m->GetFloat(property) : 0.0f;
        },
        [weak, property](float v) {
            if (auto m = weak.lock()) m->SetFloat(property, v);
        },
        to, duration);
    TieTo(*state, target);
    return Make(std::move(state));
}

// Floats -----------------------------------------------------------------------------------

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Make(FloatTween(std::move(getter), std::move(setter), to, duration));
}

// The getter returns the given constant, so a relative tween from 2 with `to` 3 ends at 5.
Tween Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    return Make(FloatTween([from] { return from; }, std::move(setter), to, duration));
}

// Killing ----------------------------------------------------------------------------------

int Tween::Kill(const Object& target, bool complete) { return Runner().KillTarget(target.handle(), complete); }

int Tween::Kill(const std::shared_ptr<Material>& target, bool complete) { return Runner().KillAsset(target.get(), complete); }

int Tween::KillAll(bool complete) { return Runner().KillAll(complete); }

int Tween::TweensOf(const Object& target) { return Runner().CountTarget(target.handle()); }

// With complete set, the end value is written and the OnComplete callback runs before this
// returns. The state may be freed by then, so it must not be touched afterwards.
void Tween::Kill(bool complete) {
    if (TweenState* s = State()) Runner().Kill(*s, complete);
}

bool Tween::IsActive() const { return State() != nullptr; }

// Settings ---------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* s = State()) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative delays become 0. Progress is measured as elapsed time minus the delay, so a change
    // while the tween runs shifts its position.
    if (TweenState* s = State()) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenState* s = State()) {
        // Any negative count becomes -1, the endless mark, and 0 becomes a single pass: -5 gives
        // -1, 0 gives 1, 3 stays 3.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Read only when the tween begins; a later change leaves the goal as it is.
    if (TweenState* s = State()) s->relative = relative;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (TweenState* s = State()) s->realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // There is one callback slot, so a second call replaces the first. On an ended tween the
    // callback is dropped without being run.
    if (TweenState* s = State()) s->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (TweenState* s = State()) {
        s->target = target.handle();
        // For a component the GameObject is recorded too, so killing by that GameObject also
        // reaches this tween.
        if (auto* c = dynamic_cast<const Component*>(&target)) s->targetOwner = c->gameObject().handle();
    }
    return *this;
}

}  // namespace eng
