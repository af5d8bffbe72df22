/*
 * Drives a real Prozor window through clicks, keys and resizes and compares its layout, voice
 * index, indicators and messages. Before each test init() gives it an empty settings folder, a
 * recording output and a fixed time, so each test starts from the first-run state that
 * firstStart() spells out. Errors go to a handler that collects them in a list, and the tests that
 * expect or exclude errors look there. The interval is a global that outlives the window, so
 * init() resets it before building the next one.
 */
#include "AboutBox.h"
#include "Application.h"
#include "Prozor.h"
#include "WindowTestSupport.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include <memory>

using namespace horavox;

class TestProzor : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingOutput> out;
    // Declared after out, so it is destroyed first even without cleanup().
    std::unique_ptr<Prozor> w;
    QStringList errors;
    QTemporaryDir voices;
    std::unique_ptr<QTemporaryDir> config;

    // The files stay empty: the recording output only has to be handed their names.
    void makeVoice(const QString& folder, const QStringList& names)
    {
        QDir(voices.path()).mkpath(folder);
        for (const QString& n : names) {
            QFile f(voices.path() + "/" + folder + "/" + n + ".WAV");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    // Read from the window at each call, so it needs a living w.
    QColor buttonFace() const { return w->palette().color(QPalette::Button); }

private slots:
    void initTestCase()
    {
        // A 24-hour locale, so the status line is known exactly.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init()
    {
        // With 0 here, the 15 that firstStart() finds can only come from the new window.
        IntervalMinutes = 0;
        errors.clear();
        // Every window starts as on a first run, with no settings file.
        config = std::make_unique<QTemporaryDir>();
        // Set before the window is built, so that its settings are looked for in the empty folder.
        qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
        // Installed before the window too, so that errors during its start are caught.
        Application::setErrorHandler([this](const QString& m) { errors << m; });
        out = std::make_unique<RecordingOutput>();
        w = std::make_unique<Prozor>(*out, [] { return kTestNow; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    void cleanup()
    {
        // The window was given a reference to *out and must go before it. The handler, which
        // captures this, is removed last.
        w.reset();
        out.reset();
        Application::setErrorHandler(nullptr);
    }

    void firstStart()
    {
        QCOMPARE(w->outerSize(), QSize(220, 150));
        QCOMPARE(w->Sat->showMode(), ClockWidget::scAnalog);
        QVERIFY(w->cb[0]->isChecked());
        QVERIFY(!w->cb[1]->isChecked());
        QVERIFY(!w->cb[2]->isChecked());
        QCOMPARE(int(IntervalMinutes), 15);
        QCOMPARE(w->Int->value(), 1);
        // Voice 3 is current although its box is unchecked and its button disabled; the first
        // spoken time moves on to voice 1.
        QCOMPARE(int(w->voiceIndex()), 3);
        QCOMPARE(w->but[2]->color(), QColor(0, 0, 255));
        QVERIFY(!w->but[2]->isEnabled());
        QCOMPARE(w->but[0]->color(), buttonFace());
        QCOMPARE(w->Status->currentMessage(), QStringLiteral("    Every 15 min, next time at  22:00:00"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Horavox..."));
        QVERIFY(errors.isEmpty());
    }

    void springsBackAndLaysOut_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("sat");
        QTest::addColumn<QRect>("but2");
        // Both sides are below the minimum of 220 by 150. The clock is then 220 - 25 = 195 wide
        // and 150 - 75 = 75 high.
        QTest::newRow("100x100") << QSize(100, 100) << QSize(220, 150) << QRect(24, 0, 195, 75) << QRect(65, 76, 21, 25);
        QTest::newRow("100x300") << QSize(100, 300) << QSize(220, 300) << QRect(24, 0, 195, 225) << QRect(65, 226, 21, 25);
        // Large enough to stay: 400 - 25 = 375 and 300 - 75 = 225.
        QTest::newRow("400x300") << QSize(400, 300) << QSize(400, 300) << QRect(24, 0, 375, 225) << QRect(125, 226, 81, 25);
    }

    void springsBackAndLaysOut()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, outer);
        QFETCH(QRect, sat);
        QFETCH(QRect, but2);
        w->setOuterSize(asked.width(), asked.height());
        // Waits, since a window that is too small gets its final size only after the request; the
        // geometry below is valid only then.
        QTRY_COMPARE(w->outerSize(), outer);
        QCOMPARE(w->Sat->geometry(), sat);
        QCOMPARE(w->but[1]->geometry(), but2);
        QCOMPARE(w->Int->height(), outer.height() - 45);
        QCOMPARE(w->Int->findChild<QWidget*>("l10")->y(), outer.height() - 60);
        // The box is 15 wide and centred over its button: for 220 by 150 that is 65 + (21 - 15) /
        // 2 = 68.
        QCOMPARE(w->cb[1]->pos(), QPoint(but2.left() + (but2.width() - 15) / 2, outer.height() - 69));
    }

    void nextCaptionConversion_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("voice"); // -1: error
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("leading blank") << " 2" << 2;
        QTest::newRow("plus") << "+2" << 2;
        QTest::newRow("minus one") << "-1" << -1;
        QTest::newRow("hex") << "$2" << 2;
        // 65538 = 65536 + 2, so 2 is left in the low 16 bits.
        QTest::newRow("low 16 bits") << "65538" << 2;
        QTest::newRow("seven") << "7" << 7;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        // Blanks are accepted in front but not behind.
        QTest::newRow("trailing blank") << "2 " << 0;
        QTest::newRow("out of range") << "2147483648" << 0;
    }

    void nextCaptionConversion()
    {
        QFETCH(QString, caption);
        QFETCH(int, voice);
        w->cb[1]->setChecked(true);
        w->cb[2]->setChecked(true);
        w->but[0]->click(); // voice 1, known indicators
        // The caption is converted during the next resize, so it is set first and the new size
        // must differ from the current one.
        w->panel().NextCaption = caption.toStdString();
        w->setOuterSize(300, 200);
        QTRY_COMPARE(w->outerSize(), QSize(300, 200));
        // 0 marks a caption that can't be converted. -1 is a proper result, that of the caption
        // "-1", and takes the other branch.
        if (voice == 0) {
            QVERIFY(!errors.isEmpty());
            QCOMPARE(errors.last(), QStringLiteral("'%1' is not a valid integer value").arg(caption));
            QCOMPARE(int(w->voiceIndex()), 1);
            QCOMPARE(w->but[0]->color(), QColor(0, 0, 255));
            // The geometry steps before the conversion still took effect.
            QCOMPARE(w->Sat->width(), 275);
        } else {
            QVERIFY(errors.isEmpty());
            QCOMPARE(int(w->voiceIndex()), voice);
            // For 7 and -1 no button matches, so the three of them have to show the plain button
            // colour.
            for (int i = 0; i < 3; ++i)
                QCOMPARE(w->but[i]->color(), i + 1 == voice ? QColor(0, 0, 255) : buttonFace());
            for (int i = 0; i < 3; ++i)
                QCOMPARE(w->cb[i]->palette().color(QPalette::Window), w->but[i]->color());
        }
    }

    void speakingRotatesAndFocusesSlider()
    {
        makeVoice("v", {"20", "1", "sat", "40", "5", "minuta"});
        // The same folder for each entry, so it doesn't matter which voice speaks.
        for (auto& p : w->panel().PathCaption)
            p = (voices.path() + "/v").toStdString();
        w->Dugme->click();
        // Numbers are put together from parts, 20 and 1, then 40 and 5, and the order is part of
        // the check.
        QCOMPARE(out->played, (QStringList{"20", "1", "sat", "40", "5", "minuta"}));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->Int));
        // Voice 3 was current at first start; Automatic moves it to 1.
        QCOMPARE(int(w->voiceIndex()), 1);
        QCOMPARE(w->Next->text(), QStringLiteral("1"));
        QCOMPARE(w->but[0]->color(), QColor(0, 0, 255));
    }

    void altWSpeaks()
    {
        // Shortcuts work only in the active window.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Through the window, as the platform delivers keys, so shortcuts apply.
        QTest::keyClick(w->windowHandle(), Qt::Key_W, Qt::AltModifier);
        // Spoken right away, not after a press animation.
        QCOMPARE(int(w->voiceIndex()), 1);
    }

    void uncheckingCurrentVoiceMovesOn()
    {
        w->cb[1]->setChecked(true);
        QVERIFY(w->but[1]->isEnabled());
        // The voice has to be current before its box is cleared, or nothing would have to move on.
        w->but[1]->click();
        QCOMPARE(int(w->voiceIndex()), 2);
        QTest::mouseClick(w->cb[1], Qt::LeftButton);
        QVERIFY(!w->cb[1]->isChecked());
        QVERIFY(!w->but[1]->isEnabled());
        QCOMPARE(int(w->voiceIndex()), 1);
        QCOMPARE(w->Next->text(), QStringLiteral("1"));
        // The first box never stays unchecked.
        QTest::mouseClick(w->cb[0], Qt::LeftButton);
        QVERIFY(w->cb[0]->isChecked());
    }

    void analogueClickStates_data()
    {
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("fontEnabledBefore");
        QTest::addColumn<bool>("checkedAfter");
        QTest::addColumn<bool>("fontEnabledAfter");
        // The rows cover the four combinations. The result depends on the check mark alone: the
        // font action ends up enabled exactly when the face is digital.
        QTest::newRow("design") << true << true << false << true;
        QTest::newRow("analog, font off") << true << false << false << true;
        QTest::newRow("digital, font on") << false << true << true << false;
        QTest::newRow("digital, font off") << false << false << true << false;
    }

    void analogueClickStates()
    {
        QFETCH(bool, checkedBefore);
        QFETCH(bool, fontEnabledBefore);
        QFETCH(bool, checkedAfter);
        QFETCH(bool, fontEnabledAfter);
        // setChecked() doesn't emit triggered(), so this prepares a state without running the
        // click; trigger() below does both.
        w->Analogni->setChecked(checkedBefore);
        w->FontSata->setEnabled(fontEnabledBefore);
        w->Analogni->trigger();
        QCOMPARE(w->Analogni->isChecked(), checkedAfter);
        QCOMPARE(w->FontSata->isEnabled(), fontEnabledAfter);
        QCOMPARE(w->Sat->showMode(), checkedAfter ? ClockWidget::scAnalog : ClockWidget::scDigital);
    }

    void automaticToggleStopsRotation()
    {
        QTest::keyClick(w->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!w->Auto->isChecked());
        w->DugmeClick();
        // Still the voice of the first start: speaking without Automatic doesn't move it.
        QCOMPARE(int(w->voiceIndex()), 3);
        QTest::keyClick(w->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w->Auto->isChecked());
        w->DugmeClick();
        QCOMPARE(int(w->voiceIndex()), 1);
    }

    void fontDialogDoesNothingOnAnalogFace()
    {
        QVERIFY(w->Analogni->isChecked());
        const QFont before = w->Sat->font();
        w->FontSata->trigger(); // would block in exec() if it opened
        QCOMPARE(w->Sat->font(), before);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestProzor)
#include "tst_prozor.moc"
