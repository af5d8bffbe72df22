/*
 * Finds the translations for the desktop's language and looks texts up in them. The translators
 * sit in one function-local static that the loading, the lookup and the choice of number notation
 * share, so loadTranslations() has to run before the others give anything but English and C's
 * notation. With an application object the lookup goes through Qt; without one it walks the same
 * list here.
 */
#include "i18n/Translations.h"
#include "paths/Locations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace horavox {

namespace {

struct Loaded {
    std::vector<std::unique_ptr<QTranslator>> translators;
    bool done = false;
    // Only compared, never dereferenced, so it may outlive the application it points to.
    const QCoreApplication* installedIn = nullptr;
};

Loaded& loaded()
{
    static Loaded l;
    return l;
}

// Qt's own lookup: horavox_de_DE, then horavox_de, for every language the
// locale lists, in each folder until one is found.
std::unique_ptr<QTranslator> find(const QString& name, const QStringList& folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

} // namespace

QStringList translationFolders()
{
    QStringList folders;
    for (const QString& data : dataFolders())
        folders << data + QStringLiteral("/horavox/translations");
    return folders;
}

void loadTranslations()
{
    Loaded& l = loaded();
    if (!l.done) {
        // Set before the search, so that a search that finds nothing is not repeated by later
        // calls.
        l.done = true;
        if (auto own = find(QStringLiteral("horavox"), translationFolders())) {
            l.translators.push_back(std::move(own));
            // Qt's texts only beside ours: a window half in another language
            // reads worse than one wholly in English.
            if (auto qt = find(QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}))
                l.translators.push_back(std::move(qt));
        }
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (app && l.installedIn != app) {
        l.installedIn = app;
        // Installing does not hand over ownership: the list in the static keeps the translators
        // alive while Qt uses them.
        for (const auto& translator : l.translators)
            QCoreApplication::installTranslator(translator.get());
    }
}

QLocale readerLocale()
{
    // An empty list means the program's own texts are untranslated, since Qt's translator is added
    // only after ours.
    return loaded().translators.empty() ? QLocale::c() : QLocale();
}

QString translate(const char* context, const char* source, const char* disambiguation, int n)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source, disambiguation, n);
    QString text;
    for (const auto& translator : loaded().translators) {
        text = translator->translate(context, source, disambiguation, n);
        // A null string means this translator lacks the text; the next one is asked.
        if (!text.isNull())
            break;
    }
    if (text.isNull())
        text = QString::fromUtf8(source);
    // As QCoreApplication::translate does it.
    if (n >= 0)
        text.replace(QStringLiteral("%n"), QString::number(n));
    return text;
}

QString withControlsEscaped(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Two hex digits, padded with zero: a line feed becomes \x0a, an escape \x1b. U+00A0 is
        // the first character after C1 and stays.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned>(u), 2, 16, QLatin1Char('0'));
        else
            shown += ch;
    }
    return shown;
}

} // namespace horavox
