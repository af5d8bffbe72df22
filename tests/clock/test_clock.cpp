/*
 * Checks the clock's arithmetic and its widget with Qt Test: hand angles, dial shape, time text,
 * fitted font size, tick timing and what gets repainted. Table-driven slots take their rows from
 * the _data slot of the same name through QFETCH. Widget tests that depend on the time replace the
 * wall clock with one moved by hand, so a second passes only when the test says so, and then
 * compare grabbed images, timer intervals or paint events. The expected font heights hold only for
 * the DejaVu fonts whose widths are measured before the first test.
 */
#include "clock/ClockMath.h"
#include "clock/ClockWidget.h"
#include "schedule/Schedule.h"

#include <QFontMetricsF>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace horavox;

namespace {

// Wall time that the test moves by hand.
struct FakeTime {
    // Exactly on a second, so a test can advance up to 999 ms and stay within it.
    QDateTime wall{QDate(2026, 6, 10), QTime(10, 14, 59)};
    void advance(qint64 ms) { wall = wall.addMSecs(ms); }
    void attach(ClockWidget& w)
    {
        // The widget keeps a callback that points to this object, so a FakeTime must outlive the
        // widget's use of it. The tests declare it before the widget, which makes it the last to
        // be destroyed.
        w.setWallClock([this] { return wall; });
    }
};

// Width of "88888888" at 1000 px, the one font metric the fitted heights
// below depend on.
double sampleWidth(QFont font)
{
    // The font is a copy, so the caller's pixel size stays as it was.
    font.setPixelSize(1000);
    return QFontMetricsF(font).horizontalAdvance(QStringLiteral("88888888"));
}

QFont dejaVuSans()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(40);
    return f;
}

// Counts the paint events a widget receives and remembers their regions.
class PaintSpy : public QObject {
public:
    // The filter sees each event before the widget does. Count and region add up until the test
    // resets them.
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    int count = 0;
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++count;
            region += static_cast<QPaintEvent*>(e)->region();
        }
        // False lets the event through; returning true would keep the widget from painting at all.
        return false;
    }
};

// Counts exact matches only: edge pixels that antialiasing blends with the background are left
// out, so a test can ask for some pixels or none but not for a precise area.
int countPixels(const QImage& img, QColor c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

} // namespace

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void handAngles_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        QTest::addColumn<double>("second");
        QTest::newRow("three") << QTime(3, 0) << 90.0 << 0.0 << 0.0;
        QTest::newRow("half past six") << QTime(6, 30) << 195.0 << 180.0 << 0.0;
        QTest::newRow("noon, half a minute") << QTime(12, 0, 30) << 0.25 << 3.0 << 180.0;
        // The hour hand moves with minutes and seconds: 9 * 30 + 45 * 0.5 + 15 / 120 = 292.625.
        // The minute hand moves with the seconds: 45 * 6 + 15 * 0.1 = 271.5.
        QTest::newRow("evening") << QTime(21, 45, 15) << 292.625 << 271.5 << 90.0;
    }
    void handAngles()
    {
        QFETCH(QTime, time);
        QFETCH(double, hour);
        QFETCH(double, minute);
        QFETCH(double, second);
        const clockmath::HandAngles a = clockmath::handAngles(time);
        QCOMPARE(a.hour, hour);
        QCOMPARE(a.minute, minute);
        QCOMPARE(a.second, second);
    }

    void dialGeometry_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("dpiX");
        QTest::addColumn<double>("dpiY");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("ry");
        // The dial must look round on the screen, so the radii are equal in inches, not in pixels.
        // With square pixels both are half the shorter side.
        QTest::newRow("wide, square pixels") << QSizeF(200, 100) << 96.0 << 96.0 << QPointF(100, 50) << 50.0 << 50.0;
        QTest::newRow("tall, square pixels") << QSizeF(80, 300) << 96.0 << 96.0 << QPointF(40, 150) << 40.0 << 40.0;
        // Twice as many pixels per inch vertically: twice as many pixels tall.
        QTest::newRow("tall pixels") << QSizeF(200, 100) << 96.0 << 192.0 << QPointF(100, 50) << 25.0 << 50.0;
        // Half the width is 100 / 192 inch and half the height 50 / 96 inch, the same length, so
        // the dial fills the control both ways.
        QTest::newRow("wide pixels") << QSizeF(200, 100) << 192.0 << 96.0 << QPointF(100, 50) << 100.0 << 50.0;
    }
    void dialGeometry()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, dpiX);
        QFETCH(double, dpiY);
        QFETCH(QPointF, centre);
        QFETCH(double, rx);
        QFETCH(double, ry);
        const clockmath::Dial d = clockmath::dialGeometry(size, dpiX, dpiY);
        QCOMPARE(d.centre, centre);
        QCOMPARE(d.rx, rx);
        QCOMPARE(d.ry, ry);
        // Angles run clockwise from twelve o'clock: 90 degrees lies to the right by rx, 0 degrees
        // straight up. The last argument scales the radius, so 0.5 ends halfway to the rim.
        QCOMPARE(clockmath::pointOnDial(d, 90, 1.0), centre + QPointF(rx, 0));
        QCOMPARE(clockmath::pointOnDial(d, 0, 0.5), centre - QPointF(0, ry / 2));
    }

    void timeSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("German") << "de_DE" << QChar(u':');
        QTest::newRow("Finnish") << "fi_FI" << QChar(u'.');
        QTest::newRow("US") << "en_US" << QChar(u':');
        // The locale's time format begins with the AM/PM text, so the separator cannot be taken
        // from whatever comes first or follows that text.
        QTest::newRow("Korean, AM/PM first") << "ko_KR" << QChar(u':');
    }
    void timeSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(QChar, separator);
        QCOMPARE(clockmath::timeSeparator(QLocale(locale)), separator);
    }

    void digitalText_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning") << QTime(10, 8, 37) << "de_DE"
                                 << "10:08:37";
        QTest::newRow("leading zeros") << QTime(9, 5, 3) << "hr_HR"
                                       << "09:05:03";
        QTest::newRow("dots") << QTime(9, 5, 3) << "fi_FI"
                              << "09.05.03";
        // The locale supplies the separator only. Hours stay in 24-hour form with two digits,
        // without AM or PM.
        QTest::newRow("24-hour in a 12-hour locale") << QTime(23, 59, 59) << "en_US"
                                                     << "23:59:59";
        QTest::newRow("midnight") << QTime(0, 0, 0) << "en_US"
                                  << "00:00:00";
    }
    void digitalText()
    {
        QFETCH(QTime, time);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(clockmath::digitalText(time, QLocale(locale)), text);
    }

    // The fitted heights below were worked out by hand from these widths
    // (DejaVu from fonts-dejavu-core); another font file would need new ones.
    void initTestCase()
    {
        // Qt Test runs this slot first and skips the tests if it fails, so a different font file
        // shows up here as a wrong width and not later as puzzling heights.
        QCOMPARE(sampleWidth(dejaVuSans()), 5089.75);
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setBold(true);
        serif.setItalic(true);
        QCOMPARE(sampleWidth(serif), 5566.375);
    }

    // DejaVu Sans in a 250 x 100 control fits at 43 px:
    // min(round(0.8 * 96) = 77, round(220000 / 5089.75) = round(43.22) = 43).
    void autoSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("height");
        // min(round(0.8 (h - 4)), round(1000 (w - 30) / 5089.75)), at least 1.
        QTest::newRow("smallest window") << QSize(195, 75) << 32; // min(57, 32.42 -> 32)
        QTest::newRow("design window") << QSize(375, 225) << 68;  // min(177, 67.78 -> 68)
        QTest::newRow("wide and low") << QSize(1000, 60) << 45;   // min(44.8 -> 45, 191)
        QTest::newRow("narrow and tall") << QSize(90, 300) << 12; // min(237, 11.79 -> 12)
        QTest::newRow("width 31") << QSize(31, 100) << 1;         // min(77, 0.20 -> 0), raised to 1
        QTest::newRow("height 5") << QSize(300, 5) << 1;          // min(0.8 -> 1, 53)
        // Too small to fit anything: the height stays as it was.
        QTest::newRow("width 30") << QSize(30, 100) << 43;
        // A width of 30 or a height of 4 leaves nothing after the margins of 30 and 4 pixels. One
        // pixel more, as in the two rows before these, already refits the font, to height 1.
        QTest::newRow("height 4") << QSize(300, 4) << 43;
    }
    void autoSize()
    {
        QFETCH(QSize, size);
        QFETCH(int, height);
        ClockWidget w;
        w.setFont(dejaVuSans());
        w.resize(250, 100);
        // A visible widget gets its resize event inside resize(), so the font height can be read
        // straight after each call. A hidden one would get the event only when shown.
        w.show();
        // The starting height differs from those of the rows that refit, so 43 in the last two
        // rows means that the height was kept.
        QCOMPARE(w.font().pixelSize(), 43);
        w.resize(size);
        QCOMPARE(w.font().pixelSize(), height);
    }

    void fontChangeRefitsAndKeepsTheRest()
    {
        ClockWidget w;
        w.resize(300, 120);
        w.show();
        w.setFontColor(Qt::darkGreen);
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setPointSize(12);
        f.setBold(true);
        f.setItalic(true);
        // Family, weight and slant are taken over, but the 12 points are not: the height is fitted
        // again to the control. The colour was set before, to show that a new font does not reset
        // it.
        w.setFont(f);
        QCOMPARE(w.font().family(), f.family());
        QVERIFY(w.font().bold());
        QVERIFY(w.font().italic());
        // min(round(0.8 * 116) = 93, round(270000 / 5566.375) = round(48.51) = 49)
        QCOMPARE(w.font().pixelSize(), 49);
        QCOMPARE(w.fontColor(), QColor(Qt::darkGreen));
    }

    void designDefaults()
    {
        ClockWidget w;
        QCOMPARE(w.dotsColor(), QColor(Qt::yellow));
        QCOMPARE(w.showMode(), ShowMode::Digital);
        // With no font colour set, the text follows the palette.
        QCOMPARE(w.effectiveFontColor(), w.palette().color(QPalette::WindowText));
    }

    // The next tick lands just after the next half-second of the wall clock.
    void tickAlignment_data()
    {
        QTest::addColumn<int>("msec");
        QTest::addColumn<int>("interval");
        // The interval is 500 - msec % 500 + 5: the time left to the next half-second and 5 ms
        // beyond it. For 499 that gives 1 + 5 = 6, for 995 it gives 5 + 5 = 10.
        QTest::newRow("on the second") << 0 << 505;
        QTest::newRow("200 ms in") << 200 << 305;
        QTest::newRow("just before the half") << 499 << 6;
        QTest::newRow("on the half") << 500 << 505;
        QTest::newRow("late in the second") << 995 << 10;
    }
    void tickAlignment()
    {
        QFETCH(int, msec);
        QFETCH(int, interval);
        FakeTime time;
        time.wall.setTime(QTime(10, 0, 0, msec));
        ClockWidget w;
        time.attach(w);
        auto* timer = w.findChild<QTimer*>();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        // A single shot has to be started again by each tick, which works out its interval from
        // the wall clock, so delays do not add up.
        QVERIFY(timer->isSingleShot());
        // A coarse timer may be off by about 5 percent, some 25 ms here, and could fire before the
        // half-second that the 5 ms are meant to clear.
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        // Compared before and after tick(): both setting the clock and a tick must align the timer
        // to the wall time.
        QCOMPARE(timer->interval(), interval);
        w.tick();
        QCOMPARE(timer->interval(), interval);
    }

    // Every tick reaches the speaking schedule, also one within the second
    // already painted.
    void everyTickIsPassedOn()
    {
        FakeTime time;
        ClockWidget w;
        time.attach(w);
        QSignalSpy ticks(&w, &ClockWidget::ticked);
        w.tick();
        // Still 10:14:59, so the face has nothing new to show, yet the signal must be sent again.
        time.advance(450);
        w.tick();
        QCOMPARE(ticks.count(), 2);
    }

    void facesFollowTheTimeAndTheMode()
    {
        FakeTime time;
        time.wall.setTime(QTime(10, 15, 30));
        ClockWidget w;
        time.attach(w);
        w.resize(300, 150);
        w.show();
        const QImage digital = w.grab().toImage();
        time.advance(1000);
        // No tick() came in between: painting itself asks the wall clock for the time.
        QVERIFY(w.grab().toImage() != digital);
        // Yellow is the default colour of the dots, which belong to the analog face only.
        QCOMPARE(countPixels(digital, Qt::yellow), 0);
        QVERIFY(countPixels(digital, w.effectiveFontColor()) > 0);

        w.setShowMode(ShowMode::Analog);
        const QImage analog = w.grab().toImage();
        QVERIFY(countPixels(analog, Qt::yellow) > 0);
        time.advance(1000);
        QVERIFY(w.grab().toImage() != analog);
    }

    // The dial is drawn once and kept; whatever it depends on draws it anew.
    void keptDialFollowsEveryChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("size") << "size";
        QTest::newRow("font colour") << "font colour";
        QTest::newRow("palette") << "palette";
    }
    void keptDialFollowsEveryChange()
    {
        QFETCH(QString, change);
        FakeTime time;
        time.wall.setTime(QTime(10, 15, 30));
        // Brings a widget to the base state or to the base state with one change. The time stands
        // still, so the hands are equal in all images and a difference can come only from the
        // change.
        const auto setUp = [&](ClockWidget& w, bool changed) {
            time.attach(w);
            w.setShowMode(ShowMode::Analog);
            w.resize(changed && change == QLatin1String("size") ? QSize(240, 120) : QSize(300, 150));
            if (changed && change == QLatin1String("font colour"))
                w.setFontColor(Qt::red);
            if (changed && change == QLatin1String("palette")) {
                QPalette dark = w.palette();
                dark.setColor(QPalette::Button, QColor(40, 40, 40));
                dark.setColor(QPalette::Light, QColor(90, 90, 90));
                dark.setColor(QPalette::Dark, QColor(10, 10, 10));
                w.setPalette(dark);
            }
        };
        ClockWidget used;
        setUp(used, false);
        used.show();
        // Grabbing paints the dial, so the widget already holds a kept one when the change
        // arrives.
        const QImage before = used.grab().toImage();
        setUp(used, true);
        ClockWidget fresh;
        setUp(fresh, true);
        fresh.show();
        const QImage expected = fresh.grab().toImage();
        // Without a visible difference the comparison below would pass even with the old dial
        // still in use.
        QVERIFY(expected != before);
        QCOMPARE(used.grab().toImage(), expected);
    }

    // A new second repaints the hands or the digits, not the whole control:
    // the interval slider lies over the face's left edge and would be painted
    // again every second.
    void newSecondRepaintsOnlyWhatChanges_data()
    {
        QTest::addColumn<ShowMode>("mode");
        QTest::newRow("analog") << ShowMode::Analog;
        QTest::newRow("digital") << ShowMode::Digital;
    }
    void newSecondRepaintsOnlyWhatChanges()
    {
        QFETCH(ShowMode, mode);
        FakeTime time;
        time.wall.setTime(QTime(10, 15, 30));
        QWidget window;
        window.resize(236, 100);
        auto* clock = new ClockWidget(&window);
        time.attach(*clock);
        clock->setShowMode(mode);
        clock->setGeometry(24, 0, 211, 80);
        // Created after the clock and therefore stacked above it. It covers x 0 to 40 and the
        // clock starts at 24, so they share 17 columns; repainting the clock there would repaint
        // this widget too.
        auto* overlapping = new QWidget(&window);
        overlapping->setGeometry(0, 0, 41, 80);
        PaintSpy clockPaints(clock);
        PaintSpy overlapPaints(overlapping);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first paint covers the whole control and must be over before the counters are
        // cleared, or it would count as a repaint.
        QTRY_VERIFY(clockPaints.count > 0);
        clockPaints.count = 0;
        clockPaints.region = {};
        overlapPaints.count = 0;
        for (int second = 0; second < 3; ++second) {
            time.advance(1000);
            clock->tick();
            // Waiting runs the event loop, where the clock's own timer may tick as well. The fake
            // time has not moved by then, so such a tick must not add a paint.
            QTRY_COMPARE(clockPaints.count, second + 1);
        }
        QCOMPARE(overlapPaints.count, 0);
        // The box around all three repaints together, in the clock's own coordinates.
        const QRect repainted = clockPaints.region.boundingRect();
        QVERIFY2(repainted.contains(clock->rect().center()), "the middle of the face changes");
        QVERIFY2(!repainted.contains(QPoint(0, 0)), "the corners stay");
        QVERIFY2(!repainted.contains(QPoint(clock->width() - 1, clock->height() - 1)), "the corners stay");
    }
};

// The test class is defined in this .cpp, so the output of moc has to be included after it;
// without that its slots would be missing.
QTEST_MAIN(TestClock)
#include "test_clock.moc"
