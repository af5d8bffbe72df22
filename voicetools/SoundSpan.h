#pragma once
#include <cstddef>

namespace horavox {

// Where the sound of a recording lies and how loud it is: the rule the voice
// check judges recordings by, and the recorder trims and levels its takes by.
struct SoundSpan {
    bool silent = true;    // nothing above the noise floor (or no frames at all)
    size_t first = 0;      // first frame that sounds
    size_t last = 0;       // last frame that sounds, inclusive
    double peak = 0;       // largest magnitude, 0..1
    double loudnessDb = 0; // RMS from first to last frame, dB full scale
};

// Sound is where the signal comes within 40 dB of the peak, and never below
// -60 dB full scale. `samples` holds `frames` interleaved frames.
SoundSpan findSoundSpan(const float* samples, size_t frames, size_t channels = 1);

double toDb(double amplitude);
double fromDb(double db);

} // namespace horavox
