#pragma once
// The running tweens of an App (Tween is the game-facing handle). AnimationService advances
// them once per frame after the animators; see Tween.h for the rules.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/LoopType.h"
#include "engine/scene/ObjectTable.h"

namespace eng {

struct TweenState {
    uint64_t id = 0;
    // What it belongs to: an engine object (and that object's GameObject), or an asset kept
    // weakly. The tween ends when either is gone.
    Handle target;
    Handle targetOwner;
    const void* assetKey = nullptr;
    std::weak_ptr<void> assetLife;
    bool hasAsset = false;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool realTime = false;
    std::function<void()> onComplete;

    // Called once when the tween starts (after its delay): takes the start value and returns
    // the setter of eased progress (0 start, 1 end; beyond for overshooting eases).
    std::function<std::function<void(float)>(bool relative)> begin;
    std::function<void(float)> apply;

    double elapsed = 0;
    bool killed = false;
};

class TweenRunner {
public:
    TweenState& Add(std::unique_ptr<TweenState> tween);
    TweenState* Find(uint64_t id);

    void Update(float gameDelta, float realDelta);
    // Ends one tween; with complete it first jumps to its end value and calls its on-complete.
    void Kill(TweenState& tween, bool complete);
    // Every tween of a target (an object's handle, or an asset's address); how many ended.
    int KillTarget(Handle target, bool complete);
    int KillAsset(const void* assetKey, bool complete);
    int KillAll(bool complete);
    int CountTarget(Handle target) const;
    size_t activeCount() const;

private:
    bool TargetGone(const TweenState& tween) const;
    void Begin(TweenState& tween);
    void Finish(TweenState& tween);
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Compact();

    std::vector<std::unique_ptr<TweenState>> m_tweens;
    uint64_t m_nextId = 0;
    int m_updating = 0;
};

}  // namespace eng
