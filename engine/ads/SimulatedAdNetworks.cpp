#include "engine/ads/SimulatedAdNetworks.h"

#include <algorithm>

#include "engine/ads/AdOverlay.h"
#include "engine/scene/App.h"
#include "engine/core/Log.h"

namespace eng::ads {

SimulatedAdNetworks::SimulatedAdNetworks() : m_random(1) {}

SimulatedAdNetworks& SimulatedAdNetworks::Current() { return App::Current().Service<SimulatedAdNetworks>(); }

// Reseeding restarts the fill draws, so the same script and the same order of draws give the same
// fills.
void SimulatedAdNetworks::UseScript(const AdScript& script) {
    m_script = script;
    m_hasScript = true;
    m_random.seed(script.seed);
}

const AdScript& SimulatedAdNetworks::script() {
    if (!m_hasScript) {
        // The build's script; a broken one is reported and the networks behave by default.
        std::string error;
        auto loaded = AdScript::LoadFile(App::Current().AssetPath("config/ads.json"), error);
        if (!loaded) Log::Warning("ads: " + error + "; the simulated networks use their defaults");
        // Going through UseScript marks the script as present even after a failed load, so the
        // file is tried once.
        UseScript(loaded.value_or(AdScript{}));
    }
    return m_script;
}

double SimulatedAdNetworks::Now() const { return App::Current().time().unscaledTime; }

void SimulatedAdNetworks::After(double seconds, std::function<void()> fn) {
    // Negative delays count as zero. The order number separates callbacks with equal due times.
    m_pending.push_back({Now() + std::max(0.0, seconds), m_nextOrder++, std::move(fn)});
}

void SimulatedAdNetworks::Soon(const std::function<void()>& callback) {
    if (callback) After(0, callback);
}

bool SimulatedAdNetworks::Fills(const AdKindScript& kind) {
    // Certain outcomes return without a draw and leave the generator where it was. With fill 0.3,
    // a draw of 0.25 fills and one of 0.3 does not.
    if (kind.fill >= 1) return true;
    if (kind.fill <= 0) return false;
    return std::uniform_real_distribution<double>(0, 1)(m_random) < kind.fill;
}

void SimulatedAdNetworks::Report(const std::string& text) { Log::Debug("ads: " + text); }

void SimulatedAdNetworks::OnFrameEnd() {
    if (m_pending.empty()) return;
    // What is due now, in the order it was asked for; answers scheduled meanwhile wait a frame.
    const double now = Now() + 1e-9;
    std::vector<Pending> due;
    // Waiting entries stay at the front of the queue. Due ones are moved out before any runs,
    // because a callback may call After, and growing the vector being looped over would invalidate
    // its iterators.
    auto split = std::stable_partition(m_pending.begin(), m_pending.end(), [&](const Pending& p) { return p.due > now; });
    std::move(split, m_pending.end(), std::back_inserter(due));
    m_pending.erase(split, m_pending.end());
    // Entries with due time and order 2.0/7, 1.5/9 and 2.0/3 run as 9, 3, 7.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& p : due) p.fn();
}

bool SimulatedAdNetworks::StartShow(ShowSession session) {
    if (m_showing) return false;
    m_showing = true;
    m_session = std::move(session);
    Report(m_session.title + ": on screen for " + std::to_string(static_cast<int>(m_session.script.duration)) + " s");
    m_overlay = AdOverlay::Open(m_session.caption.empty() ? m_session.title : m_session.caption, m_session.script.duration, m_session.script.watch, m_session.script.click);
    Soon(m_session.opened);
    return true;
}

AdOverlay* SimulatedAdNetworks::overlay() const { return m_overlay.get(); }

void SimulatedAdNetworks::OverlayFinished() {
    if (!m_showing) return;
    Report(m_session.title + ": watched to the end");
    Soon(m_session.finished);
}

void SimulatedAdNetworks::OverlayClicked() {
    if (!m_showing) return;
    Report(m_session.title + ": clicked");
    Soon(m_session.clicked);
}

void SimulatedAdNetworks::OverlayClosed(bool watchedToEnd) {
    if (!m_showing) return;
    m_showing = false;
    Report(m_session.title + (watchedToEnd ? ": closed" : ": closed before the end"));
    // The callback is moved out because the reset below would lose it. The slot is already free,
    // so it may start another show. A finished callback queued earlier is a separate copy and
    // sorts ahead of this one, which keeps the reward before the close.
    auto closed = std::move(m_session.closed);
    m_session = {};
    After(0, [closed, watchedToEnd] {
        if (closed) closed(watchedToEnd);
    });
}

}  // namespace eng::ads
