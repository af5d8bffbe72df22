// tonedecode: turns a capture of tone-voice recordings back into sound names.
//
//   tonedecode -m MAP [-m MAP]... CAPTURE
//       One line per recognised recording:
//         LABEL START_MS LENGTH_MS GAP_MS
//       GAP_MS is the silence before it since the previous recording ("-" for
//       the first). Unrecognised sound longer than the minimum run is "?".
//   tonedecode --status [--from MS] CAPTURE
//       One line "sound_ms=S trailing_silence_ms=T total_ms=N": S is where
//       sound first appears at or after MS (-1 for none), T the silence at the
//       end since the last sound; lets a script wait for the end of a sentence.
//
// CAPTURE is raw s16le, 44100 Hz, stereo (as `parec --raw` writes it).
//
// Each 10 ms window is either silence, the one known tone that holds most of
// its energy, or unknown. Runs shorter than --min-ms (default 40) are the
// seams between two tones and are dropped; a run longer than one recording is
// the same recording played several times back to back and is split by its
// length. Pieces of one tone shorter than a recording, parted by silence, are
// one recording torn by a dropout of the output; they are joined and the
// dropout reported in a "# dropout" comment line.

#include "tonemap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using tonevoice::kSampleRate;
using tonevoice::kWindow;

constexpr int kSilent = -1;
constexpr int kUnknown = -2;
// Below -45 dBFS a window counts as silence.
constexpr double kSilenceRms = 0.0056;
// Sample magnitude that counts as silent when measuring gaps (about -60 dBFS).
constexpr double kQuietSample = 0.001;
// A window belongs to a tone when that tone holds at least this share of its energy.
constexpr double kDominance = 0.5;

std::vector<double> readMono(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read capture " + path);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A capture still being written may end in the middle of a frame.
    const size_t frames = bytes.size() / 4;
    std::vector<double> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        auto sample = [&](size_t at) {
            return int16_t(uint16_t(uint8_t(bytes[at])) | uint16_t(uint8_t(bytes[at + 1])) << 8);
        };
        mono[i] = (sample(4 * i) + sample(4 * i + 2)) / (2.0 * 32768.0);
    }
    return mono;
}

double msOf(double samples)
{
    return samples * 1000.0 / kSampleRate;
}

// Share of the window's energy at `frequency`: 1 for a pure sine on a whole
// number of periods, 0 for a sine of another such frequency.
double share(const double* x, double energy, double frequency)
{
    const double w = 2.0 * M_PI * frequency / kSampleRate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (int n = 0; n < kWindow; ++n) {
        const double s0 = x[n] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return 2.0 * power / (kWindow * energy);
}

std::vector<int> classify(const std::vector<double>& x, const std::vector<tonevoice::Tone>& tones)
{
    std::vector<int> labels(x.size() / kWindow);
    for (size_t w = 0; w < labels.size(); ++w) {
        const double* p = x.data() + w * kWindow;
        double energy = 0;
        for (int n = 0; n < kWindow; ++n)
            energy += p[n] * p[n];
        if (std::sqrt(energy / kWindow) < kSilenceRms) {
            labels[w] = kSilent;
            continue;
        }
        int best = kUnknown;
        double bestShare = kDominance;
        for (size_t t = 0; t < tones.size(); ++t) {
            const double s = share(p, energy, tones[t].frequency);
            if (s >= bestShare) {
                bestShare = s;
                best = int(t);
            }
        }
        labels[w] = best;
    }
    return labels;
}

struct Run {
    int label;
    size_t begin; // windows
    size_t end;
};

std::vector<Run> runsOf(const std::vector<int>& labels, size_t minWindows)
{
    std::vector<Run> raw;
    for (size_t w = 0; w < labels.size(); ++w) {
        if (!raw.empty() && raw.back().label == labels[w])
            raw.back().end = w + 1;
        else
            raw.push_back({labels[w], w, w + 1});
    }
    std::vector<Run> runs;
    for (const Run& r : raw) {
        if (r.label != kSilent && r.end - r.begin < minWindows)
            continue;
        if (!runs.empty() && runs.back().label == r.label)
            runs.back().end = r.end;
        else
            runs.push_back(r);
    }
    return runs;
}

// Longest stretch of quiet samples in [from, to): the silence between two
// recordings, to the sample rather than to the window.
size_t quietStretch(const std::vector<double>& x, size_t from, size_t to)
{
    size_t best = 0, current = 0;
    for (size_t i = from; i < to && i < x.size(); ++i) {
        if (std::fabs(x[i]) < kQuietSample) {
            best = std::max(best, ++current);
        } else {
            current = 0;
        }
    }
    // A sine passes near zero at every crossing; only a millisecond or more is a pause.
    return best * 1000 >= size_t(kSampleRate) ? best : 0;
}

int status(const std::string& capture, double fromMs)
{
    const auto x = readMono(capture);
    const size_t windows = x.size() / kWindow;
    long first = -1, lastEnd = 0;
    for (auto w = size_t(std::max(0.0, fromMs) / msOf(kWindow)); w < windows; ++w) {
        double energy = 0;
        for (int n = 0; n < kWindow; ++n)
            energy += x[w * kWindow + n] * x[w * kWindow + n];
        if (std::sqrt(energy / kWindow) >= kSilenceRms) {
            if (first < 0)
                first = long(w);
            lastEnd = long(w + 1);
        }
    }
    std::printf("sound_ms=%ld trailing_silence_ms=%ld total_ms=%ld\n", first < 0 ? -1L : first * 10,
                first < 0 ? 0L : long(windows - lastEnd) * 10, long(windows) * 10);
    return 0;
}

[[noreturn]] void usage()
{
    std::cerr << "usage: tonedecode [--min-ms MS] -m MAP [-m MAP]... CAPTURE\n"
                 "       tonedecode --status [--from MS] CAPTURE\n";
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
try {
    std::vector<tonevoice::Tone> tones;
    std::string capture;
    double minMs = 40;
    double fromMs = 0;
    bool statusOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-m" && i + 1 < argc) {
            const auto more = tonevoice::readMap(argv[++i]);
            tones.insert(tones.end(), more.begin(), more.end());
        } else if (arg == "--min-ms" && i + 1 < argc) {
            minMs = std::atof(argv[++i]);
        } else if (arg == "--from" && i + 1 < argc) {
            fromMs = std::atof(argv[++i]);
        } else if (arg == "--status") {
            statusOnly = true;
        } else if (capture.empty() && arg.rfind("-", 0) != 0) {
            capture = arg;
        } else {
            usage();
        }
    }
    if (capture.empty())
        usage();
    if (statusOnly)
        return status(capture, fromMs);
    if (tones.empty())
        usage();
    for (size_t a = 0; a < tones.size(); ++a)
        for (size_t b = a + 1; b < tones.size(); ++b)
            if (tones[a].frequency == tones[b].frequency) {
                std::cerr << "tonedecode: " << tones[a].label << " and " << tones[b].label << " share the frequency "
                          << tones[a].frequency << "\n";
                return 2;
            }

    const auto x = readMono(capture);
    const auto minWindows = size_t(std::max(1.0, std::ceil(minMs / msOf(kWindow) - 1e-9)));
    const auto runs = runsOf(classify(x, tones), minWindows);

    // Each stretch of sound with the silence before it (-1 for the first).
    struct Sound {
        int label;
        double startMs;
        double lengthMs;
        double gapMs;
    };
    std::vector<Sound> sounds;
    const Run* previous = nullptr;
    for (const Run& r : runs) {
        if (r.label == kSilent)
            continue;
        double gap = -1;
        if (previous) {
            // The seam windows on either side may hold the fades of the tones.
            const size_t from = previous->end * kWindow - std::min(previous->end * kWindow, size_t(kWindow));
            gap = msOf(double(quietStretch(x, from, r.begin * kWindow + kWindow)));
        }
        sounds.push_back({r.label, msOf(double(r.begin * kWindow)), msOf(double((r.end - r.begin) * kWindow)), gap});
        previous = &r;
    }

    std::printf("# label start_ms length_ms gap_ms\n");
    for (size_t i = 0; i < sounds.size();) {
        const Sound& first = sounds[i];
        const bool known = first.label != kUnknown;
        const std::string label = known ? tones[size_t(first.label)].label : "?";
        const double unitMs = known ? tones[size_t(first.label)].lengthMs : first.lengthMs;
        // A piece shorter than a whole recording is a recording torn apart by a
        // dropout of the output (the rest is played late, not lost): the next
        // pieces of the same tone belong to it.
        double total = first.lengthMs;
        size_t next = i + 1;
        while (known && next < sounds.size() && sounds[next].label == first.label
               && total + sounds[next].lengthMs <= 1.25 * unitMs) {
            std::printf("# dropout %.1f ms inside %s at %.1f\n", sounds[next].gapMs, label.c_str(),
                        sounds[next].startMs);
            total += sounds[next].lengthMs;
            ++next;
        }
        const long count = std::max(1L, std::lround(total / unitMs));
        for (long k = 0; k < count; ++k) {
            char gap[32] = "-";
            if (k > 0)
                std::snprintf(gap, sizeof gap, "0.0");
            else if (first.gapMs >= 0)
                std::snprintf(gap, sizeof gap, "%.1f", first.gapMs);
            std::printf("%s %.1f %.1f %s\n", label.c_str(), first.startMs + k * total / count, total / count, gap);
        }
        i = next;
    }
    return 0;
} catch (const std::exception& e) {
    std::cerr << "tonedecode: " << e.what() << "\n";
    return 2;
}
