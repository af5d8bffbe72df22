#include "AboutBox.h"
#include "Application.h"
#include "MainWindow.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace horavox;

class TestMainWindow : public QObject, public MainWindowControls {
    Q_OBJECT

    const QObject* window() const override { return w.get(); }

    std::unique_ptr<RecordingOutput> out;
    std::unique_ptr<MainWindow> w;
    QStringList errors;
    QTemporaryDir voices;
    std::unique_ptr<QTemporaryDir> config;

    void makeVoice(const QString& folder, const QStringList& names)
    {
        QDir(voices.path()).mkpath(folder);
        for (const QString& n : names) {
            QFile f(voices.path() + "/" + folder + "/" + n + ".WAV");
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    QColor buttonFace() const { return w->palette().color(QPalette::Button); }

private slots:
    void initTestCase()
    {
        // A 24-hour locale, so the status line is known exactly.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init()
    {
        errors.clear();
        // Every window starts as on a first run, with no settings file.
        config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
        Application::setErrorHandler([this](const QString& m) { errors << m; });
        out = std::make_unique<RecordingOutput>();
        w = std::make_unique<MainWindow>(*out, [] { return kTestNow; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    void cleanup()
    {
        w.reset();
        out.reset();
        Application::setErrorHandler(nullptr);
    }

    void firstStart()
    {
        QCOMPARE(w->outerSize(), QSize(220, 150));
        QCOMPARE(sat()->showMode(), ShowMode::scAnalog);
        QVERIFY(cb(0)->isChecked());
        QVERIFY(!cb(1)->isChecked());
        QVERIFY(!cb(2)->isChecked());
        QCOMPARE(slider()->value(), 1);
        QCOMPARE(int(w->voices().current()), 3);
        QCOMPARE(but(2)->color(), QColor(0, 0, 255));
        QVERIFY(!but(2)->isEnabled());
        QCOMPARE(but(0)->color(), buttonFace());
        QCOMPARE(status()->currentMessage(), QStringLiteral("    Every 15 min, next time at  22:00:00"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Horavox..."));
        QVERIFY(errors.isEmpty());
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
        w->setOuterSize(asked.width(), asked.height());
        QTRY_COMPARE(w->outerSize(), outer);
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
        w->voices().setNextCaption(caption.toStdString());
        w->setOuterSize(300, 200);
        QTRY_COMPARE(w->outerSize(), QSize(300, 200));
        if (voice == 0) {
            QVERIFY(!errors.isEmpty());
            QCOMPARE(errors.last(), QStringLiteral("'%1' is not a valid integer value").arg(caption));
            QCOMPARE(int(w->voices().current()), 1);
            QCOMPARE(but(0)->color(), QColor(0, 0, 255));
            // The geometry steps before the conversion still took effect.
            QCOMPARE(sat()->width(), 275);
        } else {
            QVERIFY(errors.isEmpty());
            QCOMPARE(int(w->voices().current()), voice);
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
            w->voices().setFolder(n, (voices.path() + "/v").toStdString());
        dugme()->click();
        QCOMPARE(out->played, (QStringList{"20", "1", "sat", "40", "5", "minuta"}));
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(slider()));
        // Voice 3 was current at first start; Automatic moves it to 1.
        QCOMPARE(int(w->voices().current()), 1);
        QCOMPARE(next()->text(), QStringLiteral("1"));
        QCOMPARE(but(0)->color(), QColor(0, 0, 255));
    }

    // A layout pass asked for during a sentence (here a resize with a bad
    // voice number, whose error box would hold the sentence) runs after it.
    void layoutWaitsForTheSentence()
    {
        makeVoice("only20", {"20"});
        w->voices().setFolder(3, (voices.path() + "/only20").toStdString());
        w->voices().setNextCaption("x");
        autoAction()->trigger(); // no rotation, which would mend the number
        const int clockWidthBefore = sat()->width();
        int errorsDuring = -1;
        int clockWidthDuring = -1;
        QSemaphore looked;
        out->duringPlay = [&] {
            if (errorsDuring >= 0)
                return;
            QMetaObject::invokeMethod(
                w.get(), [&] { w->setOuterSize(300, 200); }, Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                w.get(),
                [&] {
                    QCoreApplication::processEvents();
                    errorsDuring = errors.size();
                    clockWidthDuring = sat()->width();
                    looked.release();
                },
                Qt::QueuedConnection);
            looked.acquire();
        };
        dugme()->click();
        QCOMPARE(out->played, QStringList{"20"});
        QCOMPARE(w->outerSize(), QSize(300, 200));
        QCOMPARE(errorsDuring, 0);
        QCOMPARE(clockWidthDuring, clockWidthBefore);
        QTRY_COMPARE(errors, QStringList{"'x' is not a valid integer value"});
        QCOMPARE(sat()->width(), 275);
    }

    void altWSpeaks()
    {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Through the window, as the platform delivers keys, so shortcuts apply.
        QTest::keyClick(w->windowHandle(), Qt::Key_W, Qt::AltModifier);
        // Spoken right away, not after a press animation.
        QCOMPARE(int(w->voices().current()), 1);
    }

    void uncheckingCurrentVoiceMovesOn()
    {
        cb(1)->setChecked(true);
        QVERIFY(but(1)->isEnabled());
        but(1)->click();
        QCOMPARE(int(w->voices().current()), 2);
        QTest::mouseClick(cb(1), Qt::LeftButton);
        QVERIFY(!cb(1)->isChecked());
        QVERIFY(!but(1)->isEnabled());
        QCOMPARE(int(w->voices().current()), 1);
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
        QTest::keyClick(w->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!autoAction()->isChecked());
        dugme()->click();
        QCOMPARE(int(w->voices().current()), 3);
        QTest::keyClick(w->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(autoAction()->isChecked());
        dugme()->click();
        QCOMPARE(int(w->voices().current()), 1);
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
