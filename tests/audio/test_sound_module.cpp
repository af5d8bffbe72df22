// The clock's sound goes through a module loaded at the first sentence: none
// of the sound libraries is in memory before. Runs under with-pulse.sh.
#include "modules/SoundModule.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using horavox::ModuleAudioOutput;

namespace {

// The kernel lists the files mapped into this process here. The list is read anew at each call, so
// it shows libraries loaded since the last one.
std::string mappedFiles()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str();
}

// A substring match: "libpulse" also finds a versioned name such as libpulse.so.0, whatever
// directory it lies in.
bool mapped(const std::string& name)
{
    return mappedFiles().find(name) != std::string::npos;
}

// Writes 1600 samples at 16000 Hz: a tenth of a second, or 44 whole periods of 440 Hz, at half of
// full scale.
std::string writeTone()
{
    std::string path = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/tone.wav";
    SF_INFO info{};
    info.samplerate = 16000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr);
    std::vector<float> samples(1600);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / 16000));
    // The count is in frames, which equal samples only because the file has one channel.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return path;
}

} // namespace

TEST(SoundModule, LoadedAtTheFirstSentence)
{
    const std::string tone = writeTone();
    ModuleAudioOutput output(HORAVOX_TEST_SOUND_MODULE);
    // Checked between construction and the first play(): building the output must not load the
    // module yet.
    EXPECT_FALSE(mapped("horavox-sound.so"));
    EXPECT_FALSE(mapped("libpulse"));
    // The second round shows that sound still plays after finish() and that the module is still
    // mapped then.
    for (int sentence = 0; sentence < 2; ++sentence) {
        EXPECT_TRUE(output.play(tone)) << "sentence " << sentence;
        const std::vector<float> samples(800, 0.25f);
        EXPECT_TRUE(output.playSamples(samples.data(), samples.size(), 16000, 1)) << "sentence " << sentence;
        output.finish();
        EXPECT_TRUE(mapped("horavox-sound.so"));
        EXPECT_TRUE(mapped("libpulse"));
    }
}

TEST(SoundModule, MissingModuleLeavesTheClockSilent)
{
    const std::string tone = writeTone();
    ModuleAudioOutput output("/nonexistent/horavox-sound.so");
    // Capturing starts after the constructor has run, so the warning must come from the calls
    // below.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(output.play(tone));
    EXPECT_FALSE(output.play(tone));
    output.finish();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("horavox: no sound:"), std::string::npos) << warnings;
    // Said once, not at every recording.
    EXPECT_EQ(warnings.find("horavox: no sound:"), warnings.rfind("horavox: no sound:")) << warnings;
}
