#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The program's texts in the desktop's language (LC_ALL, LC_MESSAGES, LANG,
// as QLocale reads them). English texts are the sources, so without a
// translation every text is the program's own.
namespace horavox {

// share/horavox/translations in each data folder, nearest first.
QStringList translationFolders();

// Loads the program's and Qt's own translations for the desktop's language,
// once; installs them in the application object when there is one. Called
// before the command line is read, and again by each application object.
void loadTranslations();

// QCoreApplication::translate, also before an application object exists:
// the command line is read and answered without one, and so is a voice check
// asked for there.
QString translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// The notation of numbers that goes with the texts: the desktop's locale
// where its translation is loaded, else C's, as the English sources write.
QLocale readerLocale();

// The text with every control character (C0, DEL, C1) written as \xHH, for
// a message that shows what someone typed or a file holds: such bytes would
// move the terminal's cursor or change its colours.
QString withControlsEscaped(const QString& text);

} // namespace horavox
