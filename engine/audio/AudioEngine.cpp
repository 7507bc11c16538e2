/*
 * Turns elapsed time into mixed sound. Advance converts seconds to whole frames, and Mix cuts them
 * into blocks that go to the ring, the sink and the recorder. For one block, MixBlock lets the
 * playing sources render into the master or their group's input, then RunGroups passes the group
 * outputs up through their parents to the master. Group slots are created when a source first
 * needs them and dropped after enough silence, so the slot list changes while mixing.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"

namespace eng {

namespace {
constexpr size_t kBlockFrames = 1024;
// A group that has been silent this much longer than its effects' tails stops being processed.
constexpr double kTailMargin = 0.25;

bool IsPowerOfTwo(size_t n) { return n != 0 && (n & (n - 1)) == 0; }
}  // namespace

// A group that sounded recently: its input for the block being mixed and how long it has been quiet.
struct AudioEngine::GroupSlot {
    std::shared_ptr<AudioMixerGroup> group;
    std::vector<float> input;
    double silentSeconds = 0;
    int depth = 0;  // steps to the top of its mixer; deeper groups run first
};

AudioEngine::AudioEngine() : m_block(kBlockFrames), m_ring(kRingFrames, 0.0f) {}

AudioEngine::~AudioEngine() = default;

AudioEngine& AudioEngine::Current() { return App::Current().Service<AudioEngine>(); }

void AudioEngine::Configure(int sampleRate) {
    if (sampleRate <= 0) {
        Log::Warning("AudioEngine: ignored output rate " + std::to_string(sampleRate));
        return;
    }
    m_sampleRate = sampleRate;
    // The carry is a fraction of a frame at the old rate, so it means nothing at the new one.
    m_carry = 0;
}

void AudioEngine::OnFrameEnd() {
    if (paused()) return;
    Advance(Time::State().unscaledDeltaTime);
}

void AudioEngine::OnPause(bool paused) { m_appPaused = paused; }

void AudioEngine::Advance(double seconds) {
    if (seconds <= 0) return;
    // At 44100, steps of 0.0125 s are 551.25 frames: three calls mix 551 and the fourth, with 0.75
    // carried, mixes 552, so rounding loses no time.
    const double exact = seconds * m_sampleRate + m_carry;
    const double whole = std::floor(exact);
    m_carry = exact - whole;
    Mix(static_cast<size_t>(whole));
}

void AudioEngine::Mix(size_t frames) {
    while (frames > 0) {
        const size_t n = std::min(frames, kBlockFrames);
        MixBlock(m_block.data(), n);
        PushToRing(m_block.data(), n);
        if (m_sink) m_sink->Write(m_block.data(), n, kChannels, m_sampleRate);
        m_recorder.Write(m_block.data(), n, kChannels, m_sampleRate);
        m_mixedFrames += static_cast<int64_t>(n);
        frames -= n;
    }
}

void AudioEngine::Register(AudioSource* source) {
    // A source listed twice would be rendered twice into the same block.
    for (auto& ref : m_sources)
        if (ref.get() == source) return;
    m_sources.emplace_back(source);
}

void AudioEngine::Unregister(AudioSource* source) {
    std::erase_if(m_sources, [source](const Ref<AudioSource>& ref) { return !ref || ref.get() == source; });
}

AudioEngine::GroupSlot& AudioEngine::SlotFor(const std::shared_ptr<AudioMixerGroup>& group, size_t frames) {
    for (auto& slot : m_groups)
        if (slot->group == group) return *slot;
    // A group's parents must exist before the group's output reaches them.
    int depth = 0;
    // The recursion adds missing parents first and ends at a group without one, at depth 0; a
    // child of Master gets 1.
    if (group->parent()) depth = SlotFor(group->parent(), frames).depth + 1;
    // Slots are separate heap objects, so a reference to one, or the input pointer MixBlock takes
    // from it, survives the push_back and the sort below.
    auto slot = std::make_unique<GroupSlot>();
    GroupSlot& added = *slot;
    added.group = group;
    // MixBlock has already cleared the inputs of the existing slots, so a new one must size and
    // silence its own.
    added.input.assign(frames, 0.0f);
    added.depth = depth;
    m_groups.push_back(std::move(slot));
    std::stable_sort(m_groups.begin(), m_groups.end(),
                     [](const auto& a, const auto& b) { return a->depth > b->depth; });
    return added;
}

void AudioEngine::MixBlock(float* out, size_t frames) {
    std::fill_n(out, frames, 0.0f);
    for (auto& slot : m_groups) slot->input.assign(frames, 0.0f);

    // Sources may stop while rendering; walk a copy of the list (kept, so mixing allocates nothing).
    m_sourcesWalked.assign(m_sources.begin(), m_sources.end());
    for (auto& ref : m_sourcesWalked) {
        AudioSource* source = ref.get();
        if (!source || !source->isPlaying()) continue;
        float* target = out;
        if (source->outputAudioMixerGroup) target = SlotFor(source->outputAudioMixerGroup, frames).input.data();
        source->Render(target, frames, m_sampleRate);
    }
    // A source that is not playing but still reports inMix stays listed and is merely passed over
    // in the loop above.
    std::erase_if(m_sources, [](const Ref<AudioSource>& ref) { return !ref || !ref->inMix(); });

    RunGroups(out, frames);
    // The gain is applied before the block leaves, so the ring (and the spectrum read from it),
    // the sink and the recorder all get the scaled signal.
    if (listenerVolume != 1.0f)
        for (size_t i = 0; i < frames; ++i) out[i] *= listenerVolume;
}

void AudioEngine::RunGroups(float* master, size_t frames) {
    const double blockSeconds = static_cast<double>(frames) / m_sampleRate;
    // Deepest first, so that every group has all of its children's output before it runs.
    for (size_t i = 0; i < m_groups.size(); ++i) {
        GroupSlot& slot = *m_groups[i];
        // Tested before Process overwrites the input in place: silence is counted from the last
        // incoming sound, while the effects go on ringing out.
        const bool sounded = std::any_of(slot.input.begin(), slot.input.end(), [](float s) { return s != 0.0f; });
        slot.silentSeconds = sounded ? 0.0 : slot.silentSeconds + blockSeconds;
        slot.group->Process(slot.input.data(), frames, m_sampleRate);
        float* target = master;
        if (const auto& parent = slot.group->parent()) {
            for (auto& other : m_groups)
                if (other->group == parent) target = other->input.data();
        }
        for (size_t k = 0; k < frames; ++k) target[k] += slot.input[k];
    }
    // Quiet groups whose tails have rung out stop, unless a live child still feeds them.
    std::vector<const GroupSlot*> expired;
    for (auto& slot : m_groups) {
        if (slot->silentSeconds <= slot->group->TailSeconds() + kTailMargin) continue;
        // A parent outlives its children by at least one block, since children expiring now are
        // still in the list. Expired slots are gathered first because erasing here would break the
        // loop over m_groups.
        const bool feeds = std::any_of(m_groups.begin(), m_groups.end(),
                                       [&](const auto& other) { return other->group->parent() == slot->group; });
        if (!feeds) expired.push_back(slot.get());
    }
    for (const GroupSlot* slot : expired) {
        // The group outlives its slot, so its effect state is reset here rather than left for the
        // next sound.
        slot->group->Reset();
        std::erase_if(m_groups, [slot](const auto& s) { return s.get() == slot; });
    }
}

void AudioEngine::PushToRing(const float* block, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        m_ring[m_ringWrite] = block[i];
        // The mask replaces a modulo and needs a power-of-two ring: 8191 + 1 wraps to 0.
        m_ringWrite = (m_ringWrite + 1) & (kRingFrames - 1);
    }
}

void AudioEngine::GetOutputData(std::span<float> out, int channel) const {
    if (channel < 0 || channel >= kChannels || out.size() > kRingFrames) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    // Adding kRingFrames keeps the unsigned subtraction from going below zero. With the write
    // position at 100 and 256 samples wanted, read is 8036, so 156 come from the end of the ring
    // and 100 from its start.
    size_t read = (m_ringWrite + kRingFrames - out.size()) & (kRingFrames - 1);
    const size_t first = std::min(out.size(), kRingFrames - read);
    std::copy_n(m_ring.begin() + static_cast<std::ptrdiff_t>(read), first, out.begin());
    std::copy_n(m_ring.begin(), out.size() - first, out.begin() + static_cast<std::ptrdiff_t>(first));
}

void AudioEngine::GetSpectrumData(std::span<float> out, int channel, FFTWindow window) const {
    const size_t bins = out.size();
    if (!IsPowerOfTwo(bins) || bins < 64 || bins * 2 > kRingFrames) {
        Log::Warning("GetSpectrumData: the number of bins must be a power of two from 64 to 4096");
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    // Analyzers are kept per bin count, so repeated calls with the same size reuse one.
    auto& analyzer = m_analyzers[bins];
    if (!analyzer) analyzer = std::make_unique<SpectrumAnalyzer>(static_cast<int>(bins));
    m_spectrumInput.resize(bins * 2);
    GetOutputData(m_spectrumInput, channel);
    analyzer->Analyze(m_spectrumInput, out, window);
}

std::shared_ptr<AudioMixer> AudioEngine::LoadMixer(const std::string& fullPath, std::string& error) {
    if (auto it = m_mixers.find(fullPath); it != m_mixers.end()) return it->second;
    auto mixer = AudioMixer::LoadFile(fullPath, error);
    // Failed loads are not remembered, so a later call tries the file again.
    if (mixer) m_mixers[fullPath] = mixer;
    return mixer;
}

}  // namespace eng
