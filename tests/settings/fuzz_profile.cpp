// libFuzzer target: any bytes as a settings file; reading must not fail, and
// writing one key must leave every other line byte for byte.
#include "LineDiffCheck.h"

#include <cstdio>
#include <cstdlib>

using namespace horavox;

namespace {

const char* const kKeys[] = {"Flags", "NormPos", "MinMaxPos(1024x768)", "Path1_Caption", "Sat_FontStyle", "Int_Value"};
const char* const kValues[] = {"0", "", "381,201,601,351", "'x'", "\"x\"", "'", "C:\\Voices\\One", "a=b", "a\rb"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ProfileFile file = ProfileFile::fromBytes(bytes);
    for (const char* key : kKeys) {
        if (const auto v = file.value("Riva, dado", key); v && v->size() > bytes.size())
            std::abort();
    }

    const char* key = kKeys[size % std::size(kKeys)];
    const char* value = kValues[(size / 7) % std::size(kValues)];
    if (!file.setValue("Riva, dado", key, value))
        std::abort();
    const std::string problem = test::checkOnlyKeyLineWritten(bytes, file.bytes(), "Riva, dado", key, value);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
