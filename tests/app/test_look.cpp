// How the windows look on today's desktops: the free stand-ins for the
// Windows fonts, texts that fit the room they are given, the font dialog,
// pictures at the screen's pixel density and a dark palette. Registered once
// per scale factor (QT_SCALE_FACTOR; HORAVOX_TEST_SCALE says which).
#include "WindowTestSupport.h"
#include "about/AboutWindow.h"
#include "app/FontDialog.h"
#include "app/MainWindow.h"
#include "base/Application.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"
#include "settingswindow/SettingsWindow.h"
#include "widgets/ShadowLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <map>
#include <memory>

using namespace horavox;

namespace {

// The scale this run was registered with.
double testScale()
{
    return qEnvironmentVariableIsSet("HORAVOX_TEST_SCALE") ? qEnvironmentVariable("HORAVOX_TEST_SCALE").toDouble()
                                                           : 1.0;
}

// Relative luminance and contrast ratio as the WCAG define them.
double luminance(const QColor& c)
{
    // Turns an 8-bit sRGB value into linear light, from 0 to 1. Only the darkest values take the
    // straight branch: 10 gives x = 0.0392 and is divided, 11 gives 0.0431 and goes through the
    // power.
    const auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The order of the arguments does not matter, since the lighter one always goes on top. The result
// runs from 1 for equal colours to 21 for black on white (1.05 / 0.05); the 0.05 also keeps the
// divisor above zero.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a widget drew: its most frequent colour (the background) and the
// contrast of the pixel that stands out most against it (the text).
struct Drawn {
    QColor background;
    double bestContrast = 0;
};

// Renders the widget off screen and counts each colour, so a test needs no knowledge of where the
// text lies. A widget in one flat colour scores 1, and an empty image leaves bestContrast at 0, so
// both fail the thresholds used below.
Drawn drawn(QWidget* w)
{
    // In RGB32 the alpha byte is fixed, so pixels of the same colour share one key in the map.
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            ++counts[img.pixel(x, y)];
    }
    Drawn d;
    int most = 0;
    for (const auto& [rgb, n] : counts) {
        // The strict comparison lets the first of two equally frequent colours win. The map is
        // sorted by value, so the choice is the same on every run.
        if (n > most) {
            most = n;
            d.background = QColor(rgb);
        }
    }
    // Needs the final background, hence a second pass. Smoothed glyph edges lie between text and
    // background; taking the maximum keeps them from lowering the result.
    for (const auto& [rgb, n] : counts)
        d.bestContrast = std::max(d.bestContrast, contrast(QColor(rgb), d.background));
    return d;
}

// A dark theme as desktops ship them: light text on dark grey.
QPalette darkPalette()
{
    QPalette p;
    const QColor text(240, 240, 240);
    // Both groups get the same colours, so the measured contrast does not depend on which window
    // is active at that moment.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor(53, 53, 53));
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, QColor(35, 35, 35));
        p.setColor(group, QPalette::AlternateBase, QColor(53, 53, 53));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, QColor(53, 53, 53));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::red);
        p.setColor(group, QPalette::Light, QColor(200, 200, 200));
        p.setColor(group, QPalette::Midlight, QColor(90, 90, 90));
        p.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        p.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        p.setColor(group, QPalette::Shadow, QColor(10, 10, 10));
        p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    // The loop above leaves the Disabled group alone. Here it gets grey text only; its other roles
    // stay as the default-constructed palette has them.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return p;
}

} // namespace

// Qt Test runs each private slot as a test and calls init() and cleanup() around every data row,
// so rows share no window. A slot ending in _data fills the table for the slot of the same name,
// and QFETCH reads the columns by name and exact type.
class TestLook : public QObject, public FirstRunWindow {
    Q_OBJECT

    FakeOutput out_;

    // Shows the dialog and waits for activation, because keyboard tests need it to have the focus.
    // Null means it did not become active; callers must check that with QVERIFY, which cannot be
    // used here since it returns without a value. The tests close the dialog with reject() when
    // they are done.
    FontDialog* openFontDialog(const ChosenFont& font)
    {
        auto* d = new FontDialog(window_.get());
        d->setClockFont(font);
        d->show();
        if (!activate(d))
            return nullptr;
        return d;
    }

private slots:
    void init() { startWindow(out_); }

    void cleanup()
    {
        // The window goes first, so resetting the palette does not restyle the window under test.
        // The check for errors comes last because a failing QVERIFY2 returns at once, and the
        // palette must not leak into the next test.
        stopWindow();
        qApp->setPalette(QPalette());
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    }

    // The tests that measure in device pixels rely on this: if the scale factor did not reach the
    // window, their expected sizes would be wrong.
    void scaleAsRegistered() { QCOMPARE(window_->devicePixelRatioF(), testScale()); }

    // ---- fonts ----

    void fontStandIns_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("drawnWith");
        QTest::newRow("clock digits") << "Comic Sans MS"
                                      << "Comic Neue";
        QTest::newRow("dialog font") << "MS Sans Serif"
                                     << "Liberation Sans";
        QTest::newRow("about credits") << "Arial"
                                       << "Liberation Sans";
        // The counter-check: a family that is installed must resolve to itself, so a replacement
        // rule that catches too much shows up here.
        QTest::newRow("installed font itself") << "DejaVu Serif"
                                               << "DejaVu Serif";
    }

    void fontStandIns()
    {
        QFETCH(QString, family);
        QFETCH(QString, drawnWith);
        const QFont f(family);
        QCOMPARE(QFontInfo(f).family(), drawnWith);
        // The font keeps its own name, which is what the settings file stores.
        QCOMPARE(f.family(), family);
    }

    void clockKeepsStoredFamily()
    {
        QCOMPARE(clock()->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(QFontInfo(clock()->font()).family(), QStringLiteral("Comic Neue"));
    }

    // ---- texts that fit ----

    // Each text against the room the window gives it, in logical pixels.
    void textsFit_data()
    {
        QTest::addColumn<QString>("window"); // main or about
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("room");
        // The panel's inner right edge is at 255; the credit labels start at 64.
        QTest::newRow("author line") << "about"
                                     << "RxLabel1" << 255 - 64;
        QTest::newRow("contact line") << "about"
                                      << "RxLabel2" << 255 - 64;
        QTest::newRow("version") << "about"
                                 << "Version" << 255 - 56;
        // 56 px, from 8 up to where the credit labels start; a wider word would run into them.
        QTest::newRow("credit word") << "about"
                                     << "Credit" << 64 - 8;
        // 100 wide, the caption 5 from the right; the loudspeaker is drawn at 2
        // in 21 px, its last wave ending at 18.5 of its 32 units: at 15.
        QTest::newRow("what's the time?") << "main"
                                          << "Dugme" << 100 - 5 - 15;
    }

    void textsFit()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, room);
        // Declared outside the branch because w points into this window and is used until the end
        // of the test.
        std::unique_ptr<AboutWindow> about;
        QWidget* w = nullptr;
        if (window == "about") {
            about = std::make_unique<AboutWindow>(window_.get());
            w = about->findChild<QWidget*>(name);
        } else {
            w = window_->findChild<QWidget*>(name);
        }
        QVERIFY2(w, qPrintable(name));
        // Read as a property, so one test serves labels and buttons alike. A widget without such a
        // property yields an empty string, which the check below rejects.
        QString text = w->property("text").toString();
        // The mnemonic marker is not drawn as a character and must not count towards the width.
        text.remove(QLatin1Char('&'));
        QVERIFY(!text.isEmpty());
        // A shadow reaches past the text by its size, so it uses up room too. Widgets without the
        // property count as having none.
        const int shadow = w->property("shadowSize").isValid() ? w->property("shadowSize").toInt() : 0;
        const int width = QFontMetrics(w->font()).horizontalAdvance(text) + shadow;
        QVERIFY2(width <= room, qPrintable(QStringLiteral("'%1' is %2 px, room %3").arg(text).arg(width).arg(room)));
        if (window == "about") {
            // And the label itself is as wide as its text, not cut by the panel.
            QVERIFY(w->width() >= width);
            // QRect::right() is left + width - 1, so the last pixel column may be 254 at most. The
            // position is relative to the label's parent.
            QVERIFY(w->geometry().right() < 255);
        }
    }

    // The status line at the smallest window, with the longest times of day.
    void statusLineFits_data()
    {
        QTest::addColumn<QString>("text");
        // 220 - 8 - 16 leaves 196 px. The four leading spaces are part of the text and are
        // measured with it.
        QTest::addColumn<int>("room");
        // 220 wide outside; up to 4 px of frame each side and the size grip.
        QTest::newRow("15 min") << "    Every 15 min, next time at  22:00:00" << 220 - 8 - 16;
        QTest::newRow("60 min") << "    Every 60 min, next time at  00:00:00" << 220 - 8 - 16;
    }

    void statusLineFits()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        const int width = QFontMetrics(status()->font()).horizontalAdvance(text);
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 px, room %2").arg(width).arg(room)));
    }

    // ---- the font dialog ----

    void fontDialogMnemonics_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("family") << "&Font:"
                                << "family" << int(Qt::Key_F);
        QTest::newRow("style") << "Font st&yle:"
                               << "styles" << int(Qt::Key_Y);
        QTest::newRow("size") << "&Size:"
                              << "sizes" << int(Qt::Key_S);
        QTest::newRow("colour") << "&Color:"
                                << "colors" << int(Qt::Key_C);
    }

    void fontDialogMnemonics()
    {
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(int, key);
        FontDialog* d = openFontDialog({QFont(QStringLiteral("DejaVu Sans")), QColor()});
        QVERIFY(d);
        QWidget* target = d->findChild<QWidget*>(field);
        QVERIFY(target);
        QLabel* label = nullptr;
        // The caption is compared with its & included, so a mnemonic moved to another letter is
        // reported as a missing label.
        for (QLabel* l : d->findChildren<QLabel*>()) {
            if (l->text() == caption)
                label = l;
        }
        QVERIFY2(label, qPrintable(caption));
        // With a buddy the & marks the key instead of being shown.
        QCOMPARE(label->buddy(), target);
        // Starts with the focus elsewhere, so that finding it on the target proves the key moved
        // it.
        d->applyButton->setFocus();
        // Sent to the window instead of a widget, so that it passes through Qt's shortcut handling
        // as a real key press does.
        QTest::keyClick(d->windowHandle(), Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        d->reject();
    }

    void fontDialogEffectKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::newRow("underline") << "&Underline" << int(Qt::Key_U);
        QTest::newRow("strike-out") << "Stri&keout" << int(Qt::Key_K);
    }

    void fontDialogEffectKeys()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        FontDialog* d = openFontDialog({QFont(QStringLiteral("DejaVu Sans")), QColor()});
        QVERIFY(d);
        QCheckBox* check = box == "&Underline" ? d->underline : d->strikeOut;
        QCOMPARE(check->text(), box);
        // The key toggles the box, so the test means something only if it starts unchecked.
        QVERIFY(!check->isChecked());
        QTest::keyClick(d->windowHandle(), Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(check->isChecked());
        // The tick must also reach the font that the dialog hands back, not just the box on
        // screen.
        QVERIFY(box == "&Underline" ? d->choice().font.underline() : d->choice().font.strikeOut());
        d->reject();
    }

    void colorSwatches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        QTest::newRow("black") << "Black" << QColor(0, 0, 0);
        QTest::newRow("maroon") << "Maroon" << QColor(128, 0, 0);
        QTest::newRow("navy") << "Navy" << QColor(0, 0, 128);
        QTest::newRow("silver") << "Silver" << QColor(192, 192, 192);
        QTest::newRow("red") << "Red" << QColor(255, 0, 0);
        QTest::newRow("aqua") << "Aqua" << QColor(0, 255, 255);
        QTest::newRow("white") << "White" << QColor(255, 255, 255);
    }

    void colorSwatches()
    {
        QFETCH(QString, name);
        QFETCH(QColor, color);
        FontDialog d;
        QCOMPARE(d.colors->count(), 17); // the desktop's text colour and 16
        QCOMPARE(d.colors->itemText(0), QStringLiteral("Window text"));
        const int i = d.colors->findText(name);
        // findText() gives -1 for an unknown name, and 0 is the window text entry; a named colour
        // can be neither.
        QVERIFY(i > 0);
        QCOMPARE(d.colors->itemData(i).value<QColor>(), color);
        // The ratio of 1.0 asks for 14 device pixels whatever the scale of the run. Pixel (7, 7)
        // is then the middle, clear of any border.
        const QImage swatch = d.colors->itemIcon(i).pixmap(QSize(14, 14), 1.0).toImage();
        QCOMPARE(swatch.size(), QSize(14, 14));
        QCOMPARE(swatch.pixelColor(7, 7), color);
    }

    void sampleInChosenColor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        QTest::newRow("red") << "Red" << QColor(255, 0, 0);
        QTest::newRow("navy") << "Navy" << QColor(0, 0, 128);
        QTest::newRow("green") << "Green" << QColor(0, 128, 0);
    }

    void sampleInChosenColor()
    {
        QFETCH(QString, name);
        QFETCH(QColor, color);
        // Starts with an invalid QColor, so the colour counted below has to come from the
        // selection in the list.
        FontDialog* d = openFontDialog({QFont(QStringLiteral("DejaVu Sans")), QColor()});
        QVERIFY(d);
        d->colors->setCurrentIndex(d->colors->findText(name));
        const QImage img = d->sample->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Counts exact matches only. Smoothed edge pixels are mixed colours and drop out, so more
        // than 20 matches means strokes really filled with the chosen colour.
        int inColor = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x)
                inColor += QColor(img.pixel(x, y)) == color ? 1 : 0;
        }
        QVERIFY2(inColor > 20, qPrintable(QString::number(inColor)));
        d->reject();
    }

    void storedFamilyPreselected_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                       << "Comic Neue";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("installed") << "DejaVu Serif"
                                   << "DejaVu Serif";
    }

    void storedFamilyPreselected()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        FontDialog* d = openFontDialog({QFont(stored), QColor()});
        QVERIFY(d);
        // Checked first because the next line dereferences it; a family missing from the list
        // would otherwise crash the test.
        QVERIFY(d->family->currentItem());
        QCOMPARE(d->family->currentItem()->text(), shown);
        QCOMPARE(d->styles->currentItem()->text(), QStringLiteral("Regular"));
        // Untouched, the stored name is what comes back.
        QCOMPARE(d->choice().font.family(), stored);
        d->reject();
    }

    // ---- pictures on a scaled screen ----

    void sliderThumbAtScreenDensity()
    {
        slider()->grab(); // paints, as the screen would
        const QPixmap& thumb = slider()->thumbPicture();
        QCOMPARE(thumb.devicePixelRatio(), testScale());
        // QPixmap::width() is in device pixels: 16 logical pixels become 20 at scale 1.25 and 32
        // at scale 2.
        QCOMPARE(thumb.width(), qRound(16 * testScale()));
    }

    // The icon's red frame is 2 of its 32 units wide: drawn for the screen
    // it ends in one step between red and white; a 33-pixel picture blown up
    // would show a ramp of two or more pixels.
    void aboutPictureSharp()
    {
        // QSKIP leaves the function, so nothing below runs at other scales.
        if (testScale() != 2.0)
            QSKIP("the edge is measured at scale 2");
        AboutWindow about(window_.get());
        QWidget* icon = about.findChild<QWidget*>(QStringLiteral("ProgramIcon"));
        QVERIFY(icon);
        const QImage img = icon->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // 33 logical pixels at scale 2.
        QCOMPARE(img.size(), QSize(66, 66));
        int ramp = 0;
        // Walks in from the left edge along the middle row. The frame takes about 4 pixels there
        // (2 / 32 of 66), so 12 pixels cover it and the change to white. Pixels that are neither
        // clearly red nor clearly white count as ramp.
        for (int x = 0; x < 12; ++x) {
            const QColor c = img.pixelColor(x, 33);
            const bool red = c.red() > 180 && c.green() < 60;
            const bool white = c.red() > 240 && c.green() > 240 && c.blue() > 240;
            ramp += (!red && !white) ? 1 : 0;
        }
        QVERIFY2(ramp <= 1, qPrintable(QString::number(ramp)));
    }

    // ---- a dark palette ----

    void darkPaletteReadable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        // 4.5 is the least contrast that WCAG level AA asks for normal text.
        QTest::addColumn<double>("least"); // contrast ratio
        QTest::newRow("slider label 10") << "main"
                                         << "l10" << 4.5;
        QTest::newRow("slider label 60") << "main"
                                         << "l60" << 4.5;
        QTest::newRow("status line") << "main"
                                     << "Status" << 4.5;
        QTest::newRow("digits") << "main"
                                << "Sat" << 4.5;
        QTest::newRow("what's the time?") << "main"
                                          << "Dugme" << 4.5;
        QTest::newRow("author line") << "about"
                                     << "RxLabel1" << 4.5;
        QTest::newRow("help text") << "about"
                                   << "TextListBox1" << 4.5;
        QTest::newRow("font sample") << "font"
                                     << "sample" << 4.5;
        QTest::newRow("settings: folder field") << "settings"
                                                << "folder1" << 4.5;
        QTest::newRow("settings: verdict") << "settings"
                                           << "verdict1" << 4.5;
        QTest::newRow("settings: quiet hours box") << "settings"
                                                   << "quietHours" << 4.5;
    }

    void darkPaletteReadable()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(double, least);
        // The main window already exists at this point and has to follow the change while running;
        // the other windows that a row needs are created or presented afterwards. Processing
        // events delivers pending palette changes before anything is measured.
        qApp->setPalette(darkPalette());
        QCoreApplication::processEvents();
        analogAction()->trigger(); // digits
        status()->showMessage(QStringLiteral("    Every 15 min, next time at  22:00:00"));
        // Holds the about window or the font dialog and destroys it on every way out, including a
        // failed check. The settings window belongs to the main window and must not be put in
        // here.
        std::unique_ptr<QWidget> owner;
        QWidget* w = nullptr;
        if (window == "about") {
            owner = std::make_unique<AboutWindow>(window_.get());
            w = owner->findChild<QWidget*>(name);
        } else if (window == "font") {
            auto* d = new FontDialog;
            owner.reset(d);
            d->setClockFont({clock()->font(), clock()->fontColor()});
            w = d->sample;
        } else if (window == "settings") {
            SettingsWindow& settings = window_->settingsWindow();
            settings.present();
            // Gives the field some text, since an empty one would have nothing to measure.
            settings.folderEdit(1)->setText(QStringLiteral("/home/me/voices/one"));
            w = settings.findChild<QWidget*>(name);
        } else {
            w = window_->findChild<QWidget*>(name);
        }
        QVERIFY2(w, qPrintable(name));
        const Drawn d = drawn(w);
        // Without this, dark text on a light background would pass the contrast check although the
        // palette was ignored. On the scale of 0 to 255, the palette's greys of 53 and 35 lie well
        // below 100.
        QVERIFY2(d.background.lightness() < 100, qPrintable(d.background.name())); // the palette took
        QVERIFY2(d.bestContrast >= least, qPrintable(QString::number(d.bestContrast)));
        // The measurement above sees only the single best pixel and would miss a shadow close to
        // the text colour. Other widgets give a null label here and skip the check.
        if (auto* label = qobject_cast<ShadowLabel*>(w); label && label->shadowSize() > 0) {
            // The shadow must not blur into the light text.
            QVERIFY2(contrast(label->effectiveShadowColor(), label->palette().color(label->foregroundRole())) >= 4.5,
                     qPrintable(label->effectiveShadowColor().name()));
        }
    }

    // The current voice's button against a button that is not current.
    void darkPaletteCurrentVoiceVisible()
    {
        qApp->setPalette(darkPalette());
        QCoreApplication::processEvents();
        // The index counts from 0, so 2 is voice 3. Checked first, because the comparison below
        // makes sense only if button 2 is the current one and button 0 is not.
        QCOMPARE(window_->voices().state().highlighted[2], true); // voice 3 at first start
        const QImage current = voiceButton(2)->grab().toImage();
        const QImage other = voiceButton(0)->grab().toImage();
        // The image's size is in device pixels, so half of it hits the centre at every scale.
        const QColor blue = current.pixelColor(current.width() / 2, current.height() / 2);
        const QColor face = other.pixelColor(other.width() / 2, other.height() / 2);
        // 3.0 is the WCAG minimum for parts of controls, lower than the 4.5 for text.
        QVERIFY2(contrast(blue, face) >= 3.0, qPrintable(blue.name() + " on " + face.name()));
        // Contrast alone would accept any light colour, so the hue is checked too. The palette's
        // highlight (42, 130, 218) would pass: blue is above 200 and the largest of the three.
        QVERIFY(blue.blue() > 200 && blue.blue() > blue.red() && blue.blue() > blue.green());
    }
};

// The application object comes first because widgets and fonts need one, and being declared first
// it also outlives the test object. qExec() returns the number of failed tests, so the exit code
// is 0 only if none failed.
int main(int argc, char** argv)
{
    Application app(argc, argv);
    TestLook test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_look.moc"
