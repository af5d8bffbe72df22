// A sentence plays on a worker thread while the window waits for it: the
// window keeps painting, but no input is handled until the sentence has
// ended; a close asked for meanwhile stops the sentence and is carried out
// right after it.
//
// Input is fed as the platform feeds it, queued for the event loop
// (QWindowSystemInterface, asynchronous delivery); QTest's own input functions
// deliver on the spot and so would go round the wait.
#include "WindowTestSupport.h"
#include "app/MainWindow.h"
#include "base/Application.h"
#include "base/UiPlayback.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

using namespace horavox;

namespace {

// An output whose play() holds its thread until the test opens the gate,
// which then stays open. It counts the sounds begun and the most that were
// playing at one time.
class GatedOutput : public FakeOutput {
public:
    GatedOutput()
    {
        duringPlay = [this] { pass(); };
    }
    ~GatedOutput() override { open(); }

    void open()
    {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

    int started() const
    {
        const std::lock_guard lock(mutex_);
        return started_;
    }
    int mostAtOnce() const
    {
        const std::lock_guard lock(mutex_);
        return mostAtOnce_;
    }
    bool timedOut() const
    {
        const std::lock_guard lock(mutex_);
        return timedOut_;
    }
    // The gate stays as it is: the test sees the close wait for the sound.
    void stop() override
    {
        const std::lock_guard lock(mutex_);
        ++stops_;
    }
    int stops() const
    {
        const std::lock_guard lock(mutex_);
        return stops_;
    }

private:
    void pass()
    {
        std::unique_lock lock(mutex_);
        ++started_;
        ++playing_;
        mostAtOnce_ = std::max(mostAtOnce_, playing_);
        // A window that never lets the test open the gate fails the test
        // instead of hanging it.
        if (!opened_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; }))
            timedOut_ = true;
        --playing_;
    }

    mutable std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    bool timedOut_ = false;
    int started_ = 0;
    int stops_ = 0;
    int playing_ = 0;
    int mostAtOnce_ = 0;
};

// Counts, application-wide, the input events handled, the paint events of one
// widget and the close events of one window.
class EventCounter : public QObject {
public:
    EventCounter(const QWidget* painted, const QWidget* closed) : painted_(painted), closed_(closed)
    {
        qApp->installEventFilter(this);
    }
    ~EventCounter() override { qApp->removeEventFilter(this); }

    int inputs = 0;
    int paints = 0;
    int closes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut: ++inputs; break;
        case QEvent::Paint: paints += watched == painted_; break;
        case QEvent::Close: closes += watched == closed_; break;
        default: break;
        }
        return false;
    }

private:
    const QWidget* painted_;
    const QWidget* closed_;
};

// What to do inside the wait for a sentence's first sound: `feed` the window,
// and once `fed` says so look at it `during` the sentence.
struct DuringTheSentence {
    std::function<void()> feed;
    std::function<bool()> fed;
    std::function<void()> during;
};

} // namespace

class TestUiPlayback : public QObject, public FirstRunWindow {
    Q_OBJECT

    QTemporaryDir voices_;
    std::unique_ptr<GatedOutput> output_;

    QWindow* platformWindow() const { return window_->windowHandle(); }

    void queueClick(const QWidget* target)
    {
        const QPoint local = target->mapTo(window_.get(), target->rect().center());
        const QPoint global = window_->mapToGlobal(local);
        using Async = QWindowSystemInterface::AsynchronousDelivery;
        QWindowSystemInterface::handleMouseEvent<Async>(platformWindow(), local, global, Qt::LeftButton, Qt::LeftButton,
                                                        QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<Async>(platformWindow(), local, global, Qt::NoButton, Qt::LeftButton,
                                                        QEvent::MouseButtonRelease);
    }

    void queueKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        using Async = QWindowSystemInterface::AsynchronousDelivery;
        QWindowSystemInterface::handleKeyEvent<Async>(platformWindow(), QEvent::KeyPress, key, modifiers);
        QWindowSystemInterface::handleKeyEvent<Async>(platformWindow(), QEvent::KeyRelease, key, modifiers);
    }

    // Starts a sentence with the speak button and, inside the wait for its
    // first sound, feeds the window, asks for a paint, and once that paint and
    // `fed` have come runs `during` and lets the sentence go on. Returns
    // whether `during` ran.
    bool speakWith(EventCounter& counter, const DuringTheSentence& steps)
    {
        bool ran = false;
        int paintsBefore = -1;
        QTimer::singleShot(0, this, [&] {
            steps.feed();
            paintsBefore = counter.paints;
            clock()->update();
        });
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            // The first sound may begin on the player's thread after the
            // paint when the machine is busy; "during" means once it has.
            if (paintsBefore < 0 || counter.paints == paintsBefore || !steps.fed() || output_->started() < 1)
                return;
            poll.stop();
            steps.during();
            ran = true;
            output_->open();
        });
        poll.start();
        speakButton()->click();
        poll.stop();
        output_->open();
        return ran;
    }

private slots:
    void initTestCase()
    {
        // A closed window must not end the test run.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(QDir(voices_.path()).mkpath(QStringLiteral("v")));
        // 21:45:05 is said "20 1 sat 40 5 minuta".
        for (const char* name : {"20", "1", "sat", "40", "5", "minuta"}) {
            QFile f(voices_.filePath(QStringLiteral("v/%1.wav").arg(QLatin1String(name))));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void init()
    {
        output_ = std::make_unique<GatedOutput>();
        startWindow(*output_);
        // Short-cuts reach only the active window.
        QVERIFY(activate(window_.get()));
        for (int n = 1; n <= 3; ++n)
            window_->voices().setFolder(n, voices_.filePath(QStringLiteral("v")).toStdString());
    }

    void cleanup()
    {
        if (output_)
            output_->open();
        stopWindow();
        output_.reset();
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    }

    // Input that comes while a sentence plays waits, whole, for its end.
    void inputWaitsForTheSentence_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("soundsAfter"); // sounds begun once the input has been handled
        QTest::addColumn<bool>("automaticAfter");
        QTest::addColumn<bool>("box2After");
        QTest::newRow("second click on Dugme") << "Dugme" << 12 << true << false;
        QTest::newRow("Alt+W") << "Alt+W" << 12 << true << false;
        QTest::newRow("Ctrl+P") << "Ctrl+P" << 6 << false << false;
        QTest::newRow("click on cb2") << "cb2" << 6 << true << true;
    }

    void inputWaitsForTheSentence()
    {
        QFETCH(QString, input);
        QFETCH(int, soundsAfter);
        QFETCH(bool, automaticAfter);
        QFETCH(bool, box2After);
        QVERIFY(autoAction()->isChecked());
        QVERIFY(!voiceBox(1)->isChecked());

        EventCounter counter(clock(), window_.get());
        struct {
            bool speaking = false;
            int sounds = -1;
            int inputs = -1;
            bool automatic = false;
            bool box2 = true;
        } during;
        DuringTheSentence steps;
        steps.feed = [&] {
            if (input == "Dugme")
                queueClick(speakButton());
            else if (input == "cb2")
                queueClick(voiceBox(1));
            else if (input == "Alt+W")
                queueKey(Qt::Key_W, Qt::AltModifier);
            else
                queueKey(Qt::Key_P, Qt::ControlModifier);
        };
        steps.fed = [] { return true; };
        steps.during = [&] {
            during.speaking = window_->speaking();
            during.sounds = output_->started();
            during.inputs = counter.inputs;
            during.automatic = autoAction()->isChecked();
            during.box2 = voiceBox(1)->isChecked();
        };
        const bool ran = speakWith(counter, steps);
        QVERIFY(!output_->timedOut());
        QVERIFY(ran);
        // The window painted while it waited (speakWith waits for a paint) but
        // handled nothing of the input, and no second sentence began.
        QVERIFY(during.speaking);
        QCOMPARE(during.sounds, 1);
        QCOMPARE(during.inputs, 0);
        QVERIFY(during.automatic);
        QVERIFY(!during.box2);
        QCOMPARE(output_->started(), 6);
        QVERIFY(!window_->speaking());

        // The held input comes through now, in full.
        QWindowSystemInterface::flushWindowSystemEvents();
        QTRY_VERIFY(counter.inputs > 0);
        QTRY_COMPARE(output_->started(), soundsAfter);
        QCOMPARE(output_->mostAtOnce(), 1);
        QTRY_COMPARE(autoAction()->isChecked(), automaticAfter);
        QTRY_COMPARE(voiceBox(1)->isChecked(), box2After);
        QVERIFY(!output_->timedOut());
    }

    // A close asked for during a sentence, by the window manager too, stops
    // it at once and is carried out, settings saved and all, once the sound
    // playing has ended.
    void closeStopsTheSentence_data()
    {
        QTest::addColumn<bool>("byWindowManager"); // else by the program, close()
        QTest::newRow("window manager") << true;
        QTest::newRow("close()") << false;
    }

    void closeStopsTheSentence()
    {
        QFETCH(bool, byWindowManager);
        const QString settingsFile = config_->filePath(QStringLiteral("rivadado.ini"));
        QVERIFY(!QFile::exists(settingsFile));

        EventCounter counter(clock(), window_.get());
        bool visible = false;
        bool saved = true;
        int stops = 0;
        DuringTheSentence steps;
        steps.feed = [&] {
            if (byWindowManager)
                QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    platformWindow());
            else
                window_->close();
        };
        // Unlike a click, the window manager's close request is not held.
        steps.fed = [&] { return counter.closes > 0; };
        steps.during = [&] {
            visible = window_->isVisible();
            saved = QFile::exists(settingsFile);
            stops = output_->stops();
        };
        const bool ran = speakWith(counter, steps);
        QVERIFY(!output_->timedOut());
        QVERIFY(ran);
        QVERIFY(visible);
        QVERIFY(!saved);
        QVERIFY(stops > 0);

        QTRY_VERIFY(!window_->isVisible());
        QVERIFY(QFile::exists(settingsFile));
    }

    // Directly: the wait reports the inner output's result and is busy only
    // while the sound plays.
    void playPassesTheResultOn_data()
    {
        QTest::addColumn<bool>("result");
        QTest::newRow("played") << true;
        QTest::newRow("silent") << false;
    }

    void playPassesTheResultOn()
    {
        QFETCH(bool, result);
        GatedOutput inner;
        if (!result)
            inner.refused.insert("x.wav");
        UiPlayback playback(inner);
        bool busyDuring = false;
        QTimer::singleShot(0, this, [&] {
            busyDuring = playback.busy();
            inner.open();
        });
        QVERIFY(!playback.busy());
        QCOMPARE(playback.play("x.wav"), result);
        QVERIFY(busyDuring);
        QVERIFY(!playback.busy());
        QCOMPARE(inner.started(), 1);
        QVERIFY(!inner.timedOut());
    }
};

QTEST_MAIN(TestUiPlayback)
#include "test_ui_playback.moc"
