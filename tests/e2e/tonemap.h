#pragma once
// The "tone voice" used by the end-to-end tests: every sound name is recorded
// as a pure sine of its own frequency, so that a capture of the sound output
// can be turned back into the sequence of sound names.
//
// A map file has one line per tone: "LABEL FREQUENCY_HZ LENGTH_MS". Lines
// starting with '#' and empty lines are ignored.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tonevoice {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// 10 ms at 44100 Hz. Tones on multiples of 100 Hz complete whole periods in
// one window, so a steady tone puts no energy into the other tones' bins.
constexpr int kWindow = 441;
constexpr const char* kMapFileName = "tones.map";

struct Tone {
    std::string label;
    double frequency = 0;
    double lengthMs = 0;
};

inline std::vector<Tone> readMap(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read map " + path);
    std::vector<Tone> tones;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Tone t;
        if (!(fields >> t.label >> t.frequency >> t.lengthMs) || t.frequency <= 0 || t.lengthMs <= 0)
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": expected LABEL FREQUENCY_HZ LENGTH_MS");
        tones.push_back(t);
    }
    return tones;
}

} // namespace tonevoice
