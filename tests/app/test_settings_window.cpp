// The settings window through the real main window: what Apply, OK and
// Cancel do to the running clock and to the settings file, the menu items
// and the tray icon's menu that open it, and how it is worked from the keys.
#include "WindowTestSupport.h"
#include "app/ContextMenu.h"
#include "desktop/DesktopIntegration.h"
#include "settingswindow/SettingsWindow.h"
#include "support/Windows.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeEdit>

#include <atomic>
#include <memory>
#include <sys/stat.h>

namespace horavox {

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Typed as a user types it: the field emits its edit signals.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// A recorder that writes the arguments it was given beside itself, one a line.
QString fakeRecorder(const QTemporaryDir& bin)
{
    const QString recorder = bin.path() + QStringLiteral("/recorder");
    writeFile(recorder, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return recorder;
}

} // namespace

class TestSettingsWindow : public QObject, public FirstRunWindow {
    Q_OBJECT

    std::unique_ptr<FakeOutput> out;
    QTemporaryDir voices;
    QString cwdBefore;

    QString settingsFile() const { return config_->path() + QStringLiteral("/rivadado.ini"); }

    // Opened as the menu item opens it; the voice check answers at once with
    // the folder it was given.
    SettingsWindow* openSettings()
    {
        window_->contextMenu().settingsAction()->trigger();
        auto* settings = window_->findChild<SettingsWindow*>(QStringLiteral("settingsWindow"));
        if (settings && !QTest::qWaitFor([settings] { return !settings->checking(); }, 10000))
            return nullptr;
        return settings;
    }

    QPushButton* button(SettingsWindow* settings, const char* name) { return byName<QPushButton>(settings, name); }

private slots:
    void init()
    {
        out = std::make_unique<FakeOutput>();
        cwdBefore = QDir::currentPath();
        QDir::setCurrent(voices.path());
        startWindow(*out);
        window_->setVoiceChecker([](const std::string& folder, const std::atomic<bool>&) {
            return std::optional<VoiceVerdict>(VoiceVerdict{0, "checked " + folder, "checked " + folder + "\n\nall"});
        });
    }

    void cleanup()
    {
        stopWindow();
        QDir::setCurrent(cwdBefore);
    }

    // ---- menu items and the tray icon's menu ----

    void menuItemsAfterTheFour_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("Settings") << 5 << "Settings"
                                  << "&Settings..."
                                  << "Ctrl+,";
        QTest::newRow("Quit") << 6 << "Quit"
                              << "&Quit"
                              << "Ctrl+Q";
    }
    void menuItemsAfterTheFour()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        const auto actions = contextMenu()->actions();
        QCOMPARE(actions.size(), 7);
        QVERIFY(actions.at(4)->isSeparator());
        QAction* a = actions.at(index);
        QCOMPARE(a->objectName(), name);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
        QVERIFY(a->isShortcutVisibleInContextMenu());
        QVERIFY(!a->isCheckable());
        // A short-cut of the window, with the menu closed.
        QVERIFY(window_->actions().contains(a));
    }

    void trayMenu()
    {
        const auto actions = window_->desktop().trayMenu()->actions();
        QStringList captions;
        for (const QAction* a : actions)
            captions << a->text();
        QCOMPARE(captions, (QStringList{QStringLiteral("S&how"), QStringLiteral("&What's the time?"),
                                        QStringLiteral("&Settings..."), QStringLiteral("&Quit")}));
        QCOMPARE(actions.at(2), window_->contextMenu().settingsAction());
        QCOMPARE(actions.at(3), window_->contextMenu().quitAction());
        // "What's the time?" speaks a sentence.
        actions.at(1)->trigger();
        QCOMPARE(out->finishes, 1);
    }

    // Ctrl+, opens it, non-modal; a second time raises the same window.
    void openedOnceAndRaised()
    {
        QVERIFY(activate(window_.get()));
        QTest::keyClick(window_.get(), Qt::Key_Comma, Qt::ControlModifier);
        auto* settings = window_->findChild<SettingsWindow*>(QStringLiteral("settingsWindow"));
        QVERIFY(settings);
        QVERIFY(settings->isVisible());
        QVERIFY(!settings->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(openSettings(), settings);
        QCOMPARE(window_->findChildren<SettingsWindow*>().size(), 1);
    }

    // Quit closes as the close button does: the settings are written.
    void quitSaves()
    {
        QVERIFY(!QFile::exists(settingsFile()));
        QVERIFY(activate(window_.get()));
        QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(window_->closed());
        QVERIFY(readFile(settingsFile()).contains("Path1_Caption=Path1\r\n"));
    }

    // The verdict line is put together in the window's language from the
    // check's parts; with no translation it reads as the check's own line.
    void verdictText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("line");
        using Kind = VoiceVerdict::Kind;
        QTest::newRow("correct") << int(Kind::Correct) << 0 << ""
                                 << "Every minute of the day is spoken correctly";
        QTest::newRow("unreadable") << int(Kind::Unreadable) << 0 << ""
                                    << "The folder cannot be read";
        QTest::newRow("one missing") << int(Kind::Missing) << 1 << "jedan sat nula minuta"
                                     << "1 recording missing: 01:30 is heard as \"jedan sat nula minuta\"";
        QTest::newRow("seven missing") << int(Kind::Missing) << 7 << ""
                                       << "7 recordings missing: nothing is heard at 01:30";
        QTest::newRow("one wrong") << int(Kind::Wrong) << 1 << "x"
                                   << "1 minute spoken wrongly: 01:30 is heard as \"x\"";
        QTest::newRow("many wrong") << int(Kind::Wrong) << 60 << "x"
                                    << "60 minutes spoken wrongly: 01:30 is heard as \"x\"";
        QTest::newRow("text only") << int(Kind::Text) << 0 << ""
                                   << "as the module says";
    }
    void verdictText()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(QString, heard);
        QFETCH(QString, line);
        VoiceVerdict verdict;
        verdict.kind = VoiceVerdict::Kind(kind);
        verdict.count = count;
        verdict.time = "01:30";
        verdict.heard = heard.toStdString();
        verdict.line = "as the module says";
        QCOMPARE(SettingsWindow::verdictText(verdict), line);
    }

    // ---- voice folders ----

    void applyFolder_data()
    {
        QTest::addColumn<QString>("typed");      // into voice 2's field; relative to the working folder
        QTest::addColumn<bool>("absolute");      // typed as a full path
        QTest::addColumn<bool>("exists");        // the folder is made first
        QTest::addColumn<QByteArray>("stored");  // relative: as typed; else after the working folder
        QTest::addColumn<QString>("verdictHas"); // what the verdict line says
        QTest::addColumn<QString>("language");   // written into the folder's voice.ini, or none
        QTest::addColumn<QString>("languageShown");
        QTest::newRow("full path") << "voices/ana" << true << true << QByteArray("voices/ana") << "checked "
                                   << ""
                                   << "Language: hrvatski (Croatian)";
        QTest::newRow("relative") << "voices/ana" << false << true << QByteArray("voices/ana") << "checked voices/ana"
                                  << ""
                                  << "Language: hrvatski (Croatian)";
        QTest::newRow("German voice") << "voices/anna" << true << true << QByteArray("voices/anna") << "checked "
                                      << "de"
                                      << "Language: Deutsch (German)";
        QTest::newRow("missing") << "gone/away" << true << false << QByteArray("gone/away") << "does not exist now"
                                 << ""
                                 << "";
        QTest::newRow("a file") << "notes.txt" << false << false << QByteArray("notes.txt") << "a file, not a folder"
                                << ""
                                << "";
        QTest::newRow("installed voice") << "" << false << false << QByteArray("Path2") << "checked "
                                         << ""
                                         << "";
    }
    void applyFolder()
    {
        QFETCH(QString, typed);
        QFETCH(bool, absolute);
        QFETCH(bool, exists);
        QFETCH(QByteArray, stored);
        QFETCH(QString, verdictHas);
        QFETCH(QString, language);
        QFETCH(QString, languageShown);
        if (exists)
            QVERIFY(QDir(voices.path()).mkpath(typed));
        if (!language.isEmpty())
            writeFile(voices.path() + QLatin1Char('/') + typed + QStringLiteral("/voice.ini"),
                      "[Voice]\nLanguage=" + language.toUtf8() + "\n");
        if (typed == QStringLiteral("notes.txt"))
            writeFile(voices.path() + QStringLiteral("/notes.txt"), "x");
        const QString text = absolute ? voices.path() + QLatin1Char('/') + typed : typed;
        const QByteArray expected = absolute ? QFile::encodeName(voices.path()) + '/' + stored : stored;
        window_->voices().setFolder(2, "/elsewhere");

        SettingsWindow* settings = openSettings();
        QVERIFY(settings);
        settings->voicePages()->setCurrentIndex(1);
        typeInto(settings->folderEdit(2), text);
        QTRY_VERIFY_WITH_TIMEOUT(!settings->checking() && settings->verdictLabel(2)->text() != "Checking...", 10000);
        QVERIFY2(settings->verdictLabel(2)->text().contains(verdictHas), qPrintable(settings->verdictLabel(2)->text()));
        if (!languageShown.isEmpty())
            QCOMPARE(settings->languageLabel(2)->text(), languageShown);
        // Nothing reaches the clock before Apply.
        QCOMPARE(window_->voices().state().folders[1], std::string("/elsewhere"));
        QTest::mouseClick(button(settings, "apply"), Qt::LeftButton);

        QCOMPARE(QByteArray::fromStdString(window_->voices().state().folders[1]), expected);
        // The hidden folder label and the voice's hints follow at once.
        QCOMPARE(byName<QLabel>(window_.get(), "Path2")->text(), QFile::decodeName(expected));
        QCOMPARE(voiceButton(1)->toolTip(), QFile::decodeName(expected));
        QVERIFY2(readFile(settingsFile()).contains("Path2_Caption=" + expected + "\r\n"), readFile(settingsFile()));
        QVERIFY(settings->isVisible());
        QVERIFY(errors_.isEmpty());
    }

    // A folder whose name the settings file cannot keep as it is: the field
    // says why, and Apply leaves the voice as it was rather than store
    // another folder.
    void folderTheFileCannotKeep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("absolute");
        QTest::newRow("blank at the end") << QStringLiteral("sp ") << true;
        QTest::newRow("relative, blank at the start") << QStringLiteral(" sp") << false;
    }
    void folderTheFileCannotKeep()
    {
        QFETCH(QString, typed);
        QFETCH(bool, absolute);
        QVERIFY(QDir(voices.path()).mkpath(typed));
        window_->voices().setFolder(2, "/elsewhere");
        SettingsWindow* settings = openSettings();
        QVERIFY(settings);
        settings->voicePages()->setCurrentIndex(1);
        typeInto(settings->folderEdit(2), absolute ? voices.path() + QLatin1Char('/') + typed : typed);
        QTRY_VERIFY_WITH_TIMEOUT(!settings->checking(), 10000);
        const QString why = folderNameProblem(QFile::encodeName(settings->folderEdit(2)->text()).toStdString());
        QVERIFY(!why.isEmpty());
        QCOMPARE(settings->verdictLabel(2)->text(), why);
        QTest::mouseClick(button(settings, "apply"), Qt::LeftButton);
        QCOMPARE(window_->voices().state().folders[1], std::string("/elsewhere"));
        QVERIFY(errors_.isEmpty());
        window_->close();
        // Neither the name nor a trimmed one.
        QVERIFY2(
            !readFile(settingsFile()).contains("Path2_Caption=" + QFile::encodeName(absolute ? voices.path() : "sp")),
            readFile(settingsFile()));
    }

    // Cancel and Esc drop every change: the clock and the file stay.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelChangesNothing()
    {
        QFETCH(bool, escape);
        const VoiceState voicesBefore = window_->voices().state();
        const UserSettings before = window_->userSettings();
        SettingsWindow* settings = openSettings();
        typeInto(settings->folderEdit(1), QStringLiteral("/somewhere/else"));
        settings->takesPartBox(3)->setChecked(true);
        settings->automaticBox()->setChecked(false);
        settings->quietBox()->setChecked(true);
        settings->doNotDisturbBox()->setChecked(false);
        if (escape)
            QTest::keyClick(settings, Qt::Key_Escape);
        else
            QTest::mouseClick(button(settings, "cancel"), Qt::LeftButton);

        QVERIFY(!settings->isVisible());
        QVERIFY(window_->voices().state() == voicesBefore);
        QVERIFY(window_->userSettings() == before);
        QVERIFY(!QFile::exists(settingsFile()));
        // Opened again, it shows the clock as it is.
        openSettings();
        QCOMPARE(settings->folderEdit(1)->text(), QString());
        QVERIFY(!settings->takesPartBox(3)->isChecked());
        QVERIFY(settings->automaticBox()->isChecked());
        QVERIFY(!settings->quietBox()->isChecked());
    }

    // The boxes and the automatic voice change reach the window's controls.
    void boxesAndAutomatic()
    {
        SettingsWindow* settings = openSettings();
        settings->takesPartBox(2)->setChecked(true);
        settings->takesPartBox(1)->setChecked(false); // voice 1 always takes part
        settings->automaticBox()->setChecked(false);
        QTest::mouseClick(button(settings, "ok"), Qt::LeftButton);
        QVERIFY(!settings->isVisible());
        QVERIFY(voiceBox(1)->isChecked());
        QVERIFY(voiceBox(0)->isChecked());
        QVERIFY(voiceButton(1)->isEnabled());
        QVERIFY(!autoAction()->isChecked());
        const QByteArray file = readFile(settingsFile());
        QVERIFY2(file.contains("cb2_Checked=True\r\n") && file.contains("Auto_Checked=False\r\n"), file);
        openSettings();
        QVERIFY(settings->takesPartBox(1)->isChecked());
    }

    // Apply re-plans at once: the status line names the next spoken time.
    // The test clock reads 21:45:05 and speaks every 15 minutes.
    void quietHoursReplan_data()
    {
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::addColumn<QTime>("next"); // null: nothing planned
        QTest::addColumn<QString>("statusLine");
        QTest::addColumn<QByteArray>("section");
        QTest::newRow("over the next time")
            << true << QTime(21, 50) << QTime(23, 0) << QTime(23, 0) << "    Every 15 min, next time at  23:00:00"
            << QByteArray("[Horavox]\r\nQuietFrom=21:50\r\nQuietTo=23:00\r\n");
        QTest::newRow("across midnight") << true << QTime(21, 46) << QTime(6, 30) << QTime(6, 30)
                                         << "    Every 15 min, next time at  06:30:00"
                                         << QByteArray("[Horavox]\r\nQuietFrom=21:46\r\nQuietTo=06:30\r\n");
        QTest::newRow("all day") << true << QTime(0, 0) << QTime(23, 59) << QTime() << "    Every 15 min, quiet all day"
                                 << QByteArray("[Horavox]\r\nQuietFrom=00:00\r\nQuietTo=23:59\r\n");
    }
    void quietHoursReplan()
    {
        QFETCH(bool, quiet);
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QFETCH(QTime, next);
        QFETCH(QString, statusLine);
        QFETCH(QByteArray, section);
        QCOMPARE(window_->schedule().nextTime(), QTime(22, 0));
        SettingsWindow* settings = openSettings();
        settings->quietBox()->setChecked(quiet);
        settings->quietFrom()->setTime(from);
        settings->quietTo()->setTime(to);
        QTest::mouseClick(button(settings, "apply"), Qt::LeftButton);
        QCOMPARE(window_->schedule().nextTime(), next);
        QCOMPARE(status()->currentMessage(), statusLine);
        QVERIFY2(readFile(settingsFile()).contains(section), readFile(settingsFile()));
        // Off again: the grid point after now, and the ends emptied in the file.
        settings->quietBox()->setChecked(false);
        QTest::mouseClick(button(settings, "apply"), Qt::LeftButton);
        QCOMPARE(window_->schedule().nextTime(), QTime(22, 0));
        QVERIFY(readFile(settingsFile()).contains("QuietFrom=\r\nQuietTo=\r\n"));
    }

    // The file is read again at Apply: lines the clock does not own stay, and
    // an Apply that changes nothing leaves the file as it was.
    void fileAtApplyKeepsForeignLines()
    {
        const QByteArray foreign = "; my notes\r\n[Riva, dado]\r\nMine=1\r\n[Elsewhere]\r\nKey=value\r\n";
        writeFile(settingsFile(), foreign);
        SettingsWindow* settings = openSettings();
        QTest::mouseClick(button(settings, "apply"), Qt::LeftButton);
        QCOMPARE(readFile(settingsFile()), foreign);

        settings->doNotDisturbBox()->setChecked(false);
        QTest::mouseClick(button(settings, "apply"), Qt::LeftButton);
        const QByteArray after = readFile(settingsFile());
        QVERIFY2(after.startsWith("; my notes\r\n[Riva, dado]\r\nMine=1\r\n"), after);
        QVERIFY2(after.contains("[Elsewhere]\r\nKey=value\r\n"), after);
        QVERIFY2(after.contains("[Horavox]\r\nRespectDoNotDisturb=False\r\n"), after);
        QVERIFY(!window_->desktop().respectsDoNotDisturb());
    }

    // "Listen" speaks from the folder in the field; the current voice stays.
    void listenKeepsTheCurrentVoice()
    {
        QVERIFY(QDir(voices.path()).mkpath(QStringLiteral("three")));
        writeFile(voices.path() + QStringLiteral("/three/21.wav"), "RIFF");
        const VoiceState before = window_->voices().state();
        SettingsWindow* settings = openSettings();
        settings->voicePages()->setCurrentIndex(2);
        typeInto(settings->folderEdit(3), QStringLiteral("three"));
        QTest::mouseClick(button(settings, "listen3"), Qt::LeftButton);
        QCOMPARE(out->heard, std::vector<std::string>{"three/21.wav"});
        QVERIFY(window_->voices().state() == before);
    }

    // The verdict of each voice, and its report behind "Details...".
    void verdictAndDetails()
    {
        SettingsWindow* settings = openSettings();
        for (int n = 1; n <= 3; ++n) {
            QVERIFY2(settings->verdictLabel(n)->text().startsWith("checked "),
                     qPrintable(settings->verdictLabel(n)->text()));
            QVERIFY(settings->detailsButton(n)->isEnabled());
        }
        QTest::mouseClick(settings->detailsButton(1), Qt::LeftButton);
        auto* report = settings->findChild<QDialog*>(QStringLiteral("voiceReport"));
        QVERIFY(report && report->isVisible());
        auto* text = byName<QPlainTextEdit>(report, "report");
        QVERIFY2(text->toPlainText().endsWith("\n\nall"), qPrintable(text->toPlainText()));
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!report->isVisible());
    }

    // "Record..." starts the recorder on the folder shown, as a program of
    // its own; when it ends, the folder is checked again.
    void recordStartsTheRecorderAndChecksAgain()
    {
        QVERIFY(QDir(voices.path()).mkpath(QStringLiteral("voices/new")));
        QTemporaryDir bin;
        const QString recorder = fakeRecorder(bin);
        SettingsWindow* settings = openSettings();
        settings->setRecorderProgram(recorder);
        typeInto(settings->folderEdit(1), QStringLiteral("voices/new"));
        QTRY_VERIFY_WITH_TIMEOUT(!settings->checking() && settings->detailsButton(1)->isEnabled(), 10000);
        QSignalSpy checked(settings, &SettingsWindow::verdictShown);
        QTest::mouseClick(button(settings, "record1"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(checked.count() == 1, 10000);
        QCOMPARE(checked.first().at(0).toInt(), 1);
        QVERIFY(button(settings, "record1")->isEnabled());
        QCOMPARE(readFile(recorder + QStringLiteral(".args")), QByteArray("--record-voice\n--\nvoices/new\n"));
    }

    // A check of a folder of long recordings is under way when the clock
    // closes: the close tells it to end instead of waiting for its verdict.
    void closingEndsTheCheck()
    {
        auto started = std::make_shared<std::atomic<bool>>(false);
        auto cancelSeen = std::make_shared<std::atomic<bool>>(false);
        window_->setVoiceChecker([started, cancelSeen](const std::string&, const std::atomic<bool>& cancelled) {
            started->store(true);
            while (!cancelled.load())
                QThread::msleep(1);
            cancelSeen->store(true);
            return std::optional<VoiceVerdict>();
        });
        window_->contextMenu().settingsAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(started->load(), 10000);
        window_->close();
        stopWindow();
        QVERIFY(cancelSeen->load());
    }

    // The recorder is given the folder's bytes as they are, after the end of
    // the options: a name that is no UTF-8 or starts with "-" is the folder.
    void recorderGetsTheFolderAsItIs_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("a dash first") << QByteArray("-reverse");
        QTest::newRow("no UTF-8") << QByteArray("odd\xff\xfename");
    }
    void recorderGetsTheFolderAsItIs()
    {
        QFETCH(QByteArray, folder);
        QVERIFY(::mkdir((QFile::encodeName(voices.path()) + '/' + folder).constData(), 0700) == 0);
        window_->voices().setFolder(1, folder.toStdString());
        QTemporaryDir bin;
        const QString recorder = fakeRecorder(bin);
        SettingsWindow* settings = openSettings();
        QVERIFY(settings);
        settings->setRecorderProgram(recorder);
        QTest::mouseClick(button(settings, "record1"), Qt::LeftButton);
        const QByteArray expected = "--record-voice\n--\n" + folder + '\n';
        QTRY_COMPARE_WITH_TIMEOUT(readFile(recorder + QStringLiteral(".args")), expected, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(button(settings, "record1")->isEnabled(), 10000);
    }

    // Every control: a name for screen readers, a place in the tab order,
    // and a mnemonic no other control of the page shown has.
    void keyboardAndNames_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("voice 1") << 0;
        QTest::newRow("voice 2") << 1;
        QTest::newRow("voice 3") << 2;
    }
    void keyboardAndNames()
    {
        QFETCH(int, page);
        SettingsWindow* settings = openSettings();
        settings->quietBox()->setChecked(true);
        settings->voicePages()->setCurrentIndex(page);
        QMap<QChar, QString> taken;
        for (int n = 1; n <= 3; ++n)
            taken.insert(QChar(u'0' + n), QStringLiteral("tab %1").arg(n));
        const auto claim = [&](const QString& text, const QString& who) {
            const QChar key = mnemonic(text);
            QVERIFY2(!key.isNull(), qPrintable(who + QStringLiteral(": no mnemonic")));
            QVERIFY2(!taken.contains(key), qPrintable(who + QStringLiteral(" and ") + taken.value(key)));
            taken.insert(key, who);
        };
        QSet<QWidget*> inTabOrder;
        for (QWidget* w = settings->nextInFocusChain(); w != settings; w = w->nextInFocusChain())
            inTabOrder.insert(w);
        for (QWidget* w : settings->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(settings) || !(w->focusPolicy() & Qt::TabFocus) || w->inherits("QTabBar")
                || w->inherits("QToolButton") || qobject_cast<QAbstractSpinBox*>(w->parentWidget())
                || !w->window()->inherits("horavox::SettingsWindow"))
                continue;
            const QString what = w->metaObject()->className() + QLatin1Char(' ') + w->objectName();
            if (!w->isVisible())
                continue;
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(what));
            QVERIFY2(inTabOrder.contains(w), qPrintable(what));
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                claim(b->text(), what);
        }
        for (QLabel* label : settings->findChildren<QLabel*>()) {
            if (label->buddy() && label->isVisible())
                claim(label->text(), QStringLiteral("label ") + label->text());
        }
        // The fields are reached through their labels.
        QVERIFY(taken.contains(QLatin1Char('f')) && taken.contains(QLatin1Char('m'))
                && taken.contains(QLatin1Char('t')));
        QCOMPARE(settings->folderEdit(1)->accessibleName(), QStringLiteral("Voice 1 folder"));
        QCOMPARE(settings->takesPartBox(2)->accessibleName(), QStringLiteral("Voice 2 takes part"));
        QCOMPARE(settings->quietFrom()->accessibleName(), QStringLiteral("Quiet from"));
        QCOMPARE(settings->quietTo()->accessibleName(), QStringLiteral("Quiet to"));
    }

    // A new folder whose check finds minutes not spoken right is asked about
    // at Apply and OK, with the verdict; only "Use it anyway" hands it over.
    void unfinishedVoiceIsAskedAbout_data()
    {
        QTest::addColumn<int>("status"); // the check's
        QTest::addColumn<QString>("answerWith");
        QTest::addColumn<QString>("pressed"); // apply or ok
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("use it anyway") << 1 << "useAnyway"
                                       << "apply" << true << true;
        QTest::newRow("cancel") << 1 << "cancel"
                                << "apply" << true << false;
        QTest::newRow("cancel at OK") << 1 << "cancel"
                                      << "ok" << true << false;
        QTest::newRow("keep recording") << 1 << "keepRecording"
                                        << "apply" << true << false;
        QTest::newRow("a finished voice") << 0 << "cancel"
                                          << "apply" << false << true;
        QTest::newRow("an unreadable folder") << 2 << "cancel"
                                              << "apply" << false << true;
    }
    void unfinishedVoiceIsAskedAbout()
    {
        QFETCH(int, status);
        QFETCH(QString, answerWith);
        QFETCH(QString, pressed);
        QFETCH(bool, asked);
        QFETCH(bool, handedOver);
        window_->setVoiceChecker([status](const std::string&, const std::atomic<bool>&) {
            VoiceVerdict verdict;
            verdict.status = status;
            verdict.kind = status == 1 ? VoiceVerdict::Kind::Missing : VoiceVerdict::Kind::Correct;
            verdict.count = 7;
            verdict.time = "01:30";
            return std::optional<VoiceVerdict>(verdict);
        });
        QVERIFY(QDir(voices.path()).mkpath(QStringLiteral("half")));
        QTemporaryDir bin;
        const QString recorder = bin.path() + QStringLiteral("/recorder");
        writeFile(recorder, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
        QVERIFY(QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const std::string before = window_->voices().state().folders[1];
        SettingsWindow* settings = openSettings();
        settings->setRecorderProgram(recorder);
        settings->voicePages()->setCurrentIndex(1);
        typeInto(settings->folderEdit(2), QStringLiteral("half"));
        test::ModalAnswer answer(QStringLiteral("unfinishedVoice"), answerWith);
        // Asked at once, the check still on its way or not.
        QTest::mouseClick(button(settings, pressed.toLatin1().constData()), Qt::LeftButton);

        QCOMPARE(answer.asked(), asked);
        if (asked)
            QCOMPARE(answer.said(), QStringLiteral("7 recordings missing: nothing is heard at 01:30\n"
                                                   "Use this folder as voice 2 all the same?"));
        QCOMPARE(window_->voices().state().folders[1], handedOver ? std::string("half") : before);
        QCOMPARE(settings->isVisible(), !handedOver || pressed == QLatin1String("apply"));
        if (answerWith == QLatin1String("keepRecording")) {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorder + QStringLiteral(".args")), 10000);
            QCOMPARE(readFile(recorder + QStringLiteral(".args")), QByteArray("--record-voice\n--\nhalf\n"));
        }
    }

    // A folder typed or chosen with "Browse..." is meant to be heard: its
    // "Takes part" is ticked, and stays unticked when the user unticks it
    // after the typing.
    void aFolderChosenTakesPart_data()
    {
        QTest::addColumn<bool>("browse");
        QTest::addColumn<bool>("untickAfter");
        QTest::addColumn<bool>("takesPart");
        QTest::newRow("typed") << false << false << true;
        QTest::newRow("browsed") << true << false << true;
        QTest::newRow("typed, then unticked") << false << true << false;
        QTest::newRow("browsed, then unticked") << true << true << false;
    }
    void aFolderChosenTakesPart()
    {
        QFETCH(bool, browse);
        QFETCH(bool, untickAfter);
        QFETCH(bool, takesPart);
        const QString folder = voices.path() + QStringLiteral("/chosen");
        QVERIFY(QDir().mkpath(folder));
        SettingsWindow* settings = openSettings();
        settings->voicePages()->setCurrentIndex(2);
        QVERIFY(!settings->takesPartBox(3)->isChecked());
        if (browse) {
            // The dialog runs its own event loop: it is answered from a timer.
            QTimer chooser;
            chooser.setInterval(10);
            connect(&chooser, &QTimer::timeout, [folder] {
                QWidget* shown = QApplication::activeModalWidget();
                if (auto* dialog = qobject_cast<QFileDialog*>(shown)) {
                    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            });
            chooser.start();
            QTest::mouseClick(button(settings, "browse3"), Qt::LeftButton);
            QCOMPARE(settings->folderEdit(3)->text(), folder);
        } else {
            typeInto(settings->folderEdit(3), QStringLiteral("chos"));
            if (untickAfter)
                settings->takesPartBox(3)->setChecked(false);
            QTest::keyClicks(settings->folderEdit(3), QStringLiteral("en"));
        }
        if (browse && untickAfter)
            settings->takesPartBox(3)->setChecked(false);
        QCOMPARE(settings->takesPartBox(3)->isChecked(), takesPart);
        QTest::mouseClick(button(settings, "ok"), Qt::LeftButton);
        QCOMPARE(window_->voices().state().takesPart[2], takesPart);
        QCOMPARE(voiceBox(3)->isChecked(), takesPart);
    }

    // A click into a quiet-hours field selects the section under it, so
    // that what is typed replaces it.
    void quietTimeTyped_data()
    {
        QTest::addColumn<int>("cursorAt"); // where a click in "22:00" puts the cursor
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");
        QTest::newRow("into the hour") << 1 << "01:30" << QTime(1, 30);
        QTest::newRow("before the hour") << 0 << "07:05" << QTime(7, 5);
        QTest::newRow("into the minutes") << 4 << "45" << QTime(22, 45);
    }
    void quietTimeTyped()
    {
        QFETCH(int, cursorAt);
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        SettingsWindow* settings = openSettings();
        QVERIFY(test::activate(settings));
        settings->quietBox()->setChecked(true);
        QTimeEdit* from = settings->quietFrom();
        QCOMPARE(from->time(), QTime(22, 0));
        auto* field = from->findChild<QLineEdit*>();
        QVERIFY(field);
        // The middle of the stretch where a click puts the cursor there.
        int first = -1;
        int last = -1;
        for (int x = 0; x < field->width(); ++x) {
            if (field->cursorPositionAt(QPoint(x, field->height() / 2)) == cursorAt) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        QVERIFY(first >= 0);
        const QPoint at((first + last) / 2, field->height() / 2);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(from->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(from->time(), time);
    }

    // The recorder hands a voice over while the clock runs.
    void handedOverVoice()
    {
        SettingsWindow* settings = openSettings();
        window_->useVoice(3, QByteArray("/media/my voice"));
        QCOMPARE(window_->voices().state().folders[2], std::string("/media/my voice"));
        QVERIFY(window_->voices().state().takesPart[2]);
        QVERIFY(voiceBox(2)->isChecked());
        QCOMPARE(settings->folderEdit(3)->text(), QStringLiteral("/media/my voice"));
        QVERIFY(settings->takesPartBox(3)->isChecked());
    }

    // One the settings file could not keep as it is, sent by hand: the voice
    // stays, and every later save still writes.
    void handedOverVoiceTheFileCannotKeep_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("line break") << QByteArray("/media/a\nx");
        QTest::newRow("carriage return") << QByteArray("/media/a\rx");
        QTest::newRow("blank at the end") << QByteArray("/media/sp ");
    }
    void handedOverVoiceTheFileCannotKeep()
    {
        QFETCH(QByteArray, folder);
        const UserSettings before = window_->userSettings();
        window_->useVoice(2, folder);
        QVERIFY(window_->userSettings() == before);
        window_->contextMenu().analogAction()->trigger();
        window_->close();
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join(QLatin1Char('\n'))));
        QVERIFY2(readFile(settingsFile()).contains("Analogni_Checked=False\r\n"), readFile(settingsFile()));
    }

    // Apply of the do-not-disturb box alone leaves the quiet hours edited in
    // the file by hand meanwhile, and the clock then keeps those hours.
    void applyKeepsQuietHoursEditedByHand()
    {
        SettingsWindow* settings = openSettings();
        QVERIFY(settings);
        settings->quietBox()->setChecked(true);
        settings->quietFrom()->setTime(QTime(22, 0));
        settings->quietTo()->setTime(QTime(7, 0));
        QTest::mouseClick(button(settings, "apply"), Qt::LeftButton);
        QByteArray file = readFile(settingsFile());
        QVERIFY2(file.contains("QuietFrom=22:00\r\n"), file);
        writeFile(settingsFile(), file.replace("QuietFrom=22:00", "QuietFrom=23:30"));

        settings->doNotDisturbBox()->setChecked(!settings->doNotDisturbBox()->isChecked());
        QTest::mouseClick(button(settings, "apply"), Qt::LeftButton);
        file = readFile(settingsFile());
        QVERIFY2(file.contains("QuietFrom=23:30\r\n") && file.contains("QuietTo=07:00\r\n"), file);
        QVERIFY2(file.contains("RespectDoNotDisturb=False\r\n"), file);
        QCOMPARE(window_->userSettings().quiet.from, QTime(23, 30));
        QVERIFY(!window_->userSettings().quiet.respectDoNotDisturb);
    }

    // A hand-over writes its voice's keys into the file as it is now: what
    // was edited there by hand meanwhile stays, and the face changed in the
    // window is left for the close to write.
    void handOverKeepsHandEdits()
    {
        window_->contextMenu().analogAction()->trigger();
        writeFile(settingsFile(), "[Riva, dado]\r\nInt_Value=3\r\n[Horavox]\r\nQuietFrom=23:30\r\nQuietTo=07:00\r\n"
                                  "RespectDoNotDisturb=False\r\n");
        window_->useVoice(2, QByteArray("/media/v"));
        QCOMPARE(readFile(settingsFile()),
                 QByteArray("[Riva, dado]\r\nInt_Value=3\r\nPath2_Caption=/media/v\r\ncb2_Checked=True\r\n[Horavox]\r\n"
                            "QuietFrom=23:30\r\nQuietTo=07:00\r\nRespectDoNotDisturb=False\r\n"));
    }
};

} // namespace horavox

QTEST_MAIN(horavox::TestSettingsWindow)
#include "test_settings_window.moc"
