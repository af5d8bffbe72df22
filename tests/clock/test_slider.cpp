/*
 * Checks the four-position interval slider and the shadowed labels beside it with Qt Test. Values
 * go in through setValue(), keys or the mouse, and a signal spy records which changes are
 * reported: an assignment or a click reports the final position once, a drag each position it
 * passes. Mouse positions come from the slider's own thumbCentre(), so they follow its layout.
 * Drawing is checked on grabbed images.
 */
#include "clock/IntervalSlider.h"
#include "widgets/ShadowLabel.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace horavox;

namespace {

// Collects the first argument of each recorded signal, in order, without emptying the spy; later
// calls on the same spy return the earlier values too.
QList<int> emitted(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toInt();
    return values;
}

// Smallest rectangle around the pixels of exactly this colour. It starts out null, which a union
// ignores, and stays empty when the colour is absent.
QRect inkBox(const QImage& img, QColor c)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestSlider : public QObject {
    Q_OBJECT

private slots:
    void setValue_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("assigned");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("changes");
        QTest::newRow("up one") << 0 << 1 << 1 << QList<int>{1};
        QTest::newRow("same position") << 1 << 1 << 1 << QList<int>{};
        QTest::newRow("jump to top") << 0 << 3 << 3 << QList<int>{3};
        // Values are clamped to 0..3 before they are compared with the current one: 7 becomes 3
        // and is reported as 3, while 4 assigned at 3 changes nothing and is not reported.
        QTest::newRow("above the top") << 1 << 7 << 3 << QList<int>{3};
        QTest::newRow("above the top, already there") << 3 << 4 << 3 << QList<int>{};
        QTest::newRow("below the bottom") << 2 << -5 << 0 << QList<int>{0};
        QTest::newRow("below the bottom, already there") << 0 << -1 << 0 << QList<int>{};
    }
    void setValue()
    {
        QFETCH(int, start);
        QFETCH(int, assigned);
        QFETCH(int, value);
        QFETCH(QList<int>, changes);
        IntervalSlider s;
        // Set before the spy exists, so that the starting value is not among the recorded changes.
        s.setValue(start);
        QSignalSpy spy(&s, &IntervalSlider::valueChanged);
        s.setValue(assigned);
        QCOMPARE(s.value(), value);
        QCOMPARE(emitted(spy), changes);
        QCOMPARE(s.property("value").toInt(), value);
    }

    void keyboard_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("changes");
        QTest::newRow("up") << 0 << int(Qt::Key_Up) << QList<int>{1};
        QTest::newRow("up at the top") << 3 << int(Qt::Key_Up) << QList<int>{};
        QTest::newRow("down") << 2 << int(Qt::Key_Down) << QList<int>{1};
        QTest::newRow("down at the bottom") << 0 << int(Qt::Key_Down) << QList<int>{};
        // The page keys move by one position, like the arrows; Home and End go to 0 and 3.
        QTest::newRow("page up") << 1 << int(Qt::Key_PageUp) << QList<int>{2};
        QTest::newRow("page down") << 2 << int(Qt::Key_PageDown) << QList<int>{1};
        QTest::newRow("home") << 2 << int(Qt::Key_Home) << QList<int>{0};
        QTest::newRow("end") << 1 << int(Qt::Key_End) << QList<int>{3};
    }
    void keyboard()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(QList<int>, changes);
        IntervalSlider s;
        s.setValue(start);
        QSignalSpy spy(&s, &IntervalSlider::valueChanged);
        QTest::keyClick(&s, Qt::Key(key));
        QCOMPARE(emitted(spy), changes);
    }

    void dragReportsEveryPositionPassed()
    {
        IntervalSlider s;
        s.resize(41, 255);
        s.show();
        QSignalSpy spy(&s, &IntervalSlider::valueChanged);
        QTest::mousePress(&s, Qt::LeftButton, {}, s.thumbCentre(0));
        QTest::mouseMove(&s, s.thumbCentre(3));
        // One mouse move from 0 to 3 reports the positions between as well. The press reported
        // nothing, since the thumb was already there.
        QCOMPARE(emitted(spy), (QList<int>{1, 2, 3}));
        // Three pixels off the centre still belong to position 1, and the release at the same
        // point adds no further change.
        QTest::mouseMove(&s, s.thumbCentre(1) + QPoint(0, 3));
        QTest::mouseRelease(&s, Qt::LeftButton, {}, s.thumbCentre(1) + QPoint(0, 3));
        QCOMPARE(emitted(spy), (QList<int>{1, 2, 3, 2, 1}));
        QCOMPARE(s.value(), 1);
    }

    void clickOnTheTrackJumpsOnce()
    {
        IntervalSlider s;
        s.resize(41, 255);
        s.show();
        QSignalSpy spy(&s, &IntervalSlider::valueChanged);
        // Pressed away from the thumb, which is at 0: the value goes straight to 3 without
        // reporting 1 and 2, unlike a drag.
        QTest::mouseClick(&s, Qt::LeftButton, {}, s.thumbCentre(3) + QPoint(0, 4));
        QCOMPARE(emitted(spy), QList<int>{3});
    }

    void positionsRunBottomToTop()
    {
        IntervalSlider s;
        s.resize(41, 105);
        // Widget y grows downwards, so the highest position has the smallest y. Both ends keep the
        // edge and half a thumb free.
        QCOMPARE(s.thumbCentre(3).y(), IntervalSlider::EdgeSize + IntervalSlider::ThumbSize / 2);
        QCOMPARE(s.thumbCentre(0).y(), 105 - IntervalSlider::EdgeSize - IntervalSlider::ThumbSize / 2);
        QVERIFY(s.thumbCentre(2).y() < s.thumbCentre(1).y());
        QVERIFY(s.focusPolicy() & Qt::TabFocus);
    }

    // The thumb is drawn where the value says.
    void thumbFollowsTheValue()
    {
        IntervalSlider s;
        s.resize(41, 255);
        // A square of 16 pixels centred vertically on the thumb's place, 8 above and 8 below.
        const QRect top(IntervalSlider::EdgeSize, s.thumbCentre(3).y() - 8, 16, 16);
        const QRect bottom(IntervalSlider::EdgeSize, s.thumbCentre(0).y() - 8, 16, 16);
        const QImage atBottom = s.grab().toImage();
        s.setValue(3);
        const QImage atTop = s.grab().toImage();
        // Both places must change: the thumb appears at the top and is gone from the bottom.
        QVERIFY(atBottom.copy(top) != atTop.copy(top));
        QVERIFY(atBottom.copy(bottom) != atTop.copy(bottom));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("position");
        QTest::newRow("l60") << "l60"
                             << "60" << 3;
        QTest::newRow("l30") << "l30"
                             << "30" << 2;
        QTest::newRow("l15") << "l15"
                             << "15" << 1;
        QTest::newRow("l10") << "l10"
                             << "10" << 0;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, position);
        IntervalSlider s;
        // Found by object name, so the names are part of what the slider has to keep.
        auto* label = s.findChild<ShadowLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), &s);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->x(), 23);
        QCOMPARE(label->size(), QSize(14, 13));
        QCOMPARE(label->shadowSize(), 1);
        // Positions count from the bottom: label(3) is "60" and label(0) is "10".
        QCOMPARE(s.label(position), label);
    }

    // The shadow is the text's own shape, one pixel up and to the left.
    void shadowLiesUpLeftOfTheText()
    {
        ShadowLabel label(QStringLiteral("60"));
        QFont f = label.font();
        // Antialiasing would blend the edges into other colours, and the search for exact red and
        // black would miss them.
        f.setStyleStrategy(QFont::NoAntialias);
        f.setPixelSize(11);
        label.setFont(f);
        label.resize(14, 13);
        label.setShadowColor(Qt::red);
        QPalette pal = label.palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Window, Qt::white);
        label.setPalette(pal);
        // Fills the label with white, so that red and black can come only from the shadow and the
        // text.
        label.setAutoFillBackground(true);
        const QImage img = label.grab().toImage();
        const QRect text = inkBox(img, Qt::black);
        const QRect shadow = inkBox(img, Qt::red);
        QVERIFY(!text.isEmpty());
        QVERIFY(!shadow.isEmpty());
        // Only the top left corners are compared: the shadow's first row and column lie outside
        // the text, while its lower right part may be covered by it.
        QCOMPARE(shadow.topLeft(), text.topLeft() - QPoint(1, 1));
    }
};

QTEST_MAIN(TestSlider)
#include "test_slider.moc"
