// The font dialog, the context menu and the about window, driven as a user
// would through the main window.
#include "WindowTestSupport.h"
#include "about/AboutWindow.h"
#include "app/FontDialog.h"
#include "app/MainWindow.h"
#include "base/Application.h"
#include "clock/ClockWidget.h"
#include "clock/IntervalSlider.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

using namespace horavox;

namespace {

// The design's 41 lines and our closing paragraph.
const int kHelpLines = 67;

// Acts on the next modal window from inside its own event loop, then closes
// it if the action left it open, so a failed check cannot hang the test.
class ModalDriver : public QObject {
public:
    using Action = std::function<void(QWidget*)>;

    explicit ModalDriver(Action action = {}) : action_(std::move(action))
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
        timer_.start();
    }

    bool seen() const { return seen_; }
    QWidget* modal() const { return modal_; }

private:
    void poll()
    {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible())
            return;
        timer_.stop();
        seen_ = true;
        modal_ = m;
        if (action_)
            action_(m);
        if (m->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        }
    }

    Action action_;
    QTimer timer_;
    bool seen_ = false;
    QWidget* modal_ = nullptr;
};

// Counts key presses of one key that reach any widget of one window.
class KeySpy : public QObject {
public:
    KeySpy(QWidget* window, int key) : window_(window), key_(key) { qApp->installEventFilter(this); }
    ~KeySpy() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == key_) {
            auto* widget = qobject_cast<QWidget*>(o);
            if (widget && widget->window() == window_)
                ++count;
        }
        return false;
    }

private:
    QWidget* window_;
    int key_;
};

// What the user picks in the font dialog; empty fields are left alone.
struct Pick {
    QString family;
    bool bold = false;
    QString color;
    int points = 0;
};

void pick(FontDialog* d, const Pick& p)
{
    const auto clickItem = [](QListWidget* list, QListWidgetItem* item) {
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    };
    if (!p.family.isEmpty()) {
        const auto items = d->family->findItems(p.family, Qt::MatchExactly);
        QVERIFY2(items.size() == 1, qPrintable(p.family));
        clickItem(d->family, items.first());
        QCOMPARE(d->family->currentItem(), items.first());
    }
    const QString style = p.bold ? QStringLiteral("Bold") : QStringLiteral("Regular");
    if (d->styles->currentItem()->text() != style)
        clickItem(d->styles, d->styles->findItems(style, Qt::MatchExactly).value(0));
    QCOMPARE(d->styles->currentItem()->text(), style);
    if (!p.color.isEmpty()) {
        const int i = d->colors->findText(p.color);
        QVERIFY2(i >= 0, qPrintable(p.color));
        d->colors->setCurrentIndex(i);
    }
    if (p.points) {
        const auto items = d->sizes->findItems(QString::number(p.points), Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        d->sizes->scrollToItem(items.first());
        QTest::mouseClick(d->sizes->viewport(), Qt::LeftButton, {}, d->sizes->visualItemRect(items.first()).center());
        QCOMPARE(d->sizes->selectedItems(), items);
    }
}

QPushButton* dialogButton(QDialog* d, QDialogButtonBox::StandardButton which)
{
    auto* box = d->findChild<QDialogButtonBox*>();
    return box ? box->button(which) : nullptr;
}

QColor namedColor(const QString& name)
{
    static const QHash<QString, QColor> colors{{"Red", QColor(255, 0, 0)}, {"Navy", QColor(0, 0, 128)}};
    return colors.value(name);
}

} // namespace

class TestDialogs : public QObject, public FirstRunWindow {
    Q_OBJECT

    std::unique_ptr<FakeOutput> out;
    AboutWindow* about = nullptr;

    // The font dialog, opened through the menu item, with `action` run on it.
    bool runFontDialog(const std::function<void(FontDialog*)>& action)
    {
        ModalDriver driver([&](QWidget* m) {
            auto* d = qobject_cast<FontDialog*>(m);
            QVERIFY(d);
            QCOMPARE(d, fontDialog());
            action(d);
        });
        fontAction()->trigger();
        return driver.seen();
    }

    // Width of "88888888" in `font` at 1000 px: the one font metric the
    // clock's fitted height depends on.
    static double sampleWidth(QFont font)
    {
        font.setPixelSize(1000);
        return QFontMetricsF(font).horizontalAdvance(QStringLiteral("88888888"));
    }

private slots:
    void init()
    {
        out = std::make_unique<FakeOutput>();
        startWindow(*out);
        about = &window_->aboutWindow();
        QVERIFY(activate(window_.get()));
    }

    void cleanup()
    {
        if (window_)
            contextMenu()->hide();
        stopWindow();
        out.reset();
        about = nullptr;
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    }

    // ---- font dialog ----

    void fontDialogOutcome_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QString>("familyAfterApply"); // changed after Apply; empty: none
        QTest::addColumn<QString>("close");            // ok, cancel, esc
        QTest::addColumn<QString>("expFamily");        // empty: the clock's font unchanged
        QTest::addColumn<bool>("expBold");
        QTest::addColumn<QString>("expColor"); // empty: the colour unchanged
        // The clock is 375 x 225 and fits its font to min(round(0.8 * 221) = 177,
        // round(345000 / width of "88888888" at 1000 px)); the widths are
        // DejaVu's from fonts-dejavu-core.
        QTest::addColumn<double>("expSampleWidth");
        QTest::addColumn<int>("expHeight");

        // DejaVu Sans Mono, the clock's font before: 345000 / 4816.375 = 71.63 -> 72.
        // DejaVu Sans or Serif, bold: 345000 / 5566.375 = 61.98 -> 62.
        // DejaVu Serif, regular: 345000 / 5089.75 = 67.78 -> 68.
        QTest::newRow("cancel without apply") << "DejaVu Sans" << true << "Red" << 20 << false << ""
                                              << "cancel"
                                              << "" << false << "" << 4816.375 << 72;
        QTest::newRow("esc without apply") << "DejaVu Sans" << true << "Red" << 0 << false << ""
                                           << "esc"
                                           << "" << false << "" << 4816.375 << 72;
        QTest::newRow("apply then cancel") << "DejaVu Sans" << true << "Red" << 0 << true << ""
                                           << "cancel"
                                           << "DejaVu Sans" << true << "Red" << 5566.375 << 62;
        QTest::newRow("apply, change, cancel") << "DejaVu Sans" << true << "Red" << 0 << true << "DejaVu Serif"
                                               << "cancel"
                                               << "DejaVu Sans" << true << "Red" << 5566.375 << 62;
        QTest::newRow("apply, change, ok") << "DejaVu Sans" << true << "Navy" << 0 << true << "DejaVu Serif"
                                           << "ok"
                                           << "DejaVu Serif" << true << "Navy" << 5566.375 << 62;
        QTest::newRow("ok 24 pt bold") << "DejaVu Sans" << true << "Red" << 24 << false << ""
                                       << "ok"
                                       << "DejaVu Sans" << true << "Red" << 5566.375 << 62;
        QTest::newRow("ok, colour untouched") << "DejaVu Serif" << false << "" << 12 << false << ""
                                              << "ok"
                                              << "DejaVu Serif" << false << "" << 5089.75 << 68;
    }

    void fontDialogOutcome()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QString, color);
        QFETCH(int, points);
        QFETCH(bool, apply);
        QFETCH(QString, familyAfterApply);
        QFETCH(QString, close);
        QFETCH(QString, expFamily);
        QFETCH(bool, expBold);
        QFETCH(QString, expColor);
        QFETCH(double, expSampleWidth);
        QFETCH(int, expHeight);

        analogAction()->trigger(); // digital face, "&Font" enabled
        QCOMPARE(clock()->showMode(), ShowMode::Digital);
        // Large enough that a 24-point choice and the fitted height differ.
        window_->setOuterSize(400, 300);
        QTRY_COMPARE(window_->outerSize(), QSize(400, 300));
        QCOMPARE(clock()->size(), QSize(375, 225));
        // A font surely installed, unlike the design's, so the fit is known.
        clock()->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
        QCOMPARE(clock()->font().pixelSize(), 72);

        const QFont before = clock()->font();
        const QColor colorBefore = clock()->fontColor();
        QVERIFY(!before.bold());

        const bool opened = runFontDialog([&](FontDialog* d) {
            pick(d, {family, bold, color, points});
            if (QTest::currentTestFailed())
                return;
            if (apply) {
                d->applyButton->click();
                QVERIFY(d->isVisible());
                // Nothing reaches the clock while the dialog stays open.
                QCOMPARE(clock()->font(), before);
                QCOMPARE(clock()->fontColor(), colorBefore);
            }
            if (!familyAfterApply.isEmpty())
                pick(d, {familyAfterApply, bold, QString(), 0});
            if (close == "ok")
                dialogButton(d, QDialogButtonBox::Ok)->click();
            else if (close == "cancel")
                dialogButton(d, QDialogButtonBox::Cancel)->click();
            else
                QTest::keyClick(d, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(opened);
        if (QTest::currentTestFailed())
            return;

        const QFont after = clock()->font();
        if (expFamily.isEmpty()) {
            QCOMPARE(after, before);
        } else {
            QCOMPARE(after.family(), expFamily);
            QCOMPARE(QFontInfo(after).family(), expFamily);
            QCOMPARE(after.bold(), expBold);
        }
        QCOMPARE(clock()->fontColor(), expColor.isEmpty() ? colorBefore : namedColor(expColor));
        // Whatever size was picked, the clock fits the height to itself.
        QCOMPARE(sampleWidth(after), expSampleWidth);
        QCOMPARE(after.pixelSize(), expHeight);
    }

    void sizeListTenToTwentyFourNonePreselected()
    {
        analogAction()->trigger();
        QStringList expected;
        for (int pt = 10; pt <= 24; ++pt)
            expected << QString::number(pt);
        for (int run = 0; run < 2; ++run) {
            QVERIFY(runFontDialog([&](FontDialog* d) {
                QStringList offered;
                for (int i = 0; i < d->sizes->count(); ++i)
                    offered << d->sizes->item(i)->text();
                QCOMPARE(offered, expected);
                QVERIFY(d->sizes->selectedItems().isEmpty());
                // Nothing picked, so the size stays the clock's own.
                QCOMPARE(d->choice().font.pointSize(), d->clockFont().font.pointSize());
                QCOMPARE(d->choice().font.pixelSize(), d->clockFont().font.pixelSize());
                // A size chosen now must not be preselected next time.
                pick(d, {QString(), false, QString(), 24});
                if (QTest::currentTestFailed())
                    return;
                dialogButton(d, QDialogButtonBox::Ok)->click();
            }));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Also on a second opening: setting the current font must not bring the
    // full list back.
    void noSymbolFontsOffered()
    {
        QStringList symbolFamilies;
        for (const QString& f : QFontDatabase::families()) {
            if (QFontDatabase::writingSystems(f).contains(QFontDatabase::Symbol))
                symbolFamilies << f;
        }
        if (symbolFamilies.isEmpty())
            QSKIP("no symbol font installed");
        analogAction()->trigger(); // the font item works on the digital face
        for (int opening = 1; opening <= 2; ++opening) {
            QVERIFY(runFontDialog([&](FontDialog* d) {
                QStringList offered;
                for (int i = 0; i < d->family->count(); ++i)
                    offered << d->family->item(i)->text();
                QVERIFY(offered.contains("DejaVu Sans"));
                for (const QString& f : symbolFamilies)
                    QVERIFY2(!offered.contains(f), qPrintable(QStringLiteral("%1 at opening %2").arg(f).arg(opening)));
                dialogButton(d, QDialogButtonBox::Ok)->click();
            }));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // OK after changing only the style or the colour keeps a family that is
    // not installed; the list only showed its stand-in.
    void untouchedFamilyKept_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("color");
        QTest::newRow("bold") << true << QString();
        QTest::newRow("colour") << false << QStringLiteral("Navy");
    }

    void untouchedFamilyKept()
    {
        QFETCH(bool, bold);
        QFETCH(QString, color);
        QCOMPARE(clock()->font().family(), QStringLiteral("Comic Sans MS"));
        if (QFontInfo(clock()->font()).family() == QStringLiteral("Comic Sans MS"))
            QSKIP("Comic Sans MS is installed here");
        analogAction()->trigger();
        QVERIFY(runFontDialog([&](FontDialog* d) {
            pick(d, {QString(), bold, color, 0});
            dialogButton(d, QDialogButtonBox::Ok)->click();
        }));
        QCOMPARE(clock()->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(clock()->font().bold(), bold);
        if (!color.isEmpty())
            QCOMPARE(clock()->fontColor(), namedColor(color));
    }

    void ctrlF_data()
    {
        QTest::addColumn<int>("analogClicks");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("delivered"); // the key reaches the window's widgets
        // The spy sees a key no short-cut takes.
        QTest::newRow("Ctrl+G, not a short-cut") << 0 << int(Qt::Key_G) << false << true;
        QTest::newRow("digital face") << 1 << int(Qt::Key_F) << true << false;
        QTest::newRow("analogue face, Font enabled") << 0 << int(Qt::Key_F) << false << false;
        QTest::newRow("analogue face, Font disabled") << 2 << int(Qt::Key_F) << false << false;
    }

    void ctrlF()
    {
        QFETCH(int, analogClicks);
        QFETCH(int, key);
        QFETCH(bool, opens);
        QFETCH(bool, delivered);
        for (int i = 0; i < analogClicks; ++i)
            analogAction()->trigger();
        const bool analog = analogClicks % 2 == 0;
        QCOMPARE(clock()->showMode(), analog ? ShowMode::Analog : ShowMode::Digital);
        QCOMPARE(fontAction()->isEnabled(), analogClicks < 2);
        const QFont fontBefore = clock()->font();

        KeySpy spy(window_.get(), key);
        ModalDriver driver;
        QTest::keyClick(window_->windowHandle(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(driver.seen(), opens);
        if (opens)
            QCOMPARE(driver.modal(), static_cast<QWidget*>(fontDialog()));
        QCOMPARE(spy.count > 0, delivered);
        QCOMPARE(clock()->showMode(), analog ? ShowMode::Analog : ShowMode::Digital);
        QCOMPARE(clock()->font(), fontBefore);
    }

    // ---- context menu ----

    void menuItems_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("Analogni") << 0 << "Analogni"
                                  << "&Analogue"
                                  << "Ctrl+A" << true;
        QTest::newRow("Auto") << 1 << "Auto"
                              << "Automatic"
                              << "Ctrl+P" << true;
        QTest::newRow("FontSata") << 2 << "FontSata"
                                  << "&Font"
                                  << "Ctrl+F" << false;
        QTest::newRow("About1") << 3 << "About1"
                                << "Ab&out..."
                                << "F1" << false;
    }

    void menuItems()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        // The four come first; the settings window and Quit follow a separator.
        const auto actions = contextMenu()->actions();
        QCOMPARE(actions.size(), 7);
        QAction* a = actions.at(index);
        QCOMPARE(a->objectName(), name);
        QCOMPARE(a, window_->findChild<QAction*>(name));
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
        // The short-cut text is drawn beside the caption.
        QVERIFY(a->isShortcutVisibleInContextMenu());
        QCOMPARE(a->isCheckable(), checkable);
        QCOMPARE(a->isChecked(), checkable); // checked at first start when it has a mark
        QVERIFY(a->isEnabled());
    }

    void settingCheckMarkRunsNoHandler_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checked");
        QTest::newRow("Analogni off") << "Analogni" << false;
        QTest::newRow("Auto off") << "Auto" << false;
        QTest::newRow("Analogni off, on") << "Analogni" << true;
    }

    void settingCheckMarkRunsNoHandler()
    {
        QFETCH(QString, name);
        QFETCH(bool, checked);
        QAction* a = window_->findChild<QAction*>(name);
        QVERIFY(a);
        if (checked)
            a->setChecked(false);
        a->setChecked(checked);
        QCOMPARE(a->isChecked(), checked);
        // AnalogniClick would switch the face and "&Font"; AutoClick would invert the mark again.
        QCOMPARE(clock()->showMode(), ShowMode::Analog);
        QVERIFY(fontAction()->isEnabled());
        QCOMPARE(analogAction()->isChecked(), name == "Analogni" ? checked : true);
        QCOMPARE(autoAction()->isChecked(), name == "Auto" ? checked : true);
        QCOMPARE(window_->voices().state().automatic, autoAction()->isChecked());
    }

    void rightClickOpensMenuAtPointer_data()
    {
        QTest::addColumn<QString>("target"); // object name; empty: the window itself
        QTest::newRow("window") << "";
        QTest::newRow("Sat") << "Sat";
        QTest::newRow("voice button") << "but1";
        QTest::newRow("disabled voice button") << "but3";
        QTest::newRow("slider") << "Int";
        QTest::newRow("status bar") << "Status";
        QTest::newRow("speak button") << "Dugme";
    }

    void rightClickOpensMenuAtPointer()
    {
        QFETCH(QString, target);
        QWidget* widget = window_.get();
        QPoint local;
        if (target.isEmpty()) {
            // A point of the window that no control covers.
            bool found = false;
            for (int y = 0; y < window_->height() && !found; ++y) {
                for (int x = 0; x < window_->width() && !found; ++x) {
                    if (!window_->childAt(x, y)) {
                        local = QPoint(x, y);
                        found = true;
                    }
                }
            }
            QVERIFY(found);
        } else {
            widget = window_->findChild<QWidget*>(target);
            QVERIFY(widget);
            local = widget->rect().center();
        }
        QVERIFY(!contextMenu()->isVisible());
        const QPoint global = widget->mapToGlobal(local);
        // Through the window, as the platform delivers the click; the release
        // must leave the menu open.
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {}, widget->mapTo(window_.get(), local));
        QTRY_VERIFY(contextMenu()->isVisible());
        QCOMPARE(contextMenu()->pos(), global);
        contextMenu()->hide();
    }

    // ---- about window ----

    // Each help line on a row of its own that has room for all of it, blank
    // only where one paragraph ends and the next begins.
    void helpLine_data()
    {
        QTest::addColumn<int>("line");
        for (int n = 1; n <= int(AboutWindow::helpLines().size()); ++n)
            QTest::addRow("line %d", n) << n;
    }

    void helpLine()
    {
        QFETCH(int, line);
        QListWidget* list = about->helpList;
        QCOMPARE(list->count(), kHelpLines);
        QListWidgetItem* item = list->item(line - 1);
        const QString text = item->text();
        QCOMPARE(list->visualItemRect(item).height(), 13);
        // The row has room for its whole line: nothing is cut off.
        QVERIFY2(list->visualItemRect(item).width() >= list->fontMetrics().horizontalAdvance(text), qPrintable(text));
        if (!text.isEmpty()) {
            QCOMPARE(text.trimmed(), text);
            return;
        }
        QVERIFY(line > 1 && line < list->count());
        const QString before = list->item(line - 2)->text();
        const QString after = list->item(line)->text();
        QVERIFY2(before.endsWith(QLatin1Char('.')) || before.endsWith(QLatin1Char(')')), qPrintable(before));
        QVERIFY2(!after.isEmpty() && after.front().isUpper(), qPrintable(after));
    }

    // The first sentence says what the program is for.
    void helpTextOpensWithTheProgramsPurpose()
    {
        QListWidget* list = about->helpList;
        QVERIFY(list->count() > 2);
        const QString opening = list->item(0)->text() + QLatin1Char(' ') + list->item(1)->text();
        QVERIFY2(opening.endsWith(QLatin1Char('.')), qPrintable(opening));
        QVERIFY(opening.contains(QStringLiteral("program")));
        QVERIFY(opening.contains(QStringLiteral("shows")));
        QVERIFY(opening.contains(QStringLiteral("speaks time")));
    }

    // Whatever its wording, the help names the recordings the clock looks
    // for, the settings file and its voice keys (each on a line of its own)
    // and the menu item that rotates the voices.
    void helpTextNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("lineOfItsOwn");
        for (const char* name :
             {"'0.wav'", "'ispred.wav'", "'iza.wav'", "'kuku.wav'", "'ponoc.wav'", "'rivadado.ini'", "'Automatic'"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        for (const char* key : {"Path1_Caption=", "Path2_Caption=", "Path3_Caption="})
            QTest::newRow(key) << QString::fromLatin1(key) << true;
    }

    void helpTextNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, lineOfItsOwn);
        QListWidget* list = about->helpList;
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        if (!lineOfItsOwn) {
            QVERIFY(lines.join(QLatin1Char(' ')).contains(name));
            return;
        }
        const auto found =
            std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(name); });
        const qsizetype at = found - lines.begin();
        QVERIFY(at > 0 && at + 1 < lines.size());
        // Set apart, as the lines of the settings file itself.
        for (const QString& next : {lines[at - 1], lines[at + 1]})
            QVERIFY2(next.isEmpty() || next.contains(QStringLiteral("_Caption=")), qPrintable(next));
    }

    void closingParagraph()
    {
        QListWidget* list = about->helpList;
        QCOMPARE(list->count(), kHelpLines);
        QString paragraph;
        for (int line = 42; line <= kHelpLines; ++line) {
            QVERIFY2(!list->item(line - 1)->text().trimmed().isEmpty(), qPrintable(QString::number(line)));
            paragraph += list->item(line - 1)->text() + QLatin1Char(' ');
        }
        // It says where the clock finds its voice before the user sets one.
        QVERIFY(paragraph.contains(QStringLiteral("Path1, Path2 or Path3")));
        QVERIFY(paragraph.contains(QStringLiteral("installed default voice")));
        // And where the tools for making a voice are, by command and menu action.
        for (const char* tool : {"horavox --record-voice", "horavox --check-voice", "\"Record a voice\"", "Check a"})
            QVERIFY2(paragraph.contains(QString::fromLatin1(tool)), tool);
        // Where the settings are, and why the status line names no time.
        for (const char* text :
             {"\"Settings...\" (Ctrl+,)", "status line names the first", "says \"quiet: do not disturb\"."})
            QVERIFY2(paragraph.contains(QString::fromLatin1(text)), text);
        // Under which license it is given, and where to write.
        QVERIFY(paragraph.contains(QStringLiteral("GNU General Public License, version 3 or later")));
        QVERIFY(paragraph.contains(QStringLiteral("address above")));
    }

    // The version number and the address stand whole inside the panel.
    void versionAndAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("version") << "VersionNumber"
                                 << R"(^\d+\.\d+(\.\d+)?$)";
        QTest::newRow("address") << "RxLabel2"
                                 << R"(^[a-z0-9.-]+\.[a-z]+/\S+$)";
    }

    void versionAndAddress()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        auto* label = about->findChild<QLabel*>(name);
        QVERIFY(label);
        QVERIFY2(QRegularExpression(pattern).match(label->text()).hasMatch(), qPrintable(label->text()));
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        const QRect panel = label->parentWidget()->rect().adjusted(2, 2, -2, -2);
        QVERIFY2(panel.contains(label->geometry()), qPrintable(name));
    }

    void aboutWindowFrame()
    {
        QCOMPARE(about->windowTitle(), QStringLiteral("About..."));
        const QSize fixed = about->size();
        QCOMPARE(about->minimumSize(), fixed);
        QCOMPARE(about->maximumSize(), fixed);
        about->resize(400, 400);
        QCOMPARE(about->size(), fixed);
        QVERIFY(!about->isSizeGripEnabled());
        const Qt::WindowFlags flags = about->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(about->okButton->isDefault());
    }

    // The panel, the help list and the OK button from top to bottom, none
    // over another, each whole inside the window and a few pixels apart: a
    // part moved, grown or shrunk breaks a gap or leaves a margin too wide.
    void aboutWindowParts()
    {
        const QRect window = about->rect();
        const QRect panel = byName(about, "Panel1")->geometry();
        const QRect list = about->helpList->geometry();
        const QRect ok = about->okButton->geometry();
        const int gaps[] = {
            panel.top(),  list.top() - panel.bottom(),   ok.top() - list.bottom(), window.bottom() - ok.bottom(),
            panel.left(), window.right() - panel.right()};
        for (const int gap : gaps)
            QVERIFY2(gap > 0 && gap <= 12, qPrintable(QString::number(gap)));
        QCOMPARE(list.left(), panel.left());
        QCOMPARE(list.right(), panel.right());
        QVERIFY(ok.left() > list.left() && ok.right() < list.right());
        QVERIFY(ok.width() >= about->okButton->fontMetrics().horizontalAdvance(about->okButton->text()));
    }

    void f1IsModalAndBlocksMainWindow()
    {
        voiceBox(1)->setChecked(true); // voices 1 and 2, so each spoken time moves the voice on
        const QPoint speakAt = speakButton()->geometry().center();
        // Outside the about window both inputs work.
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, speakAt);
        QTRY_COMPARE(int(window_->voices().current()), 1);
        QTest::keyClick(window_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!autoAction()->isChecked());
        QTest::keyClick(window_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(autoAction()->isChecked());

        ModalDriver driver([&](QWidget* m) {
            QCOMPARE(m, static_cast<QWidget*>(about));
            QCOMPARE(about->windowModality(), Qt::ApplicationModal);
            QTRY_VERIFY(about->isActiveWindow());
            QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, speakAt);
            QTest::keyClick(window_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QCOMPARE(int(window_->voices().current()), 1);
            QVERIFY(autoAction()->isChecked());
            QVERIFY(about->isVisible());
        });
        QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
        QVERIFY(driver.seen());
    }

    void escKeepsEnterCloses_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("OK button, Return") << "OKButton" << int(Qt::Key_Return);
        QTest::newRow("OK button, Enter") << "OKButton" << int(Qt::Key_Enter);
        QTest::newRow("list, Return") << "TextListBox1" << int(Qt::Key_Return);
    }

    void escKeepsEnterCloses()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        bool closedByKey = false;
        ModalDriver driver([&](QWidget*) {
            QTRY_VERIFY(about->isActiveWindow());
            auto* target = about->findChild<QWidget*>(focus);
            QVERIFY(target);
            target->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), target);
            QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
            QVERIFY(about->isVisible());
            QTest::keyClick(about->windowHandle(), Qt::Key(key));
            QTRY_VERIFY(!about->isVisible());
            closedByKey = true;
        });
        QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
        QVERIFY(driver.seen());
        QVERIFY(closedByKey);
        QCOMPARE(about->result(), int(QDialog::Accepted));
    }

    void stateAndPlaceKeptBetweenShowings()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        // The main window away from the centre, so centring on it would show.
        window_->move(10, 10);
        QListWidget* list = about->helpList;
        QPoint leftAt;
        int scroll = -1;
        {
            ModalDriver driver([&](QWidget*) {
                QCOMPARE(about->frameGeometry().center(), screen->geometry().center());
                QVERIFY(screen->availableGeometry().contains(about->frameGeometry()));
                QCOMPARE(about->size(), about->minimumSize());
                list->setCurrentRow(44);
                list->scrollToBottom();
                scroll = list->verticalScrollBar()->value();
                QVERIFY(scroll > 0);
                // Moved through the platform window, as a drag by the user arrives.
                const QPoint centred = about->pos();
                about->windowHandle()->setPosition(QPoint(30, 40));
                QTRY_VERIFY(about->pos() != centred);
                leftAt = about->pos();
                about->okButton->click();
            });
            QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
            QVERIFY(driver.seen());
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(activate(window_.get()));
        ModalDriver driver([&](QWidget*) {
            QCOMPARE(about->pos(), leftAt);
            QCOMPARE(list->currentRow(), 44);
            QCOMPARE(list->selectedItems().size(), 1);
            QCOMPARE(list->selectedItems().first(), list->item(44));
            QCOMPARE(list->verticalScrollBar()->value(), scroll);
            about->okButton->click();
        });
        QTest::keyClick(window_->windowHandle(), Qt::Key_F1);
        QVERIFY(driver.seen());
    }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
