#include "AboutBox.h"
#include "Application.h"
#include "MainWindow.h"
#include "QuietSettings.h"
#include "WindowTestSupport.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace horavox;

class TestMainWindow : public QObject, public FirstRunWindow {
    Q_OBJECT

    std::unique_ptr<RecordingOutput> out;
    QTemporaryDir voices;

    void makeVoice(const QString& folder, const QStringList& names)
    {
        QDir(voices.path()).mkpath(folder);
        for (const QString& n : names) {
            QFile f(voices.path() + "/" + folder + "/" + n + ".WAV");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    QColor buttonFace() const { return window_->palette().color(QPalette::Button); }

private slots:
    void initTestCase()
    {
        // A 24-hour locale, so the status line is known exactly.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init()
    {
        out = std::make_unique<RecordingOutput>();
        startWindow(*out);
    }

    void cleanup()
    {
        stopWindow();
        out.reset();
    }

    void firstStart()
    {
        QCOMPARE(window_->outerSize(), QSize(220, 150));
        QCOMPARE(sat()->showMode(), ShowMode::scAnalog);
        QVERIFY(cb(0)->isChecked());
        QVERIFY(!cb(1)->isChecked());
        QVERIFY(!cb(2)->isChecked());
        QCOMPARE(slider()->value(), 1);
        QCOMPARE(int(window_->voices().current()), 3);
        QCOMPARE(but(2)->color(), QColor(0, 0, 255));
        QVERIFY(!but(2)->isEnabled());
        QCOMPARE(but(0)->color(), buttonFace());
        QCOMPARE(status()->currentMessage(), QStringLiteral("    Every 15 min, next time at  22:00:00"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Horavox..."));
        QVERIFY(errors_.isEmpty());
    }

    // Making the tray icon probes the session bus: it waits until the window
    // is on screen, and then it is there.
    void trayIconFollowsTheWindow()
    {
        const char* const name = "RxTrayIcon1";
        QTRY_VERIFY(window_->findChild<QSystemTrayIcon*>(name));
        MainWindow unshown(*out, [] { return kTestNow; });
        QTest::qWait(50);
        QVERIFY(!unshown.findChild<QSystemTrayIcon*>(name));
    }

    void springsBackAndLaysOut_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QRect>("satGeometry");
        QTest::addColumn<QRect>("but2");
        QTest::newRow("100x100") << QSize(100, 100) << QSize(220, 150) << QRect(24, 0, 195, 75)
                                 << QRect(65, 76, 21, 25);
        QTest::newRow("100x300") << QSize(100, 300) << QSize(220, 300) << QRect(24, 0, 195, 225)
                                 << QRect(65, 226, 21, 25);
        QTest::newRow("400x300") << QSize(400, 300) << QSize(400, 300) << QRect(24, 0, 375, 225)
                                 << QRect(125, 226, 81, 25);
    }

    void springsBackAndLaysOut()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, outer);
        QFETCH(QRect, satGeometry);
        QFETCH(QRect, but2);
        window_->setOuterSize(asked.width(), asked.height());
        QTRY_COMPARE(window_->outerSize(), outer);
        QCOMPARE(sat()->geometry(), satGeometry);
        QCOMPARE(but(1)->geometry(), but2);
        QCOMPARE(slider()->height(), outer.height() - 45);
        QCOMPARE(slider()->findChild<QWidget*>("l10")->y(), outer.height() - 60);
        QCOMPARE(cb(1)->pos(), QPoint(but2.left() + (but2.width() - 15) / 2, outer.height() - 69));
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
        QTest::newRow("low 16 bits") << "65538" << 2;
        QTest::newRow("seven") << "7" << 7;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("trailing blank") << "2 " << 0;
        QTest::newRow("out of range") << "2147483648" << 0;
    }

    void nextCaptionConversion()
    {
        QFETCH(QString, caption);
        QFETCH(int, voice);
        cb(1)->setChecked(true);
        cb(2)->setChecked(true);
        but(0)->click(); // voice 1, known indicators
        window_->voices().setNextCaption(caption.toStdString());
        window_->setOuterSize(300, 200);
        QTRY_COMPARE(window_->outerSize(), QSize(300, 200));
        if (voice == 0) {
            QVERIFY(!errors_.isEmpty());
            QCOMPARE(errors_.last(), QStringLiteral("'%1' is not a valid integer value").arg(caption));
            QCOMPARE(int(window_->voices().current()), 1);
            QCOMPARE(but(0)->color(), QColor(0, 0, 255));
            // The geometry steps before the conversion still took effect.
            QCOMPARE(sat()->width(), 275);
        } else {
            QVERIFY(errors_.isEmpty());
            QCOMPARE(int(window_->voices().current()), voice);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(but(i)->color(), i + 1 == voice ? QColor(0, 0, 255) : buttonFace());
            for (int i = 0; i < 3; ++i)
                QCOMPARE(cb(i)->palette().color(QPalette::Window), but(i)->color());
        }
    }

    void speakingRotatesAndFocusesSlider()
    {
        makeVoice("v", {"20", "1", "sat", "40", "5", "minuta"});
        for (int n = 1; n <= 3; ++n)
            window_->voices().setFolder(n, (voices.path() + "/v").toStdString());
        dugme()->click();
        QCOMPARE(out->played, (QStringList{"20", "1", "sat", "40", "5", "minuta"}));
        QCOMPARE(window_->focusWidget(), static_cast<QWidget*>(slider()));
        // Voice 3 was current at first start; Automatic moves it to 1.
        QCOMPARE(int(window_->voices().current()), 1);
        QCOMPARE(next()->text(), QStringLiteral("1"));
        QCOMPARE(but(0)->color(), QColor(0, 0, 255));
    }

    // A layout pass asked for during a sentence (here a resize with a bad
    // voice number, whose error box would hold the sentence) runs after it.
    void layoutWaitsForTheSentence()
    {
        makeVoice("only20", {"20"});
        window_->voices().setFolder(3, (voices.path() + "/only20").toStdString());
        window_->voices().setNextCaption("x");
        autoAction()->trigger(); // no rotation, which would mend the number
        const int clockWidthBefore = sat()->width();
        int errorsDuring = -1;
        int clockWidthDuring = -1;
        QSemaphore looked;
        out->duringPlay = [&] {
            if (errorsDuring >= 0)
                return;
            QMetaObject::invokeMethod(
                window_.get(), [&] { window_->setOuterSize(300, 200); }, Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                window_.get(),
                [&] {
                    QCoreApplication::processEvents();
                    errorsDuring = errors_.size();
                    clockWidthDuring = sat()->width();
                    looked.release();
                },
                Qt::QueuedConnection);
            looked.acquire();
        };
        dugme()->click();
        QCOMPARE(out->played, QStringList{"20"});
        QCOMPARE(window_->outerSize(), QSize(300, 200));
        QCOMPARE(errorsDuring, 0);
        QCOMPARE(clockWidthDuring, clockWidthBefore);
        QTRY_COMPARE(errors_, QStringList{"'x' is not a valid integer value"});
        QCOMPARE(sat()->width(), 275);
    }

    void altWSpeaks()
    {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Through the window, as the platform delivers keys, so shortcuts apply.
        QTest::keyClick(window_->windowHandle(), Qt::Key_W, Qt::AltModifier);
        // Spoken right away, not after a press animation.
        QCOMPARE(int(window_->voices().current()), 1);
    }

    void uncheckingCurrentVoiceMovesOn()
    {
        cb(1)->setChecked(true);
        QVERIFY(but(1)->isEnabled());
        but(1)->click();
        QCOMPARE(int(window_->voices().current()), 2);
        QTest::mouseClick(cb(1), Qt::LeftButton);
        QVERIFY(!cb(1)->isChecked());
        QVERIFY(!but(1)->isEnabled());
        QCOMPARE(int(window_->voices().current()), 1);
        QCOMPARE(next()->text(), QStringLiteral("1"));
        // The first box never stays unchecked.
        QTest::mouseClick(cb(0), Qt::LeftButton);
        QVERIFY(cb(0)->isChecked());
    }

    void analogueClickStates_data()
    {
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("fontEnabledBefore");
        QTest::addColumn<bool>("checkedAfter");
        QTest::addColumn<bool>("fontEnabledAfter");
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
        analogni()->setChecked(checkedBefore);
        fontSata()->setEnabled(fontEnabledBefore);
        analogni()->trigger();
        QCOMPARE(analogni()->isChecked(), checkedAfter);
        QCOMPARE(fontSata()->isEnabled(), fontEnabledAfter);
        QCOMPARE(sat()->showMode(), checkedAfter ? ShowMode::scAnalog : ShowMode::scDigital);
    }

    void automaticToggleStopsRotation()
    {
        QTest::keyClick(window_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!autoAction()->isChecked());
        dugme()->click();
        QCOMPARE(int(window_->voices().current()), 3);
        QTest::keyClick(window_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(autoAction()->isChecked());
        dugme()->click();
        QCOMPARE(int(window_->voices().current()), 1);
    }

    // Quiet settings read again from the file (as after "--quiet"): the plan
    // and the status line follow at once, and "--quiet off" brings them back.
    void reloadQuietSettings_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("respects");
        const QString usual = QStringLiteral("    Every 15 min, next time at  22:00:00");
        QTest::newRow("none") << QByteArray() << usual << true;
        QTest::newRow("night") << QByteArray("QuietFrom=22:00\r\nQuietTo=07:00\r\n")
                               << QStringLiteral("    Every 15 min, next time at  07:00:00") << true;
        QTest::newRow("ends before the next grid point")
            << QByteArray("QuietFrom=21:00\r\nQuietTo=21:59\r\n") << usual << true;
        QTest::newRow("malformed end") << QByteArray("QuietFrom=22:00\r\nQuietTo=7\r\n") << usual << true;
        QTest::newRow("whole day") << QByteArray("QuietFrom=00:00\r\nQuietTo=23:59\r\n")
                                   << QStringLiteral("    Every 15 min, quiet all day") << true;
        QTest::newRow("desktop ignored") << QByteArray("RespectDoNotDisturb=False\r\n") << usual << false;
    }

    void reloadQuietSettings()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, expected);
        QFETCH(bool, respects);
        const QString path = config_->path() + QStringLiteral("/rivadado.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Riva, dado]\r\n[Horavox]\r\n" + section);
        file.close();
        window_->reloadQuietSettings();
        QCOMPARE(status()->currentMessage(), expected);
        QCOMPARE(window_->respectsDoNotDisturb(), respects);

        writeQuietRequest(path, {true, {}, {}});
        window_->reloadQuietSettings();
        QCOMPARE(status()->currentMessage(), QStringLiteral("    Every 15 min, next time at  22:00:00"));
    }

    void fontDialogDoesNothingOnAnalogFace()
    {
        QVERIFY(analogni()->isChecked());
        const QFont before = sat()->font();
        fontSata()->trigger(); // would block in exec() if it opened
        QCOMPARE(sat()->font(), before);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
