// Prints what the default voice in one language says, for
// tools/make-default-voice.sh: "#espeak<TAB>VOICE", then one line a sound,
// "NAME<TAB>TEXT<TAB>SIGNAL" (SIGNAL 1 for a tone rather than words). A
// language without a sound table prints the first line only.
//   sound_table LANGUAGE
#include "languages/Language.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const horavox::Language* language = argc == 2 ? horavox::findLanguage(argv[1]) : nullptr;
    if (!language) {
        std::fprintf(stderr, "usage: sound_table LANGUAGE (a code the clock knows, e.g. hr)\n");
        return 2;
    }
    std::printf("#espeak\t%s\n", language->espeakVoice.c_str());
    for (const horavox::Sound& sound : language->sounds) {
        if (sound.inDefaultVoice)
            std::printf("%s\t%s\t%d\n", sound.name.c_str(), sound.text.c_str(), sound.signal ? 1 : 0);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
