// tonevoice: writes a voice folder whose recordings are pure sines.
//
//   tonevoice [--base HZ] [--step HZ] [--ms LENGTH] [--tag TAG] OUT_DIR NAME...
//
// NAME number i (from 0) gets the frequency BASE + i * STEP (defaults 500 and
// 200 Hz) and is written as OUT_DIR/NAME.WAV: LENGTH ms (default 200) at
// 44100 Hz, stereo, 16 bit, no silence at either end, 2 ms fades against
// clicks. OUT_DIR/tones.map lists TAG + NAME, the frequency and the length
// for the decoder. Voices made with different bases (e.g. 500 and 600 with
// step 200) and tags can be told apart in one capture.

#include "tonemap.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kAmplitude = 0.5; // -6 dBFS leaves room for a mixing output
constexpr double kFadeMs = 2.0;

void put16(std::ofstream& out, uint16_t v)
{
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, uint32_t v)
{
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    out.write(b, 4);
}

bool writeTone(const std::filesystem::path& path, double frequency, double lengthMs)
{
    using namespace tonevoice;
    const auto frames = uint32_t(std::lround(lengthMs * kSampleRate / 1000.0));
    const auto fadeFrames = uint32_t(std::lround(kFadeMs * kSampleRate / 1000.0));
    const uint32_t dataBytes = frames * kChannels * 2;

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, kChannels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * kChannels * 2);
    put16(out, kChannels * 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);

    for (uint32_t i = 0; i < frames; ++i) {
        double gain = 1.0;
        if (i < fadeFrames)
            gain = double(i) / fadeFrames;
        else if (frames - 1 - i < fadeFrames)
            gain = double(frames - 1 - i) / fadeFrames;
        const double x = kAmplitude * gain * std::sin(2.0 * M_PI * frequency * i / kSampleRate);
        const auto s = uint16_t(int16_t(std::lround(x * 32767.0)));
        for (int c = 0; c < kChannels; ++c)
            put16(out, s);
    }
    return bool(out);
}

[[noreturn]] void usage()
{
    std::cerr << "usage: tonevoice [--base HZ] [--step HZ] [--ms LENGTH] [--tag TAG] OUT_DIR NAME...\n";
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    double base = 500, step = 200, lengthMs = 200;
    std::string tag;
    int i = 1;
    for (; i < argc && std::string(argv[i]).rfind("--", 0) == 0; i += 2) {
        const std::string opt = argv[i];
        if (i + 1 >= argc)
            usage();
        const char* val = argv[i + 1];
        if (opt == "--base")
            base = std::atof(val);
        else if (opt == "--step")
            step = std::atof(val);
        else if (opt == "--ms")
            lengthMs = std::atof(val);
        else if (opt == "--tag")
            tag = val;
        else
            usage();
    }
    if (argc - i < 2 || base <= 0 || step <= 0 || lengthMs <= 0)
        usage();

    const std::filesystem::path dir = argv[i++];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "tonevoice: cannot create " << dir << ": " << ec.message() << "\n";
        return 1;
    }

    std::ofstream map(dir / tonevoice::kMapFileName, std::ios::trunc);
    map << "# label frequency_hz length_ms\n";
    std::set<std::string> seen;
    for (int k = 0; i < argc; ++i, ++k) {
        const std::string name = argv[i];
        if (!seen.insert(name).second) {
            std::cerr << "tonevoice: sound name given twice: " << name << "\n";
            return 1;
        }
        const double f = base + k * step;
        // Keep well below Nyquist; the decoder's bins get unreliable near it.
        if (f >= 0.45 * tonevoice::kSampleRate) {
            std::cerr << "tonevoice: too many names for base " << base << " and step " << step << "\n";
            return 1;
        }
        if (!writeTone(dir / (name + ".WAV"), f, lengthMs)) {
            std::cerr << "tonevoice: cannot write " << (dir / (name + ".WAV")) << "\n";
            return 1;
        }
        map << tag << name << ' ' << f << ' ' << lengthMs << '\n';
    }
    if (!map) {
        std::cerr << "tonevoice: cannot write " << (dir / tonevoice::kMapFileName) << "\n";
        return 1;
    }
    return 0;
}
