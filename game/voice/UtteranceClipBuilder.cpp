/*
 * Copies the circular capture into a playback clip that starts with the utterance. Build clamps
 * the positions, TakeClip supplies the storage, and UtteranceFrames gives the length that splits
 * the two copies.
 */
#include "game/voice/UtteranceClipBuilder.h"

#include <algorithm>
#include <span>

#include "engine/audio/AudioClip.h"

namespace cat {

int UtteranceClipBuilder::UtteranceFrames(int start, int end, int frames) {
    // Wrapped example: start 150000, end 10000, 200000 frames give 50000 + 10000 = 60000. Equal
    // positions count as an empty utterance, not a full buffer.
    return end >= start ? end - start : frames - start + end;
}

std::shared_ptr<eng::AudioClip> UtteranceClipBuilder::TakeClip(const eng::AudioClip& capture) {
    // A count of 1 means the builder is the sole owner; otherwise overwriting would change a clip
    // somebody still holds.
    const bool reusable = m_last && m_last.use_count() == 1 && m_last->samples() == capture.samples() &&
                          m_last->channels() == capture.channels() && m_last->frequency() == capture.frequency();
    if (!reusable)
        m_last = eng::AudioClip::Create("audio", capture.samples(), capture.channels(), capture.frequency());
    else
        m_last->name("audio");
    return m_last;
}

std::shared_ptr<eng::AudioClip> UtteranceClipBuilder::Build(const eng::AudioClip& capture, int start, int end) {
    const int frames = capture.samples();
    if (frames <= 0) return nullptr;
    // The clamps keep the utterance within the buffer's length, which both copies below depend on.
    start = std::clamp(start, 0, frames - 1);
    end = std::clamp(end, 0, frames);
    auto clip = TakeClip(capture);

    const auto channels = static_cast<size_t>(capture.channels());
    const size_t utterance = static_cast<size_t>(UtteranceFrames(start, end, frames)) * channels;
    std::span<float> to(clip->data());
    capture.GetData(to.first(utterance), start);  // wraps past the buffer's end when the utterance does
    std::copy(capture.data().begin() + static_cast<std::ptrdiff_t>(utterance), capture.data().end(),
              to.begin() + static_cast<std::ptrdiff_t>(utterance));  // the rest, unmoved
    return clip;
}

}  // namespace cat
