// The pictures drawn in code: the program's icon must look as the desktop's
// horavox.svg does (the window, the tray and the launcher show the same
// picture), and each picture lands where it belongs at any size and pixel
// ratio.
#include "widgets/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace horavox;

namespace {

QImage drawn(const QIcon& icon, int side, qreal dpr)
{
    QImage img(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    icon.paint(&p, QRect(0, 0, side, side));
    return img;
}

// The colour at a point given in the picture's 32 units.
QColor at(const QImage& img, QPointF units)
{
    const qreal perUnit = img.width() / 32.0;
    return img.pixelColor(QPoint(int(units.x() * perUnit), int(units.y() * perUnit)));
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void programIconMatchesTheDesktopIcon_data()
    {
        QTest::addColumn<int>("side");
        for (int side : {16, 22, 32, 48, 64, 128})
            QTest::addRow("%d px", side) << side;
    }

    void programIconMatchesTheDesktopIcon()
    {
        QFETCH(int, side);
        QSvgRenderer svg(QStringLiteral(HORAVOX_ICON_SVG));
        QVERIFY(svg.isValid());
        QImage expected(side, side, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            svg.render(&p);
        }
        const QImage actual = drawn(programIcon(), side, 1.0);
        // Both are antialiased by the same painter; a pixel may differ a
        // little at an edge, a moved or missing part differs by far more.
        int off = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                        std::abs(qBlue(a) - qBlue(e)), std::abs(qAlpha(a) - qAlpha(e))});
                off += d > 24 ? 1 : 0;
            }
        QVERIFY2(off <= side * side / 100, qPrintable(QStringLiteral("%1 pixels differ").arg(off)));
    }

    void partsWhereTheyBelong_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("dpr");
        QTest::newRow("16 px") << 16 << 1.0;
        QTest::newRow("32 px") << 32 << 1.0;
        QTest::newRow("32 px at 1.5") << 32 << 1.5;
        QTest::newRow("32 px at 2") << 32 << 2.0;
        QTest::newRow("33 px at 1.25") << 33 << 1.25;
        QTest::newRow("128 px") << 128 << 1.0;
    }

    void partsWhereTheyBelong()
    {
        QFETCH(int, side);
        QFETCH(double, dpr);
        const QImage speaker = drawn(speakerIcon(), side, dpr);
        QCOMPARE(speaker.size(), QSize(side, side) * dpr);
        QCOMPARE(at(speaker, {3, 8}), QColor(0x40, 0x40, 0x40));               // the box
        QCOMPARE(at(speaker, {9, 8}), QColor(0x40, 0x40, 0x40));               // the cone
        QCOMPARE(at(speaker, {6, 1}).alpha(), 0);                              // above the cone
        QCOMPARE(at(speaker, {20, 20}).alpha(), 0);                            // the rest of the square is free
        QVERIFY(at(speaker, {15.8, 8}).blue() > at(speaker, {15.8, 8}).red()); // the outer wave

        const QImage icon = drawn(programIcon(), side, dpr);
        QCOMPARE(at(icon, {1, 16}), QColor(0xd0, 0x10, 0x10));  // the frame
        QCOMPARE(at(icon, {29, 29}), QColor(Qt::white));        // the tile
        QCOMPARE(at(icon, {12, 12}), QColor(0xff, 0xf8, 0xd0)); // the face
        QCOMPARE(at(icon, {4, 24}), QColor(0x30, 0x30, 0x30));  // the speaker's box
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
