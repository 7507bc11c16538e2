#pragma once
// Sample-rate conversion of interleaved float audio, streaming or in one call.
//   Linear: two-tap interpolation, cheap, for previews and small ratios.
//   Sinc:   Kaiser-windowed sinc (16 zero crossings a side), band-limited to the lower of
//           the two rates, for the microphone and loaded files. Polyphase: when the reduced
//           ratio of the rates has at most kMaxPhases output phases (every pair of common
//           rates), each phase's kernel is computed once up front and an output frame is one
//           dot product; other ratios compute the kernel of each output frame as it comes.
// A stream keeps its history between Process calls, so blocks join without clicks; the output
// lags the input by half the filter (Sinc) or one frame (Linear), and Flush emits the rest.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class Resampler {
public:
    enum class Quality { Linear, Sinc };
    static constexpr int64_t kMaxPhases = 4096;

    Resampler(int inputRate, int outputRate, int channels = 1, Quality quality = Quality::Sinc);

    int inputRate() const { return m_inputRate; }
    int outputRate() const { return m_outputRate; }
    int channels() const { return m_channels; }

    // Appends the frames that input makes available to out.
    void Process(std::span<const float> input, std::vector<float>& out);
    // Appends the frames still held back (feeds silence through the filter).
    void Flush(std::vector<float>& out);
    void Reset();

    // Whole-buffer conversion: ceil(frames * outputRate / inputRate) frames, aligned with the input.
    static std::vector<float> Convert(std::span<const float> input, int channels, int inputRate, int outputRate,
                                      Quality quality = Quality::Sinc);

private:
    double Kernel(double x) const;  // the windowed sinc at x zero crossings
    void BuildPhases();
    // The 2 * half taps for an output frame whose place is `frac` of an input frame past centre.
    void KernelAt(double frac, float* taps) const;
    void Emit(std::vector<float>& out, int64_t limit);
    int64_t ExpectedOutput() const;

    int m_inputRate;
    int m_outputRate;
    int m_channels;
    Quality m_quality;
    int64_t m_stepInput;        // the reduced ratio: output frame n sits at n * m_stepInput / m_phases
    int64_t m_phases;
    double m_cutoff;            // fraction of the input Nyquist kept
    int m_half;                 // input frames each side of an output frame
    int m_lead;                 // silent frames the history starts with
    int64_t m_dropped = 0;      // input frames dropped from the front of the history since Reset
    std::vector<float> m_history;  // interleaved input not yet fully consumed
    std::vector<float> m_kernels;  // m_phases rows of 2 * m_half taps; empty when computed per frame
    std::vector<float> m_scratch;  // one row, for ratios with too many phases
    int64_t m_inputFrames = 0;
    int64_t m_outputFrames = 0;
};

}  // namespace eng
