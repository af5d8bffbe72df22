/*
 * Names a speech language for the reader by using the English name in its Language table as the
 * key of a translation lookup and setting the language's own name beside the result. The string
 * list feeds the translators' tools and is not read at run time.
 */
#include "i18n/LanguageNames.h"
#include "i18n/Translations.h"
#include "languages/Language.h"

namespace horavox {

namespace {

// The tables are plain C++; their English names are listed here for the
// translators.
[[maybe_unused]] const char* const kNames[] = {
    QT_TRANSLATE_NOOP("horavox::Languages", "Croatian"),   QT_TRANSLATE_NOOP("horavox::Languages", "English"),
    QT_TRANSLATE_NOOP("horavox::Languages", "German"),     QT_TRANSLATE_NOOP("horavox::Languages", "French"),
    QT_TRANSLATE_NOOP("horavox::Languages", "Spanish"),    QT_TRANSLATE_NOOP("horavox::Languages", "Italian"),
    QT_TRANSLATE_NOOP("horavox::Languages", "Portuguese"), QT_TRANSLATE_NOOP("horavox::Languages", "Dutch"),
    QT_TRANSLATE_NOOP("horavox::Languages", "Polish"),     QT_TRANSLATE_NOOP("horavox::Languages", "Czech"),
    QT_TRANSLATE_NOOP("horavox::Languages", "Slovenian"),  QT_TRANSLATE_NOOP("horavox::Languages", "Serbian"),
    QT_TRANSLATE_NOOP("horavox::Languages", "Russian"),    QT_TRANSLATE_NOOP("horavox::Languages", "Ukrainian"),
};

} // namespace

QString translatedLanguageName(const Language& language)
{
    // The lookup goes by exact text, so a language is translated only if its englishName is
    // spelled as in kNames; otherwise the English name comes back.
    return translate("horavox::Languages", language.englishName.c_str());
}

QString languageName(const Language& language)
{
    const QString own = QString::fromStdString(language.name);
    const QString reader = translatedLanguageName(language);
    // Both values go into one arg() call, so a "%2" inside the first would not be replaced.
    // "hrvatski" and "Croatian" give "hrvatski (Croatian)".
    return own == reader ? own : QStringLiteral("%1 (%2)").arg(own, reader);
}

} // namespace horavox
