// The main window as the settings file sees it: the clock font's properties
// and the stored check marks, each set through the window's SettingsHost and
// read back through it and through the controls themselves.
#include "WindowTestSupport.h"
#include "app/MainWindow.h"
#include "app/WindowSettings.h"
#include "base/Application.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace horavox;

namespace {

// As 32 bits this is 0x80000005: the top bit, -2147483648, plus 5. It is negative, so it can't
// collide with an RGB number, which ends at 16777215.
constexpr int32_t kWindowBackgroundColor = -2147483643; // system colour 5

} // namespace

// Each test gets a fresh window and a fresh host. Values go in through the host, directly or by
// way of a SettingsStore, and are compared both with what the host gives back and with what the
// controls show, so a host that merely remembered its numbers would not pass.
class TestWindowSettings : public QObject, public FirstRunWindow {
    Q_OBJECT

    std::unique_ptr<FakeOutput> output_;
    // Built on window_ and its controls, so it is made after the window and released before it.
    std::unique_ptr<WindowSettings> host_;

    // The state each stored check mark has in the controls themselves.
    bool shown(Toggle which) const
    {
        // Asks the widgets and actions, not host_, so that toggles() has a second source to
        // compare with.
        switch (which) {
        case Toggle::Voice1TakesPart: return voiceBox(0)->isChecked();
        case Toggle::Voice2TakesPart: return voiceBox(1)->isChecked();
        case Toggle::Voice3TakesPart: return voiceBox(2)->isChecked();
        case Toggle::Analog: return analogAction()->isChecked();
        case Toggle::Automatic: return autoAction()->isChecked();
        // The odd one out: this mark stands for the action being enabled, not for its being
        // checked.
        case Toggle::FontEnabled: return fontAction()->isEnabled();
        }
        // Reached only by a number that is none of the enumerators, which a cast from int could
        // give.
        return false;
    }

    // A clock too narrow for digits keeps the height it is given instead of
    // fitting its own, so a stored height shows as such.
    void narrowClockAt30Pixels()
    {
        // The width has to be small before the font arrives, otherwise the clock could replace the
        // 30 pixels by a height that fits. Only the width matters; the height is passed on
        // unchanged.
        clock()->resize(30, clock()->height());
        QFont f = clock()->font();
        f.setPixelSize(30);
        clock()->setFont(f);
        QCOMPARE(clock()->font().pixelSize(), 30);
    }

    // A settings file of that content; its path.
    QString settingsFile(const QByteArray& content) const
    {
        // The name is the same at each call, so a second call within a test replaces the first
        // file; Truncate drops what was there.
        const QString path = config_->filePath(QStringLiteral("restored.ini"));
        QFile file(path);
        // QVERIFY returns without a value and so can't be used in a function that returns a path.
        // A short write counts as a failure too, since a cut file would test something else.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The store exists only during the call. What it read stays behind in the window, where the
    // caller looks for it through host_.
    void restoreFrom(const QByteArray& content)
    {
        SettingsStore store(*host_, settingsFile(content));
        store.restoreSettings();
    }

private slots:
    // Windows come and go between tests, and closing the last one must not tell the application to
    // quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The order is fixed: the window is started with the output, and the host is built from the
    // window's controls.
    void init()
    {
        output_ = std::make_unique<FakeOutput>();
        startWindow(*output_);
        host_ = std::make_unique<WindowSettings>(*window_, StoredControls{clock(), slider(), &window_->voices(),
                                                                          analogAction(), autoAction(), fontAction()});
        // The screen main() sets up; the sizes below were worked out for it.
        QCOMPARE(host_->pixelsPerInch(), 120);
    }

    // Takes down in the reverse order of init(). The check for errors comes last for two reasons:
    // it also sees errors reported while the window stops, and a failing QVERIFY2 returns at once,
    // which would skip any release after it.
    void cleanup()
    {
        host_.reset();
        stopWindow();
        output_.reset();
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    }

    void fontColor_data()
    {
        QTest::addColumn<QList<int>>("colors"); // set in this order
        QTest::addColumn<int>("stored");        // what the window gives back
        QTest::addColumn<QColor>("own");        // the clock's own colour; invalid: the palette's
        // Colour numbers are red + 256 green + 65536 blue.
        QTest::newRow("red") << QList<int>{255} << 255 << QColor(255, 0, 0);
        // 128 * 65536 = 8388608, so the blue part alone is 128.
        QTest::newRow("navy") << QList<int>{8388608} << 8388608 << QColor(0, 0, 128);
        // QColor(0, 0, 0) is a valid colour, unlike the QColor() of the system colour rows, so 0
        // must not be taken for "no colour set".
        QTest::newRow("black is a colour") << QList<int>{0} << 0 << QColor(0, 0, 0);
        QTest::newRow("white") << QList<int>{16777215} << 16777215 << QColor(255, 255, 255);
        // 0x123456 is 1193046. The lowest byte is red, so red is 0x56 and blue 0x12, the reverse
        // of the usual RRGGBB reading.
        QTest::newRow("0x123456") << QList<int>{1193046} << 1193046 << QColor(0x56, 0x34, 0x12);
        QTest::newRow("window text") << QList<int>{kWindowTextColor} << kWindowTextColor << QColor();
        // The number itself has to survive for the file, although the clock gets no colour of its
        // own from it.
        QTest::newRow("window background kept")
            << QList<int>{kWindowBackgroundColor} << kWindowBackgroundColor << QColor();
        // The rows with two colours show that the later one replaces the earlier completely, in
        // the stored number as well as on the clock.
        QTest::newRow("colour after a system colour")
            << QList<int>{kWindowBackgroundColor, 255} << 255 << QColor(255, 0, 0);
        QTest::newRow("window text after a colour")
            << QList<int>{65280, kWindowTextColor} << kWindowTextColor << QColor();
        QTest::newRow("system colour after a colour")
            << QList<int>{65280, kWindowBackgroundColor} << kWindowBackgroundColor << QColor();
    }

    void fontColor()
    {
        QFETCH(QList<int>, colors);
        QFETCH(int, stored);
        QFETCH(QColor, own);
        for (int color : colors)
            host_->setFontColor(color);
        QCOMPARE(host_->clockFont().color, stored);
        QCOMPARE(clock()->fontColor(), own);
        // The effective colour is compared only where it is known: the palette's for window text,
        // the clock's own for an RGB number. The window background row takes neither branch.
        if (stored == kWindowTextColor)
            QCOMPARE(clock()->effectiveFontColor(), clock()->palette().color(QPalette::WindowText));
        else if (own.isValid())
            QCOMPARE(clock()->effectiveFontColor(), own);
    }

    // The screen has 120 pixels per inch: points * 120 / 72 pixels, and back.
    void fontHeightAndSize_data()
    {
        QTest::addColumn<QVariant>("height"); // invalid: not set
        QTest::addColumn<QVariant>("size");   // invalid: not set; set after the height, as the store does
        QTest::addColumn<int>("pixels");
        // Heights come back negative whatever their sign was on the way in: 33 is read back as
        // -33.
        QTest::addColumn<int>("storedHeight");
        QTest::addColumn<int>("storedSize");
        const QVariant none;
        // 30 * 72 / 120 = 18 points. Without a setter call the host reports what the clock's font
        // already has.
        QTest::newRow("nothing set") << none << none << 30 << -30 << 18;         // 30 * 0.6
        QTest::newRow("height -40") << QVariant(-40) << none << 40 << -40 << 24; // 40 * 0.6
        // 33 * 0.6 = 19.8, rounded to 20; cutting off would give 19.
        QTest::newRow("height 33") << QVariant(33) << none << 33 << -33 << 20;   // 19.8
        QTest::newRow("height 0 sets nothing") << QVariant(0) << none << 30 << -30 << 18;
        // On a screen of 96 pixels per inch this would be 16 pixels, so the row also shows which
        // resolution was used.
        QTest::newRow("size 12") << none << QVariant(12) << 20 << -20 << 12; // 12 * 5 / 3
        // Rounding to whole pixels must not move the size: 10 points become 17 pixels, and 17
        // pixels come back as 10 points.
        QTest::newRow("size 10") << none << QVariant(10) << 17 << -17 << 10; // 16.67; 10.2
        QTest::newRow("size 11") << none << QVariant(11) << 18 << -18 << 11; // 18.33; 10.8
        QTest::newRow("size 9") << none << QVariant(9) << 15 << -15 << 9;
        // Zero is ignored, so the font keeps its 30 pixels and the size read back is 18, not 0.
        QTest::newRow("size 0 sets nothing") << none << QVariant(0) << 30 << -30 << 18;
        // The height gives 40 pixels first, then 12 points replace them by 20.
        QTest::newRow("height and size: size wins") << QVariant(-40) << QVariant(12) << 20 << -20 << 12;
    }

    void fontHeightAndSize()
    {
        QFETCH(QVariant, height);
        QFETCH(QVariant, size);
        QFETCH(int, pixels);
        QFETCH(int, storedHeight);
        QFETCH(int, storedSize);
        narrowClockAt30Pixels();
        // An invalid QVariant means the setter is not called at all, which is a different case
        // from calling it with 0.
        if (height.isValid())
            host_->setFontHeight(height.toInt());
        if (size.isValid())
            host_->setFontSize(size.toInt());
        QCOMPARE(clock()->font().pixelSize(), pixels);
        const ClockFont stored = host_->clockFont();
        QCOMPARE(stored.height, storedHeight);
        QCOMPARE(stored.size, storedSize);
    }

    // The same through the settings store reading a file: the size comes
    // after the height and wins; a key that is missing keeps what there is.
    void fontHeightAndSizeFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("pixels");
        QTest::newRow("height and size") << QByteArray("Sat_FontHeight=-40\r\nSat_FontSize=12\r\n") << 20;
        // The lines are swapped, yet the result is 20 pixels again and not 40: the order in which
        // the store applies the keys counts, not their order in the file.
        QTest::newRow("size and height") << QByteArray("Sat_FontSize=12\r\nSat_FontHeight=-40\r\n") << 20;
        QTest::newRow("height only") << QByteArray("Sat_FontHeight=-40\r\n") << 40;
        QTest::newRow("size only") << QByteArray("Sat_FontSize=12\r\n") << 20;
    }

    void fontHeightAndSizeFromTheFile()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, pixels);
        narrowClockAt30Pixels();
        const QString path = config_->filePath(QStringLiteral("font.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The store finds its keys in this section, and the lines end as the rows do, in CR LF.
        file.write("[Riva, dado]\r\n" + lines);
        file.close();
        SettingsStore store(*host_, path);
        store.restoreSettings();
        QCOMPARE(clock()->font().pixelSize(), pixels);
        QCOMPARE(host_->clockFont().height, -pixels);
    }

    // Numbers far beyond what a screen can show are bounded before any
    // arithmetic on them: at most 10,000 pixels, 6,000 points at 120 pixels
    // per inch. Ordinary numbers stay exactly as they are.
    void fontNumbersOutOfRange_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("storedSize");
        // The bound is the same seen from both sides: 10,000 * 72 / 120 = 6,000 points.
        QTest::newRow("size 30000000") << QByteArray("Sat_FontSize=30000000\r\n") << 10000 << 6000;
        // One more than a signed 32-bit number can hold. It counts as a missing key, so the 30
        // pixels and 18 points from before stay, where a value that fits would be bounded.
        QTest::newRow("size 2147483648 is no number") << QByteArray("Sat_FontSize=2147483648\r\n") << 30 << 18;
        // This one fits into 32 bits but its positive counterpart does not, so it has to be
        // bounded before its sign is dropped.
        QTest::newRow("size -2147483648") << QByteArray("Sat_FontSize=-2147483648\r\n") << 10000 << 6000;
        QTest::newRow("size 2147483647") << QByteArray("Sat_FontSize=2147483647\r\n") << 10000 << 6000;
        QTest::newRow("height -2147483648") << QByteArray("Sat_FontHeight=-2147483648\r\n") << 10000 << 6000;
        QTest::newRow("height 2147483647") << QByteArray("Sat_FontHeight=2147483647\r\n") << 10000 << 6000;
        QTest::newRow("size 6000, the largest") << QByteArray("Sat_FontSize=6000\r\n") << 10000 << 6000;
        // Below the bound, so nothing is cut: 9000 * 0.6 = 5400.
        QTest::newRow("height -9000") << QByteArray("Sat_FontHeight=-9000\r\n") << 9000 << 5400;
        QTest::newRow("size 72") << QByteArray("Sat_FontSize=72\r\n") << 120 << 72;
        // The sign of a size is dropped: -12 gives the same 20 pixels as 12.
        QTest::newRow("size -12") << QByteArray("Sat_FontSize=-12\r\n") << 20 << 12;
    }

    void fontNumbersOutOfRange()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, pixels);
        QFETCH(int, storedSize);
        narrowClockAt30Pixels();
        // Goes through the file instead of the setters, because reading the number is part of what
        // is tested.
        restoreFrom("[Riva, dado]\r\n" + lines);
        QCOMPARE(clock()->font().pixelSize(), pixels);
        QCOMPARE(host_->clockFont().height, -pixels);
        QCOMPARE(host_->clockFont().size, storedSize);
    }

    // Window edges as far as X11 reaches: 32,767 pixels either way.
    void placementOutOfRange_data()
    {
        QTest::addColumn<QByteArray>("normPos");
        QTest::addColumn<QByteArray>("minMaxPos");
        QTest::addColumn<QList<int>>("edges"); // left, top, right, bottom
        QTest::addColumn<QPoint>("minPosition");
        // The extremes of 32 bits in both directions; each edge and both coordinates of the
        // minimized position are bounded separately.
        QTest::newRow("widest") << QByteArray("-2147483648,-2147483648,2147483647,2147483647")
                                << QByteArray("-2147483648,2147483647,0,0") << QList<int>{-32767, -32767, 32767, 32767}
                                << QPoint(-32767, 32767);
        // Only the first two numbers of MinMaxPos are looked at here, as the minimized position.
        QTest::newRow("ordinary") << QByteArray("10,20,310,220") << QByteArray("5,6,-4,-4")
                                  << QList<int>{10, 20, 310, 220} << QPoint(5, 6);
    }

    void placementOutOfRange()
    {
        QFETCH(QByteArray, normPos);
        QFETCH(QByteArray, minMaxPos);
        QFETCH(QList<int>, edges);
        QFETCH(QPoint, minPosition);
        // Flags=1 is needed for the position to count. With bit 0 clear it would be read back as
        // (-1, -1), as placementFlags() shows.
        restoreFrom("[Riva, dado]\r\nFlags=1\r\nNormPos=" + normPos + "\r\nMinMaxPos=" + minMaxPos + "\r\n");
        const WindowPlacement p = host_->placement();
        QCOMPARE((QList<int>{p.normalRect.left, p.normalRect.top, p.normalRect.right, p.normalRect.bottom}), edges);
        QCOMPARE(p.minPosition, minPosition);
    }

    // The font name is bytes, as the folder names are: a name that is not
    // UTF-8 goes back to the file as it came.
    void fontNameBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        // 0xE8 opens a sequence of three bytes in UTF-8, but a plain k follows, so decoding would
        // lose the byte.
        QTest::newRow("Latin-1") << QByteArray("Mu\xE8ki Sans");
        // 0xC5 announces a second byte and the name ends there.
        QTest::newRow("cut sequence") << QByteArray("Sans \xC5");
        QTest::newRow("UTF-8") << QByteArray("Mu\xC5\xA1ki Sans");
        QTest::newRow("ASCII") << QByteArray("Comic Sans MS");
    }

    void fontNameBytes()
    {
        QFETCH(QByteArray, name);
        const QString path = settingsFile("[Riva, dado]\r\nSat_FontName=" + name + "\r\n");
        SettingsStore store(*host_, path);
        // The same store reads and then writes the same file, so the name makes the whole way into
        // the window and back.
        store.restoreSettings();
        store.saveSettings(false);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Compared as raw bytes, since decoding would hide a changed byte. The line ends on both
        // sides make sure that the whole value matches and not just its beginning.
        QVERIFY2(saved.readAll().contains("\r\nSat_FontName=" + name + "\r\n"), name.constData());
    }

    // Flags bit 1 (restore to maximized) only while it is true of the window;
    // bit 0 (a minimized position is set) only with such a position.
    void placementFlags_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("state"); // Qt::WindowStates set after the restore; -1: none
        QTest::addColumn<int>("flags");
        QTest::addColumn<QPoint>("minPosition");
        // -1 can stand for "leave the window alone" because Qt::WindowNoState is 0 and a real
        // state to set.
        const int none = -1, normal = Qt::WindowNoState, minimized = Qt::WindowMinimized,
                  maximized = Qt::WindowMaximized, minimizedFromMaximized = Qt::WindowMinimized | Qt::WindowMaximized;
        // The host reports (-1, -1) when there is no minimized position.
        const QPoint unset(-1, -1);
        const QByteArray rect = "NormPos=10,20,310,220\r\nShowCmd=1\r\n";
        // Bit 1 in the file is not simply handed back: the window is shown normal, so 2 becomes 0.
        QTest::newRow("bit 1 read, shown normal") << "Flags=2\r\n" + rect << none << 0 << unset;
        QTest::newRow("bit 1 read, minimized from normal") << "Flags=2\r\n" + rect << minimized << 0 << unset;
        // A window that is maximized now has nothing to be restored to; bit 1 needs it to be
        // minimized as well.
        QTest::newRow("bit 1 read, maximized") << "Flags=2\r\n" + rect << maximized << 0 << unset;
        // The other direction: the file has no bit 1, but the state of the window gives it.
        QTest::newRow("minimized from maximized") << "Flags=0\r\n" + rect << minimizedFromMaximized << 2 << unset;
        // Here the bit survives without a state set by the test, because ShowCmd=2 starts the
        // window minimized and it is still waiting to be maximized.
        QTest::newRow("started minimized, restores maximized")
            << QByteArray("Flags=2\r\nNormPos=10,20,310,220\r\nShowCmd=2\r\n") << none << 2 << unset;
        QTest::newRow("bit 0 with a position")
            << "Flags=1\r\nMinMaxPos=40,50,-4,-4\r\n" + rect << none << 1 << QPoint(40, 50);
        // (-1, -1) is the mark for "no position", so bit 0 is dropped although the file has it.
        QTest::newRow("bit 0 without a position")
            << "Flags=1\r\nMinMaxPos=-1,-1,-4,-4\r\n" + rect << none << 0 << unset;
        QTest::newRow("bit 0 and no MinMaxPos") << "Flags=1\r\n" + rect << none << 0 << unset;
        // Without bit 0 the position is not used and not given back either.
        QTest::newRow("position without bit 0") << "Flags=0\r\nMinMaxPos=40,50,-4,-4\r\n" + rect << none << 0 << unset;
        // The bits are decided one by one: 3 loses bit 1 because the window was normal, and keeps
        // bit 0 because there is a position, which leaves 1.
        QTest::newRow("both bits, minimized from normal")
            << "Flags=3\r\nMinMaxPos=40,50,-4,-4\r\n" + rect << minimized << 1 << QPoint(40, 50);
        QTest::newRow("nothing read, normal") << QByteArray() << normal << 0 << unset;
    }

    void placementFlags()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, state);
        QFETCH(int, flags);
        QFETCH(QPoint, minPosition);
        restoreFrom("[Riva, dado]\r\n" + lines);
        // Set after the restore, as a user would change the window later; placement() has to
        // follow the window as it is now.
        if (state >= 0)
            window_->setWindowState(Qt::WindowStates(state));
        const WindowPlacement p = host_->placement();
        QCOMPARE(p.flags, flags);
        QCOMPARE(p.minPosition, minPosition);
    }

    void fontStyle_data()
    {
        // A style already in place, so that the rows can show bits being cleared and not only set.
        QTest::addColumn<uint>("before"); // set first
        QTest::addColumn<uint>("style");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("strikeOut");
        QTest::newRow("none") << 0u << 0u << false << false << false << false;
        QTest::newRow("bold") << 0u << 1u << true << false << false << false;
        QTest::newRow("italic") << 0u << 2u << false << true << false << false;
        QTest::newRow("underline") << 0u << 4u << false << false << true << false;
        QTest::newRow("strike-out") << 0u << 8u << false << false << false << true;
        // The style is a sum of bits: 1 bold, 2 italic, 4 underline, 8 strike-out. Here 1 + 4 = 5.
        QTest::newRow("bold, underline") << 0u << 5u << true << false << true << false;
        QTest::newRow("all four") << 0u << 15u << true << true << true << true;
        QTest::newRow("all four, then none") << 15u << 0u << false << false << false << false;
        // 2 + 8 = 10 replaces the 1 from before, so bold has to go; adding the new bits to the old
        // would leave it on.
        QTest::newRow("bold, then italic, strike-out") << 1u << 10u << false << true << false << true;
    }

    void fontStyle()
    {
        QFETCH(uint, before);
        QFETCH(uint, style);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(bool, strikeOut);
        host_->setFontStyle(before);
        host_->setFontStyle(style);
        // The number is compared besides the font's properties, since it is what goes to the file.
        QCOMPARE(host_->clockFont().style, style);
        const QFont f = clock()->font();
        QCOMPARE(f.bold(), bold);
        QCOMPARE(f.italic(), italic);
        QCOMPARE(f.underline(), underline);
        QCOMPARE(f.strikeOut(), strikeOut);
    }

    void fontPitch_data()
    {
        QTest::addColumn<int>("before"); // FontPitch, set first
        QTest::addColumn<int>("pitch");
        QTest::addColumn<bool>("fixed");
        const int fpDefault = int(FontPitch::Default), fpVariable = int(FontPitch::Variable),
                  fpFixed = int(FontPitch::Fixed);
        QTest::newRow("default") << fpDefault << fpDefault << false;
        // For Qt, variable and default are both just "not fixed", so the difference between them
        // can be seen only in the pitch the host gives back.
        QTest::newRow("variable") << fpDefault << fpVariable << false;
        QTest::newRow("fixed") << fpDefault << fpFixed << true;
        QTest::newRow("fixed, then default") << fpFixed << fpDefault << false;
        QTest::newRow("fixed, then variable") << fpFixed << fpVariable << false;
        QTest::newRow("variable, then fixed") << fpVariable << fpFixed << true;
    }

    void fontPitch()
    {
        QFETCH(int, before);
        QFETCH(int, pitch);
        QFETCH(bool, fixed);
        host_->setFontPitch(FontPitch(before));
        host_->setFontPitch(FontPitch(pitch));
        QCOMPARE(int(host_->clockFont().pitch), pitch);
        QCOMPARE(clock()->font().fixedPitch(), fixed);
    }

    void fontCharset_data()
    {
        QTest::addColumn<int>("charset");
        QTest::addColumn<int>("stored");
        QTest::newRow("ANSI") << 0 << 0;
        QTest::newRow("Eastern Europe") << 238 << 238;
        QTest::newRow("OEM") << 255 << 255;
        // 0x1EE is 494; its low byte 0xEE is 238, the same as the row for Eastern Europe.
        QTest::newRow("low byte of 0x1EE") << 0x1EE << 0xEE;
        // -1 has all bits set, so its low byte is 255.
        QTest::newRow("low byte of -1") << -1 << 255;
    }

    void fontCharset()
    {
        QFETCH(int, charset);
        QFETCH(int, stored);
        const QFont before = clock()->font();
        host_->setFontCharset(charset);
        QCOMPARE(host_->clockFont().charset, stored);
        // Qt fonts have no character set; the clock's font stays as it was.
        QCOMPARE(clock()->font(), before);
    }

    // Each mark is set to the other state first, so both changes go through
    // the window.
    void toggles_data()
    {
        QTest::addColumn<int>("which"); // Toggle
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("stored");
        // Casts the mark to int for the column, and toggles() casts it back.
        const auto row = [](const char* name, Toggle which, bool on, bool stored) {
            QTest::newRow(name) << int(which) << on << stored;
        };
        // The first voice always takes part.
        row("cb1 off is refused", Toggle::Voice1TakesPart, false, true);
        // Switched off first, which is refused, then on: the refusal must leave the box in working
        // order.
        row("cb1 on", Toggle::Voice1TakesPart, true, true);
        row("cb2 on", Toggle::Voice2TakesPart, true, true);
        row("cb2 off", Toggle::Voice2TakesPart, false, false);
        row("cb3 on", Toggle::Voice3TakesPart, true, true);
        row("cb3 off", Toggle::Voice3TakesPart, false, false);
        row("Analogni off", Toggle::Analog, false, false);
        row("Analogni on", Toggle::Analog, true, true);
        row("Auto off", Toggle::Automatic, false, false);
        row("Auto on", Toggle::Automatic, true, true);
        // As in shown(), off means here that the action is disabled.
        row("FontSata disabled", Toggle::FontEnabled, false, false);
        row("FontSata enabled", Toggle::FontEnabled, true, true);
    }

    void toggles()
    {
        QFETCH(int, which);
        QFETCH(bool, on);
        QFETCH(bool, stored);
        const Toggle toggle = Toggle(which);
        // Setting only the state that is already there could pass without anything being done. For
        // the refused row this step is on, and the off that follows must change nothing.
        host_->setToggle(toggle, !on);
        host_->setToggle(toggle, on);
        QCOMPARE(host_->toggle(toggle), stored);
        QCOMPARE(shown(toggle), stored);
        // This mark is kept in a second place, the voices' own state, which has to agree with the
        // action.
        if (toggle == Toggle::Automatic)
            QCOMPARE(window_->voices().state().automatic, stored);
    }
};

// The tests run on a screen of 120 pixels per inch, so that a conversion
// between points and pixels that took 96 for granted shows.
int main(int argc, char** argv)
{
    // Declared before the application and therefore destroyed after it, so the platform's file is
    // there as long as the application is.
    QTemporaryDir platformDir;
    const QString configPath = platformDir.filePath(QStringLiteral("offscreen.json"));
    // The base resolution equals the logical one, so Qt sees a scale of 1: the screen reports 120
    // pixels per inch, but pixels are not enlarged.
    const QJsonObject screen{
        {"name", ""}, {"x", 0}, {"y", 0}, {"width", 800}, {"height", 800}, {"logicalDpi", 120}, {"logicalBaseDpi", 120},
        {"dpr", 1.0}};
    const QJsonObject config{
        {"synchronousWindowSystemEvents", false}, {"windowFrameMargins", true}, {"screens", QJsonArray{screen}}};
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(config).toJson()) < 0)
        qFatal("cannot write %s", qPrintable(configPath));
    // Closing writes out what is still buffered; the platform plugin opens the file by its name.
    file.close();
    // Has to come before QApplication, which picks and starts the platform plugin in its
    // constructor. This is why the file has its own main() instead of QTEST_MAIN.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));

    QApplication app(argc, argv);
    TestWindowSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_settings.moc"
