#include "game/voice/UtteranceClipBuilder.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace cat {

int UtteranceClipBuilder::UtteranceFrames(int start, int end, int frames) {
    return end >= start ? end - start : frames - start + end;
}

std::shared_ptr<eng::AudioClip> UtteranceClipBuilder::TakeClip(const eng::AudioClip& capture) {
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
    if (frames <= 0 || capture.data().empty()) return nullptr;
    start = std::clamp(start, 0, frames - 1);
    end = std::clamp(end, 0, frames);
    auto clip = TakeClip(capture);
    if (!clip) return nullptr;

    const size_t channels = static_cast<size_t>(capture.channels());
    const float* from = capture.data().data();
    float* to = clip->data().data();
    const size_t total = static_cast<size_t>(frames) * channels;
    const size_t head = static_cast<size_t>(end >= start ? end - start : frames - start) * channels;
    const size_t tail = end >= start ? 0 : static_cast<size_t>(end) * channels;
    const size_t first = static_cast<size_t>(start) * channels;

    std::copy_n(from + first, head, to);                          // the utterance up to the buffer's end
    std::copy_n(from, tail, to + head);                           // its wrapped part from the buffer's start
    std::copy(from + head + tail, from + total, to + head + tail);  // the rest, unmoved
    return clip;
}

}  // namespace cat
