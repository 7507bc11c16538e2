// The file microphone's rate conversion beside two well-kept libraries at the quality each
// reaches on the same signal, so "faster" is read at equal quality.
//   Resample/<kind>/<from>: ten seconds of mono audio at <from> Hz to the 10 kHz capture rate,
//                          fed in 4096-frame blocks as the file microphone feeds it.
//     Ours          the engine's polyphase windowed sinc (16 zero crossings, Kaiser 8)
//     SrcFastest    libsamplerate SRC_SINC_FASTEST
//     SrcMedium     libsamplerate SRC_SINC_MEDIUM_QUALITY
//     Speex3/Speex5 speexdsp's resampler at quality 3 and 5 (its default)
// Counters: "xRealTime" audio seconds per CPU second; "snrDb" the error against the exact
// band-limited answer (a sum of in-band tones generated directly at 10 kHz), over the middle
// of the run where no filter start-up shows; "aliasDb" the level left of a 7 kHz tone that the
// 5 kHz Nyquist of the capture rate cannot hold (relative to its input level).
#include <benchmark/benchmark.h>

#include <samplerate.h>
#include <speex/speex_resampler.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/Resampler.h"

namespace {

constexpr int kOutRate = 10000;
constexpr double kSeconds = 10.0;
constexpr size_t kBlock = 4096;
const double kTones[] = {180, 440, 1230, 2750, 4100};  // all under 0.97 of the 5 kHz Nyquist

double Signal(double t) {
    double v = 0;
    for (double f : kTones) v += 0.15 * std::sin(2 * std::numbers::pi * f * t);
    return v;
}

std::vector<float> Generate(int rate, const std::function<double(double)>& at) {
    std::vector<float> out(static_cast<size_t>(kSeconds * rate));
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(at(static_cast<double>(i) / rate));
    return out;
}

// Converts the whole input in blocks; each kind reports its own delay in output frames.
using Converter = std::function<std::vector<float>(const std::vector<float>&, int from, int& delay)>;

std::vector<float> Ours(const std::vector<float>& in, int from, int& delay) {
    eng::Resampler resampler(from, kOutRate, 1);
    std::vector<float> out;
    for (size_t i = 0; i < in.size(); i += kBlock)
        resampler.Process({in.data() + i, std::min(kBlock, in.size() - i)}, out);
    resampler.Flush(out);
    delay = 0;  // aligned with the input
    return out;
}

Converter Src(int type) {
    return [type](const std::vector<float>& in, int from, int& delay) {
        int error = 0;
        std::unique_ptr<SRC_STATE, SRC_STATE* (*)(SRC_STATE*)> state(src_new(type, 1, &error), src_delete);
        const double ratio = static_cast<double>(kOutRate) / from;
        std::vector<float> out(static_cast<size_t>(static_cast<double>(in.size()) * ratio) + 4096);
        size_t written = 0;
        for (size_t i = 0; i <= in.size(); i += kBlock) {
            SRC_DATA data{};
            data.data_in = in.data() + std::min(i, in.size());
            data.input_frames = static_cast<long>(std::min(kBlock, in.size() - std::min(i, in.size())));
            data.data_out = out.data() + written;
            data.output_frames = static_cast<long>(out.size() - written);
            data.src_ratio = ratio;
            data.end_of_input = i + kBlock >= in.size() ? 1 : 0;
            src_process(state.get(), &data);
            written += static_cast<size_t>(data.output_frames_gen);
            if (data.end_of_input) break;
        }
        out.resize(written);
        delay = 0;  // libsamplerate compensates its own filter delay
        return out;
    };
}

Converter Speex(int quality) {
    return [quality](const std::vector<float>& in, int from, int& delay) {
        int error = 0;
        std::unique_ptr<SpeexResamplerState, void (*)(SpeexResamplerState*)> state(
            speex_resampler_init(1, static_cast<spx_uint32_t>(from), kOutRate, quality, &error), speex_resampler_destroy);
        delay = speex_resampler_get_output_latency(state.get());
        std::vector<float> out(static_cast<size_t>(static_cast<double>(in.size()) * kOutRate / from) + 4096);
        size_t written = 0;
        for (size_t i = 0; i < in.size(); i += kBlock) {
            spx_uint32_t inLength = static_cast<spx_uint32_t>(std::min(kBlock, in.size() - i));
            spx_uint32_t outLength = static_cast<spx_uint32_t>(out.size() - written);
            speex_resampler_process_float(state.get(), 0, in.data() + i, &inLength, out.data() + written, &outLength);
            written += outLength;
        }
        out.resize(written);
        return out;
    };
}

// Error of `got` against the exact answer over the middle 80 %, in dB, at the best alignment
// within a few frames of the delay the kind reports (libraries round their delays differently).
double SnrDb(const std::vector<float>& got, int delay, const std::vector<float>& exact) {
    double best = -1e9;
    for (int shift = delay - 8; shift <= delay + 8; ++shift) {
        double signal = 0, error = 0;
        for (size_t i = exact.size() / 10; i < exact.size() * 9 / 10; ++i) {
            const int64_t j = static_cast<int64_t>(i) + shift;
            if (j < 0 || j >= static_cast<int64_t>(got.size())) break;
            const double d = static_cast<double>(got[static_cast<size_t>(j)]) - exact[i];
            signal += static_cast<double>(exact[i]) * exact[i];
            error += d * d;
        }
        best = std::max(best, 10 * std::log10(signal / std::max(error, 1e-30)));
    }
    return best;
}

double AliasDb(const Converter& convert, int from) {
    const auto tone = Generate(from, [](double t) { return 0.5 * std::sin(2 * std::numbers::pi * 7000 * t); });
    int delay = 0;
    const auto out = convert(tone, from, delay);
    double energy = 0;
    const size_t a = out.size() / 10, b = out.size() * 9 / 10;
    for (size_t i = a; i < b; ++i) energy += static_cast<double>(out[i]) * out[i];
    const double rms = std::sqrt(energy / static_cast<double>(b - a));
    return 20 * std::log10(std::max(rms, 1e-12) / (0.5 / std::sqrt(2.0)));
}

void Resample(benchmark::State& state, Converter convert) {
    const int from = static_cast<int>(state.range(0));
    const auto in = Generate(from, Signal);
    const auto exact = Generate(kOutRate, Signal);
    int delay = 0;
    std::vector<float> out;
    for (auto _ : state) {
        out = convert(in, from, delay);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["xRealTime"] = benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["snrDb"] = SnrDb(out, delay, exact);
    state.counters["aliasDb"] = AliasDb(convert, from);
}

void Rates(benchmark::internal::Benchmark* b) { b->Arg(16000)->Arg(44100)->Arg(48000)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(Resample, Ours, Converter(Ours))->Apply(Rates);
BENCHMARK_CAPTURE(Resample, SrcFastest, Src(SRC_SINC_FASTEST))->Apply(Rates);
BENCHMARK_CAPTURE(Resample, SrcMedium, Src(SRC_SINC_MEDIUM_QUALITY))->Apply(Rates);
BENCHMARK_CAPTURE(Resample, Speex5, Speex(5))->Apply(Rates);
BENCHMARK_CAPTURE(Resample, Speex3, Speex(3))->Apply(Rates);

}  // namespace
