#include "WindowTestSupport.h"
#include "about/AboutWindow.h"
#include "app/Layout.h"
#include "app/MainWindow.h"
#include "app/SizeKeeper.h"
#include "base/Application.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"
#include "desktop/DesktopIntegration.h"
#include "settings/QuietSettings.h"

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
#include <QWindow>
#include <memory>
#include <qpa/qwindowsysteminterface.h>

using namespace horavox;

namespace {

// Stands in for a tiling window manager: every size the window asks for
// other than its tile is answered with the tile, as the platform reports it.
// It gives in after 50 refusals, so that a window that keeps asking ends.
class TilingManager : public QObject {
public:
    TilingManager(QWindow* window, QSize tileSize) : tile(tileSize), window_(window)
    {
        window->installEventFilter(this);
    }
    ~TilingManager() override { window_->removeEventFilter(this); }

    QSize tile;
    int refused = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Resize || static_cast<QResizeEvent*>(e)->size() == tile || refused >= 50)
            return false;
        ++refused;
        QWindowSystemInterface::handleGeometryChange(window_, QRect(window_->position(), tile));
        // The window never hears that its own size took effect.
        return true;
    }

private:
    QWindow* window_;
};

// Stands in for a stacking window manager while the user drags the frame:
// the frame's size reaches the window, and every request of the window is
// dropped without a word while the frame is held and granted once it is let
// go. It keeps the sizes the window asked for.
class DraggingManager : public QObject {
public:
    DraggingManager(QWindow* window, QSize frameSize) : frame(frameSize), window_(window)
    {
        window->installEventFilter(this);
    }
    ~DraggingManager() override { window_->removeEventFilter(this); }

    QSize frame;
    bool held = true;
    QList<QSize> requests;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Resize)
            return false;
        const QSize size = static_cast<QResizeEvent*>(e)->size();
        if (held && size == frame)
            return false;
        requests << size;
        return held;
    }

private:
    QWindow* window_;
};

} // namespace

class TestMainWindow : public QObject, public FirstRunWindow {
    Q_OBJECT

    std::unique_ptr<FakeOutput> out;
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
        out = std::make_unique<FakeOutput>();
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
        // The client area is the outer rectangle less the classic frame,
        // whatever frame the platform has.
        QCOMPARE(window_->geometry(), QRect(385, 224, 212, 123));
        QCOMPARE(clock()->showMode(), ShowMode::Analog);
        QVERIFY(voiceBox(0)->isChecked());
        QVERIFY(!voiceBox(1)->isChecked());
        QVERIFY(!voiceBox(2)->isChecked());
        QCOMPARE(slider()->value(), 1);
        QCOMPARE(int(window_->voices().current()), 3);
        QCOMPARE(voiceButton(2)->color(), QColor(0, 0, 255));
        QVERIFY(!voiceButton(2)->isEnabled());
        QCOMPARE(voiceButton(0)->color(), buttonFace());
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
        QTest::addColumn<QRect>("clockGeometry");
        QTest::addColumn<QRect>("voice2Button");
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
        QFETCH(QRect, clockGeometry);
        QFETCH(QRect, voice2Button);
        window_->setOuterSize(asked.width(), asked.height());
        QTRY_COMPARE(window_->outerSize(), outer);
        QCOMPARE(clock()->geometry(), clockGeometry);
        QCOMPARE(voiceButton(1)->geometry(), voice2Button);
        QCOMPARE(slider()->height(), outer.height() - 45);
        QCOMPARE(slider()->findChild<QWidget*>("l10")->y(), outer.height() - 60);
        QCOMPARE(voiceBox(1)->pos(),
                 QPoint(voice2Button.left() + (voice2Button.width() - 15) / 2, outer.height() - 69));
    }

    // Nothing but the slider's empty edge reaches under the status bar, from
    // the smallest client area to the whole screen (800 x 600 here).
    void noControlUnderTheStatusBar_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("statusTop");
        QTest::newRow("minimum") << QSize(212, 123) << 103;
        QTest::newRow("213x124") << QSize(213, 124) << 104;
        QTest::newRow("214x125") << QSize(214, 125) << 105;
        QTest::newRow("215x126") << QSize(215, 126) << 106;
        QTest::newRow("300x200") << QSize(300, 200) << 180;
        QTest::newRow("561x347") << QSize(561, 347) << 327;
        QTest::newRow("whole screen") << QSize(800, 600) << 580;
    }

    void noControlUnderTheStatusBar()
    {
        QFETCH(QSize, client);
        QFETCH(int, statusTop);
        window_->resize(client);
        QTRY_COMPARE(window_->size(), client);
        QCOMPARE(status()->geometry(), QRect(0, statusTop, client.width(), 20));
        // The buttons end two pixels above the status bar.
        QCOMPARE(speakButton()->geometry().bottom(), statusTop - 3);
        QWidgetList controls{clock(), speakButton()};
        for (int i = 0; i < 3; ++i)
            controls << voiceButton(i) << voiceBox(i);
        for (QWidget* label : slider()->findChildren<QWidget*>())
            controls << label;
        for (QWidget* control : controls) {
            const QRect r(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
            QVERIFY2(r.bottom() < statusTop, qPrintable(control->objectName()));
        }
        // The slider's lowest pixels lie under the status bar, but not its
        // thumb, whose lowest place keeps the slider's 4-pixel edge.
        QVERIFY(slider()->height() - IntervalSlider::EdgeSize <= statusTop);
    }

    // A window manager that answers the request for the minimum with a
    // smaller size of its own, as a tiling one does with its tile, gets three
    // requests and one more a while later, and has the last word: the window
    // keeps the tile, laid out as the minimum and clipped at the tile's edges.
    void tileBelowTheMinimumIsKept_data()
    {
        // The layout is that of the tile raised to the minimum client area.
        QTest::addColumn<QSize>("tile");
        QTest::addColumn<QRect>("clockGeometry");
        QTest::addColumn<QRect>("voice2Button");
        QTest::newRow("narrow and low") << QSize(150, 100) << QRect(24, 0, 195, 75) << QRect(65, 76, 21, 25);
        QTest::newRow("low") << QSize(400, 100) << QRect(24, 0, 383, 75) << QRect(128, 76, 84, 25);
        QTest::newRow("narrow") << QSize(150, 300) << QRect(24, 0, 195, 252) << QRect(65, 253, 21, 25);
    }

    void tileBelowTheMinimumIsKept()
    {
        QFETCH(QSize, tile);
        QFETCH(QRect, clockGeometry);
        QFETCH(QRect, voice2Button);
        TilingManager manager(window_->windowHandle(), tile);
        QWindowSystemInterface::handleGeometryChange(window_->windowHandle(),
                                                     QRect(window_->geometry().topLeft(), tile));
        QTRY_COMPARE(window_->size(), tile);
        // A window that asked again and again would be refused again and
        // again; each round takes one pass of the event loop.
        for (int pass = 0; pass < 100; ++pass)
            QCoreApplication::processEvents();
        QCOMPARE(manager.refused, 3);
        QCOMPARE(window_->size(), tile);
        // A while later the window asks once more, and is refused once more.
        QTRY_COMPARE(manager.refused, 4);
        for (int pass = 0; pass < 100; ++pass)
            QCoreApplication::processEvents();
        QCOMPARE(manager.refused, 4);
        QCOMPARE(window_->size(), tile);
        QCOMPARE(clock()->geometry(), clockGeometry);
        QCOMPARE(voiceButton(1)->geometry(), voice2Button);
        QCOMPARE(status()->geometry(), QRect(0, tile.height() - 20, tile.width(), 20));
        // The next size the manager hands is the window's again.
        manager.tile = QSize(500, 400);
        QWindowSystemInterface::handleGeometryChange(window_->windowHandle(),
                                                     QRect(window_->geometry().topLeft(), manager.tile));
        QTRY_COMPARE(window_->size(), QSize(500, 400));
        QCOMPARE(clock()->geometry(), QRect(24, 0, 483, 352));
        QCOMPARE(manager.refused, 4);
    }

    // A stacking manager refuses every size while the user holds the frame:
    // after a drag held still below the minimum for longer than the retry
    // takes, the window asks again once the button is let go.
    void heldFrameSpringsBackWhenLetGo()
    {
        bool held = true;
        window_->sizeKeeper().setPointerButtonQuery([&held] { return held; });
        const QSize dragged(150, 100);
        TilingManager manager(window_->windowHandle(), dragged);
        QWindowSystemInterface::handleGeometryChange(window_->windowHandle(),
                                                     QRect(window_->geometry().topLeft(), dragged));
        QTRY_COMPARE(manager.refused, 3);
        QTest::qWait(2500); // past the retry, the frame still held
        QCOMPARE(manager.refused, 3);
        QCOMPARE(window_->size(), dragged);
        // Let go: the manager now grants the minimum.
        manager.tile = minimumClientSize();
        held = false;
        QTRY_COMPARE(window_->size(), minimumClientSize());
        QCOMPARE(manager.refused, 3);
    }

    // A stacking manager may drop a request made while the frame is held and
    // say nothing: the window, which takes its request as granted, asks
    // again once the frame is let go.
    void droppedRequestAskedAgainWhenLetGo()
    {
        const QSize dragged(150, 100);
        DraggingManager manager(window_->windowHandle(), dragged);
        window_->sizeKeeper().setPointerButtonQuery([&manager] { return manager.held; });
        QWindowSystemInterface::handleGeometryChange(window_->windowHandle(),
                                                     QRect(window_->geometry().topLeft(), dragged));
        QTRY_COMPARE(manager.requests, QList<QSize>{minimumClientSize()});
        QTest::qWait(2000); // the frame still held
        QCOMPARE(manager.requests, QList<QSize>{minimumClientSize()});
        manager.held = false;
        // The window takes the manager's last size, and from there asks anew.
        const QList<QSize> expected{minimumClientSize(), dragged, minimumClientSize()};
        QTRY_COMPARE(manager.requests, expected);
        QCOMPARE(window_->size(), minimumClientSize());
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
        voiceBox(1)->setChecked(true);
        voiceBox(2)->setChecked(true);
        voiceButton(0)->click(); // voice 1, known indicators
        window_->voices().setNextCaption(caption.toStdString());
        window_->setOuterSize(300, 200);
        QTRY_COMPARE(window_->outerSize(), QSize(300, 200));
        if (voice == 0) {
            QVERIFY(!errors_.isEmpty());
            QCOMPARE(errors_.last(), QStringLiteral("'%1' is not a valid integer value").arg(caption));
            QCOMPARE(int(window_->voices().current()), 1);
            QCOMPARE(voiceButton(0)->color(), QColor(0, 0, 255));
            // The geometry steps before the conversion still took effect.
            QCOMPARE(clock()->width(), 275);
        } else {
            QVERIFY(errors_.isEmpty());
            QCOMPARE(int(window_->voices().current()), voice);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(voiceButton(i)->color(), i + 1 == voice ? QColor(0, 0, 255) : buttonFace());
            for (int i = 0; i < 3; ++i)
                QCOMPARE(voiceBox(i)->palette().color(QPalette::Window), voiceButton(i)->color());
        }
    }

    void speakingRotatesAndFocusesSlider()
    {
        makeVoice("v", {"20", "1", "sat", "40", "5", "minuta"});
        for (int n = 1; n <= 3; ++n)
            window_->voices().setFolder(n, (voices.path() + "/v").toStdString());
        speakButton()->click();
        QCOMPARE(out->soundNames(), (QStringList{"20", "1", "sat", "40", "5", "minuta"}));
        QCOMPARE(window_->focusWidget(), static_cast<QWidget*>(slider()));
        // Voice 3 was current at first start; Automatic moves it to 1.
        QCOMPARE(int(window_->voices().current()), 1);
        QCOMPARE(next()->text(), QStringLiteral("1"));
        QCOMPARE(voiceButton(0)->color(), QColor(0, 0, 255));
    }

    // A layout pass asked for during a sentence (here a resize with a bad
    // voice number, whose error box would hold the sentence) runs after it.
    void layoutWaitsForTheSentence()
    {
        makeVoice("only20", {"20"});
        window_->voices().setFolder(3, (voices.path() + "/only20").toStdString());
        window_->voices().setNextCaption("x");
        autoAction()->trigger(); // no rotation, which would mend the number
        const int clockWidthBefore = clock()->width();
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
                    clockWidthDuring = clock()->width();
                    looked.release();
                },
                Qt::QueuedConnection);
            looked.acquire();
        };
        speakButton()->click();
        QCOMPARE(out->soundNames(), QStringList{"20"});
        QCOMPARE(window_->outerSize(), QSize(300, 200));
        QCOMPARE(errorsDuring, 0);
        QCOMPARE(clockWidthDuring, clockWidthBefore);
        QTRY_COMPARE(errors_, QStringList{"'x' is not a valid integer value"});
        QCOMPARE(clock()->width(), 275);
    }

    void altWSpeaks()
    {
        QVERIFY(activate(window_.get()));
        // Through the window, as the platform delivers keys, so shortcuts apply.
        QTest::keyClick(window_->windowHandle(), Qt::Key_W, Qt::AltModifier);
        // Spoken right away, not after a press animation.
        QCOMPARE(int(window_->voices().current()), 1);
    }

    void uncheckingCurrentVoiceMovesOn()
    {
        voiceBox(1)->setChecked(true);
        QVERIFY(voiceButton(1)->isEnabled());
        voiceButton(1)->click();
        QCOMPARE(int(window_->voices().current()), 2);
        QTest::mouseClick(voiceBox(1), Qt::LeftButton);
        QVERIFY(!voiceBox(1)->isChecked());
        QVERIFY(!voiceButton(1)->isEnabled());
        QCOMPARE(int(window_->voices().current()), 1);
        QCOMPARE(next()->text(), QStringLiteral("1"));
        // The first box never stays unchecked.
        QTest::mouseClick(voiceBox(0), Qt::LeftButton);
        QVERIFY(voiceBox(0)->isChecked());
    }

    void analogClickStates_data()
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

    void analogClickStates()
    {
        QFETCH(bool, checkedBefore);
        QFETCH(bool, fontEnabledBefore);
        QFETCH(bool, checkedAfter);
        QFETCH(bool, fontEnabledAfter);
        analogAction()->setChecked(checkedBefore);
        fontAction()->setEnabled(fontEnabledBefore);
        analogAction()->trigger();
        QCOMPARE(analogAction()->isChecked(), checkedAfter);
        QCOMPARE(fontAction()->isEnabled(), fontEnabledAfter);
        QCOMPARE(clock()->showMode(), checkedAfter ? ShowMode::Analog : ShowMode::Digital);
    }

    void automaticToggleStopsRotation()
    {
        QTest::keyClick(window_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!autoAction()->isChecked());
        speakButton()->click();
        QCOMPARE(int(window_->voices().current()), 3);
        QTest::keyClick(window_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(autoAction()->isChecked());
        speakButton()->click();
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
        window_->desktop().reloadQuietSettings();
        QCOMPARE(status()->currentMessage(), expected);
        QCOMPARE(window_->desktop().respectsDoNotDisturb(), respects);

        writeQuietRequest(path, {true, {}, {}});
        window_->desktop().reloadQuietSettings();
        QCOMPARE(status()->currentMessage(), QStringLiteral("    Every 15 min, next time at  22:00:00"));
    }

    void fontDialogDoesNothingOnAnalogFace()
    {
        QVERIFY(analogAction()->isChecked());
        const QFont before = clock()->font();
        fontAction()->trigger(); // would block in exec() if it opened
        QCOMPARE(clock()->font(), before);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
