#pragma once
// Builds the clip the cat plays back: a copy of the whole capture buffer with the utterance
// moved to its front. The utterance runs from frame `start` to frame `end` of the circular
// buffer; when end < start it wraps past the last frame.
//
//     clip[0 .. L)  = capture[start .. end)   (wrapped: capture[start .. N) then capture[0 .. end))
//     clip[L .. N)  = capture[L .. N)          the rest keeps the buffer's contents
//
// Every frame of the result is written once, straight from the capture buffer, so the work is
// one pass over the buffer whether or not the utterance wraps. The previous clip's storage is
// reused when nothing else holds it any more, so an utterance costs no allocation.
#include <memory>

namespace eng {
class AudioClip;
}

namespace cat {

class UtteranceClipBuilder {
public:
    // A clip named "audio" with the capture's length, channels and rate. Null when the capture
    // is empty.
    std::shared_ptr<eng::AudioClip> Build(const eng::AudioClip& capture, int start, int end);

    // Frames of the utterance for these positions in a buffer of `frames` frames.
    static int UtteranceFrames(int start, int end, int frames);

private:
    std::shared_ptr<eng::AudioClip> TakeClip(const eng::AudioClip& capture);

    std::shared_ptr<eng::AudioClip> m_last;
};

}  // namespace cat
