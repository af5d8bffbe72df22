// The windows in the user's language: no text escapes translation, the
// translations are found by Qt's own lookup, German and Croatian reach the
// main window, and every language's texts fit the main window's fixed room.
#include "WindowTestSupport.h"
#include "about/AboutWindow.h"
#include "app/ContextMenu.h"
#include "desktop/DesktopIntegration.h"
#include "i18n/LanguageNames.h"
#include "recorder/VoiceReportPage.h"
#include "schedule/Schedule.h"
#include "settingswindow/SettingsWindow.h"
#include "support/Marking.h"
#include "voicetools/VoiceCheck.h"
#include "voicetools/VoiceRecording.h"

#include <sndfile.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cmath>
#include <fstream>

using namespace horavox;
using namespace horavox::test;

namespace {

// A one-channel recording of `seconds` of a tone at `level` (0: silence),
// after `lead` seconds of silence.
void writeTone(const QString& path, double seconds, double level, int format = SF_FORMAT_PCM_16, double lead = 0)
{
    // Samples are counted as time times rate: one second is 16000 of them, and a lead of one
    // second before one of tone makes 32000, the first 16000 left at zero by the vector.
    constexpr int kRate = 16000;
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    // A WAV container is combined with the sample format the caller picks, so two files can differ
    // in nothing but that format.
    info.format = SF_FORMAT_WAV | format;
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    // With no handle to ask, sf_strerror(nullptr) gives the reason the last open failed. A failed
    // check returns from this helper only; the test that called it goes on to its next line.
    QVERIFY2(file, sf_strerror(nullptr));
    std::vector<float> samples(static_cast<size_t>((lead + seconds) * kRate));
    for (size_t i = static_cast<size_t>(lead * kRate); i < samples.size(); ++i)
        samples[i] = static_cast<float>(level * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / kRate));
    // The function counts frames, not samples; the two are equal here only because the file has
    // one channel. Float samples run from -1 to 1, so a level of 0.5 is half of full scale.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

// Each code completes a file name, horavox_<code>, and most of the data functions below take their
// rows from this list. English is the language of the source texts and has no file, so a test that
// wants it adds its own row.
const QStringList kLanguages{"hr", "de", "fr", "es", "it", "pt", "nl", "pl", "cs", "sl", "sr", "ru", "uk"};

// "where: 'A' and 'B' share x" for each letter two captions of one window share.
QStringList clashes(const QString& where, const QStringList& captions)
{
    // The first caption with a letter keeps it, and each later one is reported against that first:
    // three captions on one letter give two lines, first with second and first with third.
    // Captions without a letter are passed over.
    QStringList found;
    QMap<QChar, QString> taken;
    for (const QString& caption : captions) {
        const QChar key = mnemonic(caption);
        if (key.isNull())
            continue;
        if (taken.contains(key))
            found << QStringLiteral("%1: '%2' and '%3' share %4").arg(where, taken.value(key), caption, key);
        else
            taken.insert(key, caption);
    }
    return found;
}

// QAction::text() keeps the '&' that marks the underlined letter, which clashes() needs.
QStringList captions(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* a : actions)
        texts << a->text();
    return texts;
}

// The folder of the loadable translations, fixed when the test is built. The .ts sources are read
// from a folder of their own, HORAVOX_TS_DIR.
QString translationsFolder()
{
    return QStringLiteral(HORAVOX_TRANSLATIONS_DIR);
}

} // namespace

// Tests that start a window in another language install the translator first, so that the window's
// texts are made through it. The window and the translator last for one test row; cleanup() takes
// both down.
class TestTranslations : public QObject, public FirstRunWindow {
    Q_OBJECT

    FakeOutput out_;
    // Qt keeps only a pointer to an installed translator and does not own it, so it is held here
    // until cleanup() has removed it.
    std::unique_ptr<QTranslator> translator_;

    void translateWith(std::unique_ptr<QTranslator> translator)
    {
        translator_ = std::move(translator);
        QVERIFY(QCoreApplication::installTranslator(translator_.get()));
    }

    // Loads by the code given, not by the desktop's locale, so the result does not depend on the
    // machine that runs the test. QTranslator adds the .qm ending itself.
    void loadLanguage(const QString& code)
    {
        auto t = std::make_unique<QTranslator>();
        QVERIFY2(t->load(QStringLiteral("horavox_") + code, translationsFolder()), qPrintable(code));
        translateWith(std::move(t));
    }

private slots:
    void cleanup()
    {
        // The order matters: the window goes first, because removing a translator sends a language
        // change to the widgets still alive, and the translator is removed before it is destroyed.
        // This runs after a failed row too, so no language leaks into the next one. Tests that
        // install no translator leave the pointer null.
        stopWindow();
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }

    // ---- nothing escapes ----

    void mainWindowAndMenuMarked()
    {
        translateWith(std::make_unique<MarkingTranslator>());
        startWindow(out_);
        QStringList texts = shownTexts(window_.get());
        texts += shownTexts(contextMenu());
        // An empty list would pass the next check without testing anything, so a least number of
        // texts is asked for first.
        QVERIFY(texts.size() > 10);
        QVERIFY2(unmarked(texts).isEmpty(), qPrintable(unmarked(texts).join(QLatin1Char('\n'))));
    }

    void dialogsMarked_data()
    {
        // Each value here needs its own branch in dialogsMarked(): without one no window is made
        // and the pointer that is shown stays null.
        QTest::addColumn<QString>("dialog");
        QTest::newRow("about") << "about";
        QTest::newRow("font") << "font";
        QTest::newRow("voice check") << "check";
        QTest::newRow("settings") << "settings";
    }

    void dialogsMarked()
    {
        QFETCH(QString, dialog);
        translateWith(std::make_unique<MarkingTranslator>());
        startWindow(out_);
        std::unique_ptr<QWidget> w;
        // Left empty: the report window gets a folder without a single recording to look at.
        QTemporaryDir voice;
        if (dialog == "about")
            w = std::make_unique<AboutWindow>();
        else if (dialog == "font")
            w = std::make_unique<FontDialog>();
        else if (dialog == "check")
            w = std::make_unique<VoiceReportWindow>(voice.path());
        // This pointer owns nothing. Three of the dialogs are made here and held by w; the
        // settings window is opened through the menu, belongs to the main window and only has its
        // address put in here.
        QWidget* shown = w.get();
        if (dialog == "settings") {
            window_->contextMenu().settingsAction()->trigger();
            auto* settings = window_->findChild<SettingsWindow*>(QStringLiteral("settingsWindow"));
            QVERIFY(settings);
            // The texts are read once the check in the settings window has ended, so that what it
            // shows then is tested. Ten seconds is the limit, not a fixed delay: the wait ends as
            // soon as checking() is false.
            QVERIFY(QTest::qWaitFor([settings] { return !settings->checking(); }, 10000));
            shown = settings;
        }
        shown->show();
        const QStringList texts = shownTexts(shown);
        QVERIFY(texts.size() > 3);
        QVERIFY2(unmarked(texts).isEmpty(), qPrintable(unmarked(texts).join(QLatin1Char('\n'))));
    }

    void helpLinesMarked()
    {
        translateWith(std::make_unique<MarkingTranslator>());
        // The help lines come from a static function, so neither a window nor the output is
        // needed. Empty lines only separate paragraphs and carry no mark.
        const QStringList lines = AboutWindow::helpLines();
        QVERIFY(lines.size() > 40);
        for (const QString& line : lines)
            QVERIFY2(line.isEmpty() || line.startsWith(kMark), qPrintable(line));
    }

    // Each line the voice check writes opens with translated words, and so
    // does each part of a line made of parts; only the file names of a
    // wrapped list stand alone.
    void voiceCheckReportMarked()
    {
        translateWith(std::make_unique<MarkingTranslator>());
        QTemporaryDir voice;
        const QString dir = voice.path();
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before checkVoice() reads it.
        std::ofstream(QString(dir + "/voice.ini").toStdString()) << "[Voice]\nLanguage=xx\n";
        writeTone(dir + "/1.wav", 1, 0.5);
        writeTone(dir + "/2.wav", 1, 0.5);
        // 0.02 against 0.5 is a ratio of 1 to 25, about 28 dB quieter.
        writeTone(dir + "/3.wav", 1, 0.02);                     // quieter than the others
        writeTone(dir + "/4.wav", 1, 0.5, SF_FORMAT_FLOAT);     // another format
        writeTone(dir + "/5.wav", 1, 0.5, SF_FORMAT_PCM_16, 1); // silence before it
        writeTone(dir + "/6.wav", 4, 0.5);                      // long
        writeTone(dir + "/7.wav", 1, 0);                        // silent
        std::ofstream(QString(dir + "/8.wav").toStdString()) << "no sound";
        // A folder with the name of a recording, for the "not a regular file" line checked at the
        // end.
        QVERIFY(QDir(dir).mkdir(QStringLiteral("sat.wav")));

        const QString report = QString::fromStdString(voiceCheckText(checkVoice(dir.toStdString())));
        const QStringList lines = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 12);
        int notes = 0;
        for (const QString& line : lines) {
            // The depth of the first character that is not a space tells the kinds of line apart:
            // up to two spaces it is a line of text and must open with the mark, deeper it belongs
            // to a wrapped list of file names and is skipped.
            const qsizetype indent = line.indexOf(QRegularExpression(QStringLiteral("\\S")));
            if (indent > 2)
                continue;
            QVERIFY2(line.mid(indent).startsWith(kMark), qPrintable(line));
            // The mark is put before the English text and leaves it readable, so English words can
            // still be searched for. The count proves that the lines about loudness and silence
            // were in the report at all; without them the checks on marks would pass for too
            // little.
            if (line.contains(QLatin1String(" dB ")) || line.contains(QLatin1String("silence")))
                ++notes;
            // "which minutes: what is wrong; example", each in its own words
            if (indent == 2 && line.contains(QLatin1String("; ")))
                for (const QString& part : line.mid(indent).split(QRegularExpression(QStringLiteral(": |; "))))
                    QVERIFY2(part.startsWith(kMark), qPrintable(line));
        }
        QVERIFY2(notes >= 3, qPrintable(report));
        // A translated text set inside another has a mark of its own, so both the outer words and
        // the inner ones are shown to be translated.
        QVERIFY2(report.contains("(" + kMark + "not a regular file: " + kMark + "a folder)"), qPrintable(report));
        QVERIFY2(report.contains("(" + kMark + "not audio)"), qPrintable(report));
    }

    // What the recorder asks for and its hints, in every language of the voice.
    void recorderStepsMarked_data()
    {
        // The rows are the languages a voice can have, from the program's own table, and not
        // kLanguages, the ones its windows are translated into.
        QTest::addColumn<QString>("code");
        for (const Language& language : languages())
            QTest::newRow(language.code.c_str()) << QString::fromStdString(language.code);
    }

    void recorderStepsMarked()
    {
        QFETCH(QString, code);
        translateWith(std::make_unique<MarkingTranslator>());
        QTemporaryDir voice;
        std::ofstream(QString(voice.path() + "/voice.ini").toStdString()) << "[Voice]\nLanguage=" << code.toStdString();
        int hinted = 0;
        for (const RecordingStep& step : recordingSteps(voice.path().toStdString())) {
            const QString note = QString::fromStdString(step.note);
            QVERIFY2(note.isEmpty() || note.startsWith(kMark), qPrintable(note));
            // The table's own hint, inside "optional: ..."
            if (note.contains(QLatin1String(": ")) && !step.required)
                QVERIFY2(note.section(QLatin1String(": "), 1).startsWith(kMark), qPrintable(note));
            // Notes may be empty, so the check above passes for a step without one. Counting the
            // others makes sure that more than five notes were really looked at.
            hinted += note.isEmpty() ? 0 : 1;
        }
        QVERIFY(hinted > 5);
    }

    // ---- the real translations ----

    // The desktop's locale picks the file as Qt looks it up; Serbian is one
    // file for every Serbian locale, written in Latin script.
    void foundByLocale_data()
    {
        // An empty file name means that no translation may be found: English is the source
        // language and Turkish has no file. For the others Qt starts with the full locale and
        // shortens it, so de_AT ends at horavox_de.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << "de_DE"
                                << "horavox_de.qm";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "horavox_de.qm";
        QTest::newRow("Croatian") << "hr_HR"
                                  << "horavox_hr.qm";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "horavox_pt.qm";
        QTest::newRow("Serbian") << "sr_RS"
                                 << "horavox_sr.qm";
        QTest::newRow("Serbian, Latin") << "sr_Latn_RS"
                                        << "horavox_sr.qm";
        QTest::newRow("Ukrainian") << "uk_UA"
                                   << "horavox_uk.qm";
        QTest::newRow("English") << "en_GB"
                                 << "";
        QTest::newRow("Turkish") << "tr_TR"
                                 << "";
    }

    void foundByLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        // This translator is never installed; only the lookup is tested, and filePath() tells
        // which file it ended at.
        QTranslator t;
        const bool found =
            t.load(QLocale(locale), QStringLiteral("horavox"), QStringLiteral("_"), translationsFolder());
        QCOMPARE(found, !file.isEmpty());
        if (found)
            QCOMPARE(QFileInfo(t.filePath()).fileName(), file);
    }

    // Every message of every language has its translation.
    void everyMessageTranslated_data()
    {
        // Two more tests, countsHavePluralForms and everyLanguageNamed, take their rows from here,
        // so a change of the column or the rows reaches them as well.
        QTest::addColumn<QString>("code");
        for (const QString& code : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyMessageTranslated()
    {
        QFETCH(QString, code);
        QFile ts(QStringLiteral(HORAVOX_TS_DIR "/horavox_") + code + QStringLiteral(".ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        const QByteArray text = ts.readAll();
        // An empty file would have no unfinished message either, so at least one finished
        // translation must be there before their absence counts.
        QVERIFY(text.contains("<translation>"));
        // Matches a source text directly followed by a translation marked unfinished and captures
        // the source, so that the failure lists the messages still to be done.
        static const QRegularExpression unfinished(
            QStringLiteral("<source>([^<]*)</source>\\s*<translation type=\"unfinished\""));
        QStringList missing;
        for (const QRegularExpressionMatch& m : unfinished.globalMatch(QString::fromUtf8(text)))
            missing << m.captured(1);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // A message that counts something the number of which can be 1 has a
    // form for each plural of the language (the slider's "every %1 minutes"
    // only ever counts 10, 15, 30 or 60).
    void countsHavePluralForms_data() { everyMessageTranslated_data(); }
    void countsHavePluralForms()
    {
        QFETCH(QString, code);
        QFile ts(QStringLiteral(HORAVOX_TS_DIR "/horavox_") + code + QStringLiteral(".ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        // Finds a placeholder followed by a counted noun, with "of 1440" or "required" allowed
        // between them: "%n files" and "%1 required recordings" both match.
        static const QRegularExpression counted(
            QStringLiteral("%[0-9n] (of 1440 |required )?(minutes|recordings|times|files|channels|notes)\\b"));
        static const QStringList neverOne{QStringLiteral("every %1 minutes")};
        QStringList found;
        QXmlStreamReader xml(&ts);
        // The attribute stands on the message element, which comes before its source, so it is
        // kept until the source is read and set anew at each message.
        bool numerus = false;
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("message")) {
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
                // Qt picks a plural form only by the number given for %n, so a counting message
                // needs both the attribute and %n in its text. "%1 files" is reported even in a
                // message with the attribute.
                if (source.contains(counted) && !neverOne.contains(source) && (!numerus || !source.contains("%n")))
                    found << source;
            } else if (xml.name() == QLatin1String("numerusform") && xml.readElementText().trimmed().isEmpty()) {
                found << source + QStringLiteral(" (an empty form)");
            }
        }
        // The reader also counts as being at its end after a parse error. Without this check a
        // broken file would end the loop early and pass for the part that was read.
        QVERIFY(!xml.hasError());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // French puts a no-break space before : ; ? ! and inside « ».
    void frenchSpacing()
    {
        QFile ts(QStringLiteral(HORAVOX_TS_DIR "/horavox_fr.ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        // A mark that ends a phrase (a space, the end or a closing mark after
        // it: not the colon of 22:00) without the no-break space before it.
        static const QRegularExpression bare(
            QStringLiteral("[^\u00a0\u202f][:;?!](?=[\\s\u00bb\"')]|$)|\u00ab(?!\u00a0)|[^\u00a0]\u00bb"));
        QStringList found;
        QXmlStreamReader xml(&ts);
        int translations = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()
                || (xml.name() != QLatin1String("translation") && xml.name() != QLatin1String("numerusform")))
                continue;
            // The text of a message with plural forms lies in child elements, which
            // readElementText() treats as an error unless told to include them. They are read here
            // together with their parent, so such a message counts once.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            ++translations;
            // Shows where the mark is: up to 20 characters before the match, 30 in all. A match at
            // 50 shows from 30 on; one at 5 starts at 0, since a negative start is cut off.
            for (const QRegularExpressionMatch& m : bare.globalMatch(text))
                found << text.mid(std::max<qsizetype>(0, m.capturedStart() - 20), 30);
        }
        QVERIFY(!xml.hasError());
        QVERIFY(translations > 300);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A voice's language by its own name, and by the reader's when that differs.
    void languageNames_data()
    {
        // The row names give the reader's language first and then the voice's. The name in
        // brackets is expected only where the two languages differ.
        QTest::addColumn<QString>("translation"); // empty: none
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English, Croatian") << ""
                                           << "hr"
                                           << "hrvatski (Croatian)";
        QTest::newRow("English, English") << ""
                                          << "en"
                                          << "English";
        QTest::newRow("German, Croatian") << "de"
                                          << "hr"
                                          << "hrvatski (Kroatisch)";
        QTest::newRow("German, German") << "de"
                                        << "de"
                                        << "Deutsch";
        QTest::newRow("Croatian, Croatian") << "hr"
                                            << "hr"
                                            << "hrvatski";
        QTest::newRow("Croatian, Russian") << "hr"
                                           << "ru"
                                           << "русский (ruski)";
        QTest::newRow("Russian, Ukrainian") << "ru"
                                            << "uk"
                                            << "українська (украинский)";
        QTest::newRow("Dutch, Dutch") << "nl"
                                      << "nl"
                                      << "Nederlands";
        QTest::newRow("Slovenian, Serbian") << "sl"
                                            << "sr"
                                            << "srpski (srbščina)";
    }

    void languageNames()
    {
        QFETCH(QString, translation);
        QFETCH(QString, language);
        QFETCH(QString, name);
        if (!translation.isEmpty())
            loadLanguage(translation);
        // The result is dereferenced unchecked, so each language code in the rows must be in the
        // program's table.
        QCOMPARE(languageName(*findLanguage(language.toStdString())), name);
    }

    // The tables' English names reach the translators: every one is
    // translated in every translation.
    void everyLanguageNamed_data() { everyMessageTranslated_data(); }

    void everyLanguageNamed()
    {
        QFETCH(QString, code);
        loadLanguage(code);
        // A name without a translation comes back in English, so being equal to the English name
        // counts as missing. A translation therefore cannot spell a language's name exactly as
        // English does.
        for (const Language& language : languages())
            QVERIFY2(translatedLanguageName(language) != QString::fromStdString(language.englishName),
                     language.englishName.c_str());
    }

    void mainWindowInLanguage_data()
    {
        // The expected texts are compared whole: the '&' of the captions, the four spaces that
        // open the status line and the two before the time are part of them.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("analogue");
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("statusLine");
        QTest::newRow("German") << "de"
                                << "&wie spät ist es?"
                                << "&Analog"
                                << "Ü&ber..."
                                << "Stimme 1"
                                << "    Alle 15 Min., nächstes Mal  22:00:00";
        QTest::newRow("Croatian") << "hr"
                                  << "&koliko je sati?"
                                  << "&Analogni"
                                  << "&O programu..."
                                  << "Glas 1"
                                  << "    Svakih 15 min, sljedeće u  22:00:00";
    }

    void mainWindowInLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, button);
        QFETCH(QString, analogue);
        QFETCH(QString, about);
        QFETCH(QString, voice);
        QFETCH(QString, statusLine);
        loadLanguage(code);
        // The window takes the default locale as it starts, so this must come first. It is set
        // back before the first comparison, because a failed one leaves the function at once and
        // the next tests would then run in this language.
        QLocale::setDefault(QLocale(code));
        startWindow(out_);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(speakButton()->text(), button);
        QCOMPARE(analogAction()->text(), analogue);
        QCOMPARE(byName<QAction>(window_.get(), "About1")->text(), about);
        // Buttons are counted from 0 and the names spoken for them from 1, so button 0 is "Stimme
        // 1".
        QCOMPARE(voiceButton(0)->accessibleName(), voice);
        QCOMPARE(status()->currentMessage(), statusLine);

        // Alt+W speaks in every language, and so does the letter the
        // translation underlines.
        QVERIFY(activate(window_.get()));
        QSignalSpy clicks(speakButton(), &QPushButton::clicked);
        QTest::keyClick(window_->windowHandle(), Qt::Key_W, Qt::AltModifier);
        QCOMPARE(clicks.count(), 1);
        // "&wie spät ist es?" gives Alt+W again, so in German the same keys are pressed twice;
        // "&koliko je sati?" gives Alt+K. Either way the count must go from one to two.
        const QKeySequence underlined = QKeySequence::mnemonic(button);
        QTest::keySequence(window_->windowHandle(), underlined);
        QCOMPARE(clicks.count(), 2);
    }

    // ---- mnemonics ----

    void mnemonicsUnique_data()
    {
        QTest::addColumn<QString>("code"); // empty: English
        QTest::newRow("en") << QString();
        for (const QString& code : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }

    // Within each window and each menu, in English and in every language, no
    // two captions underline the same letter: Alt and that letter would reach
    // only the first.
    void mnemonicsUnique()
    {
        QFETCH(QString, code);
        if (!code.isEmpty())
            loadLanguage(code);
        startWindow(out_);
        // Each menu and each window is a scope of its own: the same letter may serve in the menu
        // and in the main window, so their captions are never put in one list.
        QStringList found = clashes(QStringLiteral("menu"), captions(contextMenu()->actions()));
        found += clashes(QStringLiteral("tray menu"), captions(window_->desktop().trayMenu()->actions()));
        // Collected before the settings window is opened: that one is a child of the main window,
        // and findChildren() looks through all levels, so its buttons would be counted here as
        // well.
        QStringList main;
        for (const QAbstractButton* b : window_->findChildren<QAbstractButton*>())
            main << b->text();
        found += clashes(QStringLiteral("main window"), main);

        window_->contextMenu().settingsAction()->trigger();
        auto* settings = window_->findChild<SettingsWindow*>(QStringLiteral("settingsWindow"));
        QVERIFY(settings);
        QVERIFY(QTest::qWaitFor([settings] { return !settings->checking(); }, 10000));
        // isVisible() is true only when the window around a widget is shown too, so without this
        // the lists of buttons and labels below would stay empty.
        settings->show();
        // Pages are taken one at a time, since letters on two different pages never compete. The
        // tab captions go into every page's list, because the tabs can be reached from each of
        // them.
        for (int page = 0; page < settings->voicePages()->count(); ++page) {
            settings->voicePages()->setCurrentIndex(page);
            QStringList shown;
            for (int tab = 0; tab < settings->voicePages()->count(); ++tab)
                shown << settings->voicePages()->tabText(tab);
            for (const QAbstractButton* b : settings->findChildren<QAbstractButton*>()) {
                if (b->isVisible())
                    shown << b->text();
            }
            // A label's underlined letter moves the focus to its buddy, so only labels that have
            // one take part.
            for (const QLabel* l : settings->findChildren<QLabel*>()) {
                if (l->buddy() && l->isVisible())
                    shown << l->text();
            }
            found += clashes(QStringLiteral("settings page %1").arg(page + 1), shown);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // ---- fit ----

    void textsFit_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : kLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }

    // The button's caption and the status line at the smallest window, with
    // the longest times of day, as the English ones are measured.
    void textsFit()
    {
        QFETCH(QString, code);
        loadLanguage(code);
        startWindow(out_);
        QString caption = speakButton()->text();
        // The '&' is not drawn and must not be measured.
        caption.remove(QLatin1Char('&'));
        const int captionWidth = speakButton()->fontMetrics().horizontalAdvance(caption);
        // The caption has 80 pixels, measured in the button's own font.
        QVERIFY2(captionWidth <= 100 - 5 - 15,
                 qPrintable(QStringLiteral("'%1' is %2 px").arg(caption).arg(captionWidth)));
        // Handed to statusText() directly, so the default locale stays untouched here.
        const QLocale locale(code);
        QStringList tooWide;
        // Four intervals with four lines each make 16 lines for a language. QTime() is an invalid
        // time and not midnight, which is QTime(0, 0) and is measured separately.
        for (int interval : {10, 15, 30, 60}) {
            for (const QString& line :
                 {statusText(interval, QTime(22, 0), locale, false), statusText(interval, QTime(0, 0), locale, false),
                  statusText(interval, QTime(), locale, false), statusText(interval, QTime(22, 0), locale, true)}) {
                const int width = status()->fontMetrics().horizontalAdvance(line);
                // The limit is 196 pixels. Lines that are too wide are gathered rather than failed
                // one by one, so a single run names all of them.
                if (width > 220 - 8 - 16)
                    tooWide << QStringLiteral("'%1' is %2 px").arg(line).arg(width);
            }
        }
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1Char('\n'))));
    }
};

// The application object of the program, with its stand-ins for the design's
// fonts: the fit is measured in the fonts the clock shows.
int main(int argc, char** argv)
{
    Application app(argc, argv);
    // Declared after the application and so destroyed before it: the window and the translator the
    // test may hold need the application to be there still.
    TestTranslations test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_translations.moc"
