#include "engine/anim/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace eng {

TweenState& TweenRunner::Add(std::unique_ptr<TweenState> tween) {
    tween->id = ++m_nextId;
    m_tweens.push_back(std::move(tween));
    return *m_tweens.back();
}

TweenState* TweenRunner::Find(uint64_t id) {
    for (auto it = m_tweens.rbegin(); it != m_tweens.rend(); ++it)
        if ((*it)->id == id) return (*it)->killed ? nullptr : it->get();
    return nullptr;
}

bool TweenRunner::TargetGone(const TweenState& tween) const {
    ObjectTable* table = ObjectTable::Current();
    if (tween.target && (!table || !table->Get(tween.target))) return true;
    return tween.hasAsset && tween.assetLife.expired();
}

void TweenRunner::Begin(TweenState& tween) {
    if (!tween.apply && tween.begin) tween.apply = tween.begin(tween.relative);
}

// The progress a tween stands at after `active` seconds past its delay; done when it has run
// all its loops.
static float Progress(const TweenState& t, double active, bool& done) {
    done = false;
    if (t.duration <= 0) {
        done = true;
        return 1;
    }
    double loopIndex = std::floor(active / t.duration);
    if (t.loops >= 0 && loopIndex >= std::max(1, t.loops)) {
        done = true;
        return 1;
    }
    float local = static_cast<float>((active - loopIndex * t.duration) / t.duration);
    bool backwards = t.loopType == LoopType::Yoyo && static_cast<int64_t>(loopIndex) % 2 == 1;
    return Evaluate(t.ease, backwards ? 1 - local : local);
}

// Where a finished tween rests: the end, or the start after an even number of yoyo legs.
static float FinalProgress(const TweenState& t) {
    return t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0 ? 0.0f : 1.0f;
}

void TweenRunner::Finish(TweenState& tween) {
    Begin(tween);
    if (tween.apply) tween.apply(FinalProgress(tween));
    tween.killed = true;
    if (auto done = std::move(tween.onComplete)) done();
}

void TweenRunner::Update(float gameDelta, float realDelta) {
    ++m_updating;
    // By index over the count at the start: tweens made by callbacks begin next frame. States
    // are owned by unique_ptr, so a reference survives the list growing.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& t = *m_tweens[i];
        if (t.killed) continue;
        if (TargetGone(t)) {
            t.killed = true;  // its object is gone: no end value, no callback
            continue;
        }
        t.elapsed += t.realTime ? realDelta : gameDelta;
        double active = t.elapsed - t.delay;
        if (active < 0) continue;
        Begin(t);
        bool done = false;
        float progress = Progress(t, active, done);
        if (done) {
            Finish(t);
            continue;
        }
        if (t.apply) t.apply(progress);
    }
    --m_updating;
    if (m_updating == 0) Compact();
}

void TweenRunner::Kill(TweenState& tween, bool complete) {
    if (tween.killed) return;
    if (complete && !TargetGone(tween)) {
        Finish(tween);
    } else {
        tween.killed = true;
        tween.onComplete = nullptr;
    }
    if (m_updating == 0) Compact();
}

template <class Match>
int TweenRunner::KillWhere(Match match, bool complete) {
    ++m_updating;  // callbacks of completed tweens may add or kill tweens
    int killed = 0;
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& t = *m_tweens[i];
        if (t.killed || !match(t)) continue;
        Kill(t, complete);
        ++killed;
    }
    --m_updating;
    if (m_updating == 0) Compact();
    return killed;
}

int TweenRunner::KillTarget(Handle target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenState& t) { return t.target == target || t.targetOwner == target; }, complete);
}

int TweenRunner::KillAsset(const void* assetKey, bool complete) {
    if (!assetKey) return 0;
    return KillWhere([assetKey](const TweenState& t) { return t.assetKey == assetKey; }, complete);
}

int TweenRunner::KillAll(bool complete) {
    return KillWhere([](const TweenState&) { return true; }, complete);
}

int TweenRunner::CountTarget(Handle target) const {
    int n = 0;
    for (auto& t : m_tweens)
        if (!t->killed && !TargetGone(*t) && target && (t->target == target || t->targetOwner == target)) ++n;
    return n;
}

size_t TweenRunner::activeCount() const {
    size_t n = 0;
    for (auto& t : m_tweens)
        if (!t->killed && !TargetGone(*t)) ++n;
    return n;
}

void TweenRunner::Compact() {
    m_tweens.erase(std::remove_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return t->killed; }),
                   m_tweens.end());
}

}  // namespace eng
