/*
 * Measures where a recording sounds and how loud it is. The channels are first folded into one
 * level per frame, from which the peak, the threshold and both ends of the sound follow.
 */
#include "voicetools/SoundSpan.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace horavox {

namespace {

// Anything quieter than this (-60 dB full scale) counts as silence.
constexpr double kNoiseFloor = 0.001;
// Sound starts where the signal comes within 40 dB of the recording's peak.
constexpr double kSoundBelowPeak = 0.01;

} // namespace

double toDb(double amplitude)
{
    return 20.0 * std::log10(amplitude);
}

double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

SoundSpan findSoundSpan(const float* samples, size_t frames, size_t channels)
{
    SoundSpan span;
    if (frames == 0 || channels == 0)
        return span;
    std::vector<float> level(frames, 0.0f);
    for (size_t i = 0; i < frames; ++i) {
        for (size_t c = 0; c < channels; ++c)
            level[i] = std::max(level[i], std::fabs(samples[i * channels + c]));
    }
    span.peak = *std::max_element(level.begin(), level.end());
    if (span.peak < kNoiseFloor)
        return span;
    span.silent = false;
    // A peak of 0.5 gives 0.005; a peak of 0.05 would give 0.0005 and is raised to 0.001. The peak
    // itself passes either way, so both searches below find a frame.
    const double threshold = std::max(kNoiseFloor, span.peak * kSoundBelowPeak);
    const auto loud = [threshold](float v) { return v >= threshold; };
    span.first = static_cast<size_t>(std::find_if(level.begin(), level.end(), loud) - level.begin());
    // The search runs from the back: of 10 frames, a hit 2 steps from the end is frame 9 - 2 = 7.
    span.last = frames - 1 - static_cast<size_t>(std::find_if(level.rbegin(), level.rend(), loud) - level.rbegin());
    double energy = 0;
    for (size_t i = span.first * channels; i < (span.last + 1) * channels; ++i)
        energy += static_cast<double>(samples[i]) * samples[i];
    // Energy is amplitude squared, hence 10 and not 20 as in toDb().
    span.loudnessDb = 10.0 * std::log10(energy / static_cast<double>((span.last + 1 - span.first) * channels));
    return span;
}

} // namespace horavox
