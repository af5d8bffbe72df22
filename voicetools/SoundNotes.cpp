/*
 * Lists the notes on sounds as plain source texts, marked for Qt's translation tools. The macro
 * leaves each text as it is, so whoever shows a note still has to translate it, with the context
 * "horavox::SoundNote".
 */
#include "voicetools/VoiceRecording.h"

#include <QtGlobal>

namespace horavox {

// The language tables are plain C++ without Qt; their notes for the person
// recording are listed here so that the translators see them.
const std::vector<const char*>& soundNoteTexts()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and to the pointers in it. Qt finds a translation by context and source text: a
    // note in a language table has to match its entry here character by character, quotes and
    // accents included, or it is shown untranslated. Neighbouring literals count as one text, as
    // in the note on the first hour after midnight. A note changed in one place therefore has to
    // be changed in the other, and its translations be renewed.
    static const std::vector<const char*> texts = {
        QT_TRANSLATE_NOOP("horavox::SoundNote", "a short signal at every full hour"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "a lead-in said before every time; any words you like"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "a closing said after every time; any words you like"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said at 00:00 instead of the hour"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said at 12:00 instead of the hour"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said after the hour at every full hour"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "the hour and its word in one"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "the minutes and their word in one"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said after the minutes in the first hour after midnight; with it, "
                                                "00:xx is spoken without the hour"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "one before \"Uhr\" and before \"und\": ein Uhr, einundzwanzig"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "feminine, as heure and minute are: une heure une"),
        QT_TRANSLATE_NOOP("horavox::SoundNote",
                          "the hour and its word in one, with the liaison: deux‿heures, neuf‿heures"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said at 00:00 instead of \"zéro heure\""),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said at 12:00 instead of \"douze heures\""),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said at 00:00 instead of \"São zero horas\""),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said at 12:00 instead of \"São doze horas\""),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said at 00:00 instead of \"Son las cero en punto\""),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said at 12:00 instead of \"Son las doce en punto\""),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said whole rather than as ones, und, tens"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said whole rather than as ones, en, tens"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said whole rather than as ones, in, tens"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said whole rather than as tens, e, ones"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said whole rather than as tens, y, ones"),
        QT_TRANSLATE_NOOP("horavox::SoundNote", "said whole rather than as tens and ones"),
    };
    return texts;
}

} // namespace horavox
