// libFuzzer target: any bytes as a recording in a voice folder, named "5.WAV"
// or, for inputs of odd length, "5.wav". The lookup must find exactly that
// file, and playing it must neither crash nor claim success: the sound server
// named in PULSE_SERVER does not exist, and the player decodes the start of
// the file before it contacts the server, so every input goes through the
// decoder up to that point.
#include "audio/PulseAudioOutput.h"
#include "speech/Recordings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string folder;

void removeFolder()
{
    for (const char* name : {"/5.WAV", "/5.wav", "/client.conf"})
        ::unlink((folder + name).c_str());
    ::rmdir(folder.c_str());
}

void fail(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Memory-backed when possible: every input is written to disk.
    std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/horavox-fuzz-voice.XXXXXX";
    if (!::mkdtemp(pattern.data()))
        fail("cannot make a temporary voice folder");
    folder = pattern;
    std::atexit(removeFolder);

    std::ofstream(folder + "/client.conf") << "autospawn = no\n";
    ::setenv("PULSE_CLIENTCONFIG", (folder + "/client.conf").c_str(), 1);
    ::setenv("PULSE_SERVER", ("unix:" + folder + "/no-server").c_str(), 1);
    ::setenv("PULSE_COOKIE", (folder + "/no-cookie").c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool lower = size % 2 == 1;
    const std::string name = lower ? "5.wav" : "5.WAV";
    ::unlink((folder + (lower ? "/5.WAV" : "/5.wav")).c_str());
    {
        std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            fail("cannot write the recording");
    }

    const auto found = horavox::findRecording(folder, "5");
    if (!found || *found != folder + "/" + name)
        fail("findRecording(\"5\") gave " + found.value_or("nothing") + " for " + name);
    if (horavox::findRecording(folder, "6"))
        fail("findRecording(\"6\") found a file that is not there");

    horavox::PulseAudioOutput output;
    if (output.play(*found))
        fail("play() reported success without a sound server");
    output.finish();
    return 0;
}
