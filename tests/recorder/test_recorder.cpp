// The recorder's window driven by its keys, with a microphone that hands
// scripted sound (silence, a spoken-like burst, silence) and a folder of its
// own: what is written, what is not, where a session starts, what a screen
// reader is told, and the report at the end.
#include "recorder/RecorderWindow.h"
#include "recorder/VoiceReportPage.h"
#include "settings/UserSettings.h"
#include "support/FakeOutput.h"
#include "support/Marking.h"
#include "support/Windows.h"
#include "voicetools/VoiceCheck.h"
#include "voicetools/VoiceRecording.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace horavox;
using namespace horavox::test;

namespace {

// A burst like a spoken word: a 200 Hz voice with two overtones, rising and
// falling over half a second, after 0.4 s of silence.
std::vector<float> spokenWord(unsigned rate)
{
    std::vector<float> samples(rate * 4 / 10, 0.0f);
    const size_t length = rate / 2;
    for (size_t i = 0; i < length; ++i) {
        const double t = double(i) / rate;
        const double envelope = std::sin(std::numbers::pi * double(i) / double(length));
        const double voice = std::sin(2 * std::numbers::pi * 200 * t) + 0.5 * std::sin(2 * std::numbers::pi * 400 * t)
                             + 0.25 * std::sin(2 * std::numbers::pi * 600 * t);
        samples.push_back(float(0.3 * envelope * voice));
    }
    return samples;
}

// A microphone that plays a script from each start() and then silence,
// `block` samples at each take() (a fifth of a second by default).
struct ScriptedInput : AudioInput {
    std::vector<float> script;
    std::string startError; // start() fails with it when not empty
    bool failing = false;   // take() reports a lost input
    size_t block = 0;
    unsigned rate = 0;
    bool running = false;
    int starts = 0;
    size_t at = 0;

    bool start(unsigned r, std::string& error) override
    {
        if (!startError.empty()) {
            error = startError;
            return false;
        }
        rate = r;
        running = true;
        at = 0;
        ++starts;
        return true;
    }
    bool take(std::vector<float>& out) override
    {
        if (failing)
            return false;
        if (!running)
            return true;
        for (size_t n = 0; n < (block ? block : rate / 5); ++n, ++at)
            out.push_back(at < script.size() ? script[at] : 0.0f);
        return true;
    }
    void stop() override { running = false; }
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What would be heard.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A recording of `name` in the folder, written as the recorder writes it.
void putRecording(const QString& folder, const std::string& name)
{
    ProcessedTake take;
    take.rate = 44100;
    for (size_t i = 0; i < take.rate / 2; ++i)
        take.samples.push_back(float(0.3 * std::sin(2 * std::numbers::pi * 300 * double(i) / take.rate)));
    std::string error;
    if (!writeRecording(folder.toStdString(), name, take, error))
        qFatal("cannot write %s: %s", name.c_str(), error.c_str());
}

const std::vector<std::string> kRequired = {"0",  "1",  "2",  "3",  "4",   "5",    "6",    "7",     "8",     "9",
                                            "10", "11", "12", "13", "14",  "15",   "16",   "17",    "18",    "19",
                                            "20", "30", "40", "50", "sat", "sata", "sati", "minut", "minuta"};

struct SeenEvent {
    QObject* object;
    QAccessible::Event type;
};
QList<SeenEvent> seen;

void record(QAccessibleEvent* e)
{
    seen.append({e->object(), e->type()});
}

} // namespace

class TestRecorder : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
    ScriptedInput input_;
    FakeOutput output_;
    std::unique_ptr<RecorderWindow> window_;

    void open(const std::vector<std::string>& only = {})
    {
        window_ = std::make_unique<RecorderWindow>(QFile::encodeName(folder_).toStdString(), only, input_, output_);
        window_->show();
        QVERIFY(activate(window_.get()));
    }

    // A key as the user presses it: to whatever has the focus.
    void press(Qt::Key key) { QTest::keyClick(window_->windowHandle(), key); }
    void press(const QString& keys)
    {
        for (const QChar k : keys)
            press(k == QLatin1Char(' ')   ? Qt::Key_Space
                  : k == QLatin1Char('>') ? Qt::Key_Right
                  : k == QLatin1Char('<') ? Qt::Key_Left
                  : k == QLatin1Char('E') ? Qt::Key_Return
                  : k == QLatin1Char('X') ? Qt::Key_Escape
                                          : Qt::Key(k.toUpper().unicode()));
    }

    QString stepName() const { return QString::fromStdString(window_->steps()[window_->step()].name); }
    QLabel* label(const char* name) const { return window_->findChild<QLabel*>(QLatin1String(name)); }

    // No clock runs, so a voice handed over goes into the settings file in
    // `home`, which is returned, holding one line of the clock's own.
    QString noClockRunning(const QTemporaryDir& home)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/run")));
        QDir().mkpath(home.path() + QStringLiteral("/config"));
        QDir().mkdir(home.path() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString file = home.path() + QStringLiteral("/config/rivadado.ini");
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write("[Riva, dado]\r\nInt_Value=3\r\n") < 0)
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

    // Space, and the take heard out to its end.
    void recordTake()
    {
        press(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(window_->state(), RecorderWindow::State::TakeReady, 30000);
    }

private slots:
    void initTestCase()
    {
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QAccessible::installUpdateHandler(&record);
    }

    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        folder_ = dir_->path() + QStringLiteral("/voice");
        QVERIFY(QDir().mkpath(folder_));
        input_ = ScriptedInput();
        input_.script = spokenWord(44100);
        output_ = FakeOutput();
        seen.clear();
    }

    void cleanup() { window_.reset(); }

    void spaceEnterWritesTheNameAndMovesOn()
    {
        open();
        QCOMPARE(stepName(), QStringLiteral("0"));
        QCOMPARE(input_.rate, 0u);
        recordTake();
        QCOMPARE(input_.rate, 44100u); // an empty folder takes the common rate
        QVERIFY(!input_.running);
        QCOMPARE(filesIn(folder_), QStringList()); // nothing before Enter
        press(Qt::Key_Return);
        QCOMPARE(filesIn(folder_), QStringList{"0.wav"});
        QCOMPARE(stepName(), QStringLiteral("1"));
        QCOMPARE(window_->state(), RecorderWindow::State::Ready);
        QVERIFY(label("state")->text().startsWith(QStringLiteral("Saved 0.wav.")));
        QCOMPARE(label("progress")->text(),
                 QStringLiteral("Sound 2 of %1, 1 of 29 required recorded").arg(window_->steps().size()));
        // The file is a recording the clock plays, trimmed to the word.
        const VoiceCheck check = checkVoice(folder_.toStdString());
        const auto zero =
            std::find_if(check.sounds.begin(), check.sounds.end(), [](const SoundCheck& s) { return s.name == "0"; });
        QCOMPARE(int(zero->state), int(SoundState::Playable));
        QVERIFY(zero->seconds < 0.9); // the 0.4 s before the word and the silence after are gone
        QVERIFY(zero->seconds >= 0.45);
    }

    // Keys that leave no file behind: the step reached and the take's fate.
    void keysThatWriteNothing_data()
    {
        QTest::addColumn<QString>("keys");     // ' ' Space, E Enter, X Esc, > Right, < Left, letters as they are
        QTest::addColumn<bool>("waitForTake"); // the first take is heard out before the rest
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("state");
        using S = RecorderWindow::State;
        QTest::newRow("Esc while waiting for speech") << " X" << false << "0" << int(S::Ready);
        QTest::newRow("Esc, then Enter has nothing to keep") << " XE" << false << "0" << int(S::Ready);
        QTest::newRow("Esc with a take ready") << "XE" << true << "0" << int(S::Ready);
        QTest::newRow("R starts again") << "R" << true << "0" << int(S::Waiting);
        QTest::newRow("R, then Esc") << "RXE" << true << "0" << int(S::Ready);
        QTest::newRow("N skips") << "N" << false << "1" << int(S::Ready);
        QTest::newRow("N skips a ready take") << "NE" << true << "1" << int(S::Ready);
        QTest::newRow("Right skips") << ">>" << false << "2" << int(S::Ready);
        QTest::newRow("Left goes back") << ">><" << false << "1" << int(S::Ready);
        QTest::newRow("B goes back") << "NNNB" << false << "2" << int(S::Ready);
        QTest::newRow("no step before the first") << "<B" << false << "0" << int(S::Ready);
        QTest::newRow("back during a take") << "N <" << false << "0" << int(S::Ready);
    }

    void keysThatWriteNothing()
    {
        QFETCH(QString, keys);
        QFETCH(bool, waitForTake);
        QFETCH(QString, step);
        QFETCH(int, state);
        open();
        if (waitForTake)
            recordTake();
        press(keys);
        QCOMPARE(stepName(), step);
        QCOMPARE(int(window_->state()), state);
        QCOMPARE(filesIn(folder_), QStringList());
        const bool running = state == int(RecorderWindow::State::Waiting);
        QCOMPARE(input_.running, running);
        QCOMPARE(window_->findChild<QPushButton*>(QStringLiteral("keep"))->isEnabled(), false);
    }

    void redoKeepsOnlyTheNewTake()
    {
        open();
        recordTake();
        press(Qt::Key_R);
        QCOMPARE(input_.starts, 2);
        QCOMPARE(window_->state(), RecorderWindow::State::Waiting);
        press(Qt::Key_Return); // the take runs: nothing to keep yet
        QCOMPARE(filesIn(folder_), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(window_->state(), RecorderWindow::State::TakeReady, 30000);
        press(Qt::Key_Return);
        QCOMPARE(filesIn(folder_), QStringList{"0.wav"});
    }

    void spaceStopsATakeEarly()
    {
        input_.script.clear(); // silence only, in small blocks: the take waits long for speech
        input_.block = 100;
        open();
        press(Qt::Key_Space);
        QCOMPARE(window_->state(), RecorderWindow::State::Waiting);
        QTRY_VERIFY(input_.at > 0);
        press(Qt::Key_Space);
        QCOMPARE(window_->state(), RecorderWindow::State::NothingHeard);
        QVERIFY(!input_.running);
        press(Qt::Key_Return);
        QCOMPARE(filesIn(folder_), QStringList());
    }

    void playsTheTakeThenTheSavedRecording()
    {
        open();
        press(Qt::Key_P); // nothing yet
        recordTake();
        press(Qt::Key_P);
        QCOMPARE(output_.takes.size(), size_t(1));
        QCOMPARE(output_.takes[0].channels, 1u);
        QVERIFY(output_.takes[0].frames > 44100 / 2 - 1); // the word, at least
        QVERIFY(output_.takes[0].frames < 44100 * 9 / 10);
        press(Qt::Key_Return);
        press(Qt::Key_Left);
        press(Qt::Key_P);
        QCOMPARE(output_.fileNames(), QStringList{"0.wav"});
    }

    void resumesAtTheFirstRequiredNameNotRecorded_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("first");
        QTest::newRow("empty folder") << QStringList{} << "0";
        QTest::newRow("0 to 5") << QStringList{"0", "1", "2", "3", "4", "5"} << "6";
        QTest::newRow("a gap") << QStringList{"0", "1", "3"} << "2";
        QTest::newRow("words only") << QStringList{"sat", "minuta"} << "0";
    }

    void resumesAtTheFirstRequiredNameNotRecorded()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, first);
        for (const QString& name : present)
            putRecording(folder_, name.toStdString());
        open();
        QCOMPARE(stepName(), first);
        QCOMPARE(label("progress")->text().section(QStringLiteral(", "), 1),
                 QStringLiteral("%1 of 29 required recorded").arg(present.size()));
    }

    void allRequiredThereStartsAtTheOptional()
    {
        for (const std::string& name : kRequired)
            putRecording(folder_, name);
        open();
        QCOMPARE(window_->steps()[window_->step()].required, false);
        QCOMPARE(label("required")->text(), QStringLiteral("Optional"));
    }

    void onlyTheNamesGivenInTheirOrder()
    {
        putRecording(folder_, "sati"); // recorded before: still asked for
        open({"sati", "30"});
        QCOMPARE(window_->steps().size(), size_t(2));
        QCOMPARE(stepName(), QStringLiteral("sati"));
        QCOMPARE(label("required")->text(), QStringLiteral("Required"));
        recordTake();
        press(Qt::Key_Return);
        QCOMPARE(stepName(), QStringLiteral("30"));
        recordTake();
        press(Qt::Key_Return);
        // After the last name the session ends.
        QCOMPARE(window_->state(), RecorderWindow::State::Ended);
        QCOMPARE(filesIn(folder_), (QStringList{"30.wav", "sati.wav"}));
    }

    void inputErrorIsShown_data()
    {
        QTest::addColumn<QString>("startError");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no sound server") << "no sound server" << false << "Cannot record: no sound server";
        QTest::newRow("input lost") << "" << true << "Recording stopped: the sound input failed.";
    }

    void inputErrorIsShown()
    {
        QFETCH(QString, startError);
        QFETCH(bool, lost);
        QFETCH(QString, shown);
        input_.startError = startError.toStdString();
        input_.failing = lost;
        open();
        press(Qt::Key_Space);
        QTRY_COMPARE(window_->state(), RecorderWindow::State::Failed);
        QVERIFY2(label("state")->text().startsWith(shown), qPrintable(label("state")->text()));
        QVERIFY(label("state")->isVisible());
        QVERIFY(!input_.running);
        // The window goes on: the user may try again or move on.
        press(Qt::Key_N);
        QCOMPARE(stepName(), QStringLiteral("1"));
        QCOMPARE(filesIn(folder_), QStringList());
    }

    void endPageShowsTheCheck_data()
    {
        QTest::addColumn<bool>("complete"); // every required name recorded before
        QTest::addColumn<QString>("how");   // Esc, Finish or close
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("summary");
        const QString missing = QStringLiteral("Not yet: 29 required recordings are missing or not playable; "
                                               "1440 of 1440 minutes are not spoken right.");
        const QString right = QStringLiteral("All is spoken right: every minute of the day is complete and correct.");
        QTest::newRow("empty folder, Esc") << false << "Esc" << 1 << missing;
        QTest::newRow("empty folder, closed") << false << "close" << 1 << missing;
        QTest::newRow("complete folder, Finish") << true << "Finish" << 0 << right;
    }

    void endPageShowsTheCheck()
    {
        QFETCH(bool, complete);
        QFETCH(QString, how);
        QFETCH(int, status);
        QFETCH(QString, summary);
        if (complete) {
            for (const std::string& name : kRequired)
                putRecording(folder_, name);
        }
        open();
        if (how == QLatin1String("Esc"))
            press(Qt::Key_Escape);
        else if (how == QLatin1String("Finish"))
            QTest::keyClick(window_->windowHandle(), Qt::Key_F, Qt::AltModifier);
        else
            QVERIFY(!window_->close()); // the report comes first
        // A mnemonic clicks its button a moment later, as a press shows.
        QTRY_COMPARE(window_->state(), RecorderWindow::State::Ended);
        QVERIFY(window_->isVisible());
        auto* report = window_->findChild<QPlainTextEdit*>(QStringLiteral("report"));
        QVERIFY(report->isVisible());
        QTRY_VERIFY(report->hasFocus());
        QVERIFY(report->isReadOnly());
        QCOMPARE(report->toPlainText().section(QLatin1Char('\n'), 0, 0), summary);
        QCOMPARE(report->accessibleDescription(), summary);
        QCOMPARE(QAccessible::queryAccessibleInterface(report)->text(QAccessible::Name), QStringLiteral("Voice check"));
        QCOMPARE(window_->status(), status);
        // The keys no longer record.
        press(Qt::Key_Space);
        QCOMPARE(input_.starts, 0);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!window_->isVisible());
    }

    // `--check-voice` without a folder: the same report in a window of its own.
    void reportWindow_data()
    {
        QTest::addColumn<QString>("folder"); // "complete", "empty" or "none"
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("key");
        QTest::newRow("complete, Enter") << "complete" << 0
                                         << "All is spoken right: every minute of the day is complete and correct."
                                         << int(Qt::Key_Return);
        QTest::newRow("one missing, Esc") << "one missing" << 1
                                          << "Not yet: 1 required recording is missing or not playable; "
                                             "83 of 1440 minutes are not spoken right."
                                          << int(Qt::Key_Escape);
        QTest::newRow("not there") << "none" << 2 << "The folder cannot be read." << int(Qt::Key_Escape);
    }

    void reportWindow()
    {
        QFETCH(QString, folder);
        QFETCH(int, status);
        QFETCH(QString, summary);
        QFETCH(int, key);
        if (folder == QLatin1String("none"))
            QVERIFY(QDir(folder_).removeRecursively());
        for (const std::string& name : kRequired) {
            // Without "13": the 60 minutes of hour 13, and minute 13 of the 23
            // other hours.
            if (folder == QLatin1String("complete") || (folder == QLatin1String("one missing") && name != "13"))
                putRecording(folder_, name);
        }
        VoiceReportWindow window(folder_);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.windowTitle().contains(QDir::toNativeSeparators(folder_)));
        QCOMPARE(window.status(), status);
        QCOMPARE(window.report()->toPlainText().section(QLatin1Char('\n'), 0, 0), summary);
        QTRY_VERIFY(window.report()->hasFocus());
        QTest::keyClick(window.windowHandle(), Qt::Key(key));
        QTRY_VERIFY(!window.isVisible());
    }

    // Under a translation, every text the recorder shows went through it: a
    // step, a take saved, and the end page with its report.
    void everyTextMarked()
    {
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        const auto removed = qScopeGuard([&marking] { QCoreApplication::removeTranslator(&marking); });
        open();
        QStringList texts = shownTexts(window_.get());
        recordTake();
        texts += shownTexts(window_.get());
        press(Qt::Key_Return);
        texts += shownTexts(window_.get());
        press(Qt::Key_Escape);
        QTRY_COMPARE(window_->state(), RecorderWindow::State::Ended);
        texts += shownTexts(window_.get());
        QVERIFY2(unmarked(texts).isEmpty(), qPrintable(unmarked(texts).join(QLatin1Char('\n'))));
        // The report: each line opens with translated words; only the file
        // names of a wrapped list stand alone.
        const QString report = window_->findChild<QPlainTextEdit*>(QStringLiteral("report"))->toPlainText();
        for (const QString& line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1String("   ")))
                QVERIFY2(line.trimmed().startsWith(kMark), qPrintable(line));
        }
    }

    void enterLeavesTheReport()
    {
        open();
        press(Qt::Key_Escape);
        QCOMPARE(window_->state(), RecorderWindow::State::Ended);
        press(Qt::Key_Return);
        QTRY_VERIFY(!window_->isVisible());
    }

    // "Use as voice n" with no clock running: the settings file takes the
    // folder, as a full path, and the voice's box; other lines stay.
    void useAsVoiceWithoutAClock_data()
    {
        QTest::addColumn<int>("voice");
        QTest::newRow("voice 1") << 1;
        QTest::newRow("voice 3") << 3;
    }
    void useAsVoiceWithoutAClock()
    {
        QFETCH(int, voice);
        QTemporaryDir home;
        const QString file = noClockRunning(home);
        // A finished voice: nothing to ask about.
        for (const std::string& name : kRequired)
            putRecording(folder_, name);
        open();
        press(Qt::Key_Escape);
        QCOMPARE(window_->state(), RecorderWindow::State::Ended);
        auto* use = window_->findChild<QPushButton*>(QStringLiteral("useAsVoice%1").arg(voice));
        QVERIFY(use && use->isVisible());
        QCOMPARE(use->accessibleName(), QStringLiteral("Use as voice %1").arg(voice));
        QTest::mouseClick(use, Qt::LeftButton);

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray n = QByteArray::number(voice);
        QCOMPARE(f.readAll(), "[Riva, dado]\r\nInt_Value=3\r\nPath" + n + "_Caption=" + QFile::encodeName(folder_)
                                  + "\r\ncb" + n + "_Checked=True\r\n");
        QVERIFY2(label("handedOver")->text().contains(QStringLiteral("when the clock starts")),
                 qPrintable(label("handedOver")->text()));
        // Still the report: Enter closes it.
        QVERIFY(window_->isVisible());
    }

    // An unfinished voice is handed over only when the user says so; "Keep
    // recording" goes back to the first required name missing. A folder with
    // nothing in it is not offered at all.
    void unfinishedVoiceIsAskedAbout_data()
    {
        QTest::addColumn<int>("recorded"); // of the required names, from the first
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QString>("stepAfter"); // empty: still the report
        QTest::newRow("empty folder") << 0 << "useAnyway" << false << false << false << "";
        QTest::newRow("use it anyway") << 2 << "useAnyway" << true << true << true << "";
        QTest::newRow("keep recording") << 2 << "keepRecording" << true << true << false << "2";
        QTest::newRow("cancel") << 2 << "cancel" << true << true << false << "";
        QTest::newRow("finished") << int(kRequired.size()) << "cancel" << true << false << true << "";
    }
    void unfinishedVoiceIsAskedAbout()
    {
        QFETCH(int, recorded);
        QFETCH(QString, answer);
        QFETCH(bool, offered);
        QFETCH(bool, asked);
        QFETCH(bool, handedOver);
        QFETCH(QString, stepAfter);
        QTemporaryDir home;
        const QString file = noClockRunning(home);
        for (int n = 0; n < recorded; ++n)
            putRecording(folder_, kRequired[size_t(n)]);
        open();
        press(Qt::Key_Escape);
        QCOMPARE(window_->state(), RecorderWindow::State::Ended);
        auto* use = window_->findChild<QPushButton*>(QStringLiteral("useAsVoice2"));
        QCOMPARE(use->isVisible(), offered);
        test::ModalAnswer given(QStringLiteral("unfinishedVoice"), answer);
        window_->useAsVoice(2);

        QCOMPARE(given.asked(), asked);
        if (asked)
            QVERIFY2(given.said().startsWith(QStringLiteral("Not yet: 27 required recordings are missing")),
                     qPrintable(given.said()));
        QCOMPARE(readFile(file).contains("Path2_Caption="), handedOver);
        QCOMPARE(label("handedOver")->isVisible(), handedOver);
        if (stepAfter.isEmpty()) {
            QCOMPARE(window_->state(), RecorderWindow::State::Ended);
        } else {
            QCOMPARE(window_->state(), RecorderWindow::State::Ready);
            QCOMPARE(stepName(), stepAfter);
            QVERIFY(label("name")->isVisible());
        }
    }

    // A folder whose name the settings file would give back changed: "Use
    // as voice n" says why and changes nothing, rather than point the voice
    // at another folder or make every later save fail.
    void useAsVoiceRefusesANameTheFileCannotKeep_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blank at the end") << QStringLiteral("voice ");
        QTest::newRow("line break") << QStringLiteral("voice\nx");
    }
    void useAsVoiceRefusesANameTheFileCannotKeep()
    {
        QFETCH(QString, name);
        folder_ = dir_->path() + QLatin1Char('/') + name;
        QVERIFY(QDir().mkpath(folder_));
        // A finished voice: the question about an unfinished one stays out of it.
        for (const std::string& required : kRequired)
            putRecording(folder_, required);
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/run")));
        QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/config")));
        QVERIFY(
            QDir().mkdir(home.path() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString file = home.path() + QStringLiteral("/config/rivadado.ini");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Riva, dado]\r\nInt_Value=3\r\n");
        }
        open();
        press(Qt::Key_Escape);
        QCOMPARE(window_->state(), RecorderWindow::State::Ended);
        auto* use = window_->findChild<QPushButton*>(QStringLiteral("useAsVoice2"));
        QVERIFY(use && use->isVisible());
        QTest::mouseClick(use, Qt::LeftButton);

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[Riva, dado]\r\nInt_Value=3\r\n"));
        const QString told = label("handedOver")->text();
        QVERIFY2(told.startsWith(folderNameProblem(QFile::encodeName(folder_).toStdString())), qPrintable(told));
        QVERIFY2(told.endsWith(QStringLiteral("Voice 2 is unchanged.")), qPrintable(told));
    }

    void screenReaderHearsNameAndState()
    {
        open();
        QLabel* name = label("name");
        QVERIFY(name->hasFocus());
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(name);
        const QString spoken = i->text(QAccessible::Name);
        QVERIFY2(spoken.startsWith(QStringLiteral("0, required. Say: ")), qPrintable(spoken));
        QVERIFY(i->text(QAccessible::Description).contains(QStringLiteral("Space")));
        seen.clear();
        press(Qt::Key_Space);
        const auto told = [name](QAccessible::Event type) {
            return std::any_of(seen.begin(), seen.end(),
                               [&](const SeenEvent& e) { return e.object == name && e.type == type; });
        };
        QVERIFY(told(QAccessible::DescriptionChanged));
        QCOMPARE(i->text(QAccessible::Description), label("state")->text());
        seen.clear();
        press(Qt::Key_N);
        QVERIFY(told(QAccessible::NameChanged));
        QVERIFY(i->text(QAccessible::Name).startsWith(QStringLiteral("1, required. Say: ")));
        // Every control has a name; Tab goes from the name through the buttons.
        for (QPushButton* b : window_->findChildren<QPushButton*>())
            QVERIFY2(!QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name).isEmpty(),
                     qPrintable(b->objectName()));
        QCOMPARE(QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>(QStringLiteral("level")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Input level"));
        QStringList order;
        for (int n = 0; n < 8; ++n) {
            order << QApplication::focusWidget()->objectName();
            press(Qt::Key_Tab);
        }
        // Buttons that cannot act now are passed over.
        QCOMPARE(order, (QStringList{"name", "record", "back", "next", "finish", "name", "record", "back"}));
    }

    void levelFollowsTheTake()
    {
        open();
        auto* bar = window_->findChild<QProgressBar*>(QStringLiteral("level"));
        int highest = 0;
        connect(bar, &QProgressBar::valueChanged, this, [&](int value) { highest = std::max(highest, value); });
        recordTake();
        QVERIFY2(highest >= 25, qPrintable(QString::number(highest))); // the burst's peaks pass 0.3
        QCOMPARE(bar->value(), 0);                                     // at rest, nothing
    }
};

QTEST_MAIN(TestRecorder)
#include "test_recorder.moc"
