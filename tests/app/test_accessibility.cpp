// The window as a screen reader finds it, through Qt's accessibility
// interfaces (what the desktop's accessibility bus hands on), and the keys
// that make the mouse unnecessary.
#include "WindowTestSupport.h"
#include "about/AboutWindow.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace horavox;

namespace {

struct SeenEvent {
    QObject* object;
    QAccessible::Event type;
    QVariant value;
};

// What the program tells screen readers, in order.
QList<SeenEvent> seen;

void record(QAccessibleEvent* e)
{
    QVariant value;
    if (e->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(e)->value();
    seen.append({e->object(), e->type(), value});
}

QAccessibleInterface* iface(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (!i)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return i;
}

// The states a listener hears, as one word each.
QString states(QAccessibleInterface* i)
{
    const QAccessible::State s = i->state();
    QStringList words;
    if (s.checked)
        words << "checked";
    if (s.disabled)
        words << "disabled";
    if (s.focusable)
        words << "focusable";
    return words.join(' ');
}

} // namespace

class TestAccessibility : public QObject, public FirstRunWindow {
    Q_OBJECT

    std::unique_ptr<FakeOutput> out;

    QObject* control(const QString& name) const
    {
        if (name == QLatin1String("Prozor"))
            return window_.get();
        return byName<QObject>(window_.get(), qPrintable(name));
    }

    // The voice at `n` made current through its box and its button.
    void makeCurrent(int n)
    {
        voiceBox(n - 1)->setChecked(true);
        voiceButton(n - 1)->click();
        QCOMPARE(int(window_->voices().current()), n);
    }

private slots:
    void initTestCase()
    {
        // A 24-hour locale, so the status line and the clock are known exactly.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // As when a screen reader listens: the program then sends its events.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(&record);
    }

    void init()
    {
        out = std::make_unique<FakeOutput>();
        startWindow(*out);
        seen.clear();
    }

    void cleanup()
    {
        stopWindow();
        out.reset();
    }

    // At a first start: voice 3 current but its box unchecked, voice 1 the
    // only one taking part, the folders still the design's captions.
    void mainWindowControls_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        const auto row = [](const char* object, QAccessible::Role role, const char* name, const char* states,
                            const char* value, const char* description) {
            QTest::newRow(object) << object << int(role) << name << states << value << description;
        };
        row("Prozor", QAccessible::Window, "Horavox...", "", "", "");
        row("Sat", QAccessible::StaticText, "Clock", "", "21:45:05", "Click the right button...");
        row("Int", QAccessible::Slider, "Speaking interval", "focusable", "every 15 minutes", "every 15 minutes");
        row("Dugme", QAccessible::Button, "what's the time?", "focusable", "",
            "Click here and I'll tell you something :)");
        row("but1", QAccessible::Button, "Voice 1", "", "", "Path1");
        row("but2", QAccessible::Button, "Voice 2", "disabled", "", "Path2");
        row("but3", QAccessible::Button, "Voice 3", "checked disabled", "", "Path3");
        row("cb1", QAccessible::CheckBox, "Voice 1 takes part", "checked focusable", "", "Path1");
        row("cb2", QAccessible::CheckBox, "Voice 2 takes part", "focusable", "", "Path2");
        row("cb3", QAccessible::CheckBox, "Voice 3 takes part", "focusable", "", "Path3");
        row("Status", QAccessible::StatusBar, "    Every 15 min, next time at  22:00:00", "", "", "");
    }

    void mainWindowControls()
    {
        QFETCH(QString, object);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, states);
        QFETCH(QString, value);
        QFETCH(QString, description);
        QAccessibleInterface* i = iface(control(object));
        QCOMPARE(int(i->role()), role);
        QCOMPARE(i->text(QAccessible::Name), name);
        QCOMPARE(::states(i), states);
        QCOMPARE(i->text(QAccessible::Value), value);
        QCOMPARE(i->text(QAccessible::Description), description);
    }

    // The time is read when asked for, and the clock's ticks tell no one.
    void clockTimeOnDemand()
    {
        QDateTime now = kTestNow;
        clock()->setWallClock([&now] { return now; });
        QAccessibleInterface* clockIface = iface(clock());
        QAccessibleTextInterface* text = clockIface->textInterface();
        QVERIFY(text);
        for (const auto& [time, shown] : {std::pair{QTime(9, 5, 7), "09:05:07"}, {QTime(23, 59, 59), "23:59:59"}}) {
            now.setTime(time);
            clock()->tick();
            QCOMPARE(clockIface->text(QAccessible::Value), QString::fromLatin1(shown));
            QCOMPARE(text->text(0, text->characterCount()), QString::fromLatin1(shown));
        }
        // Each character has a place on the face, where a review of the
        // window finds it.
        const QRect face(clock()->mapToGlobal(QPoint(0, 0)), clock()->size());
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect c = text->characterRect(offset);
            QVERIFY2(!c.isEmpty() && face.contains(c), qPrintable(QString::number(offset)));
        }
        // The analogue face reads the same.
        QCOMPARE(clock()->showMode(), ShowMode::Analog);
        // Events are heard: the slider's change is.
        slider()->setValue(2);
        QVERIFY(!seen.isEmpty());
        for (const SeenEvent& e : seen)
            QVERIFY2(e.object != clock(), "the clock sent an accessibility event");
    }

    // Keys on the focused slider: the value in minutes, its text, the event
    // a screen reader announces, and the status line.
    void sliderByKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<QString>("status");
        QTest::newRow("up") << int(Qt::Key_Up) << 30 << "every 30 minutes"
                            << "    Every 30 min, next time at  22:00:00";
        QTest::newRow("down") << int(Qt::Key_Down) << 10 << "every 10 minutes"
                              << "    Every 10 min, next time at  21:50:00";
        QTest::newRow("end") << int(Qt::Key_End) << 60 << "every 60 minutes"
                             << "    Every 60 min, next time at  22:00:00";
    }

    void sliderByKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, minutes);
        QFETCH(QString, valueText);
        QFETCH(QString, status);
        QVERIFY(activate(window_.get()));
        QCOMPARE(window_->focusWidget(), static_cast<QWidget*>(slider()));
        QAccessibleInterface* i = iface(slider());
        QAccessibleValueInterface* v = i->valueInterface();
        QVERIFY(v);
        QCOMPARE(v->minimumValue().toInt(), 10);
        QCOMPARE(v->maximumValue().toInt(), 60);
        QCOMPARE(v->currentValue().toInt(), 15);
        seen.clear();
        QTest::keyClick(window_->windowHandle(), Qt::Key(key));
        QCOMPARE(v->currentValue().toInt(), minutes);
        QCOMPARE(i->text(QAccessible::Value), valueText);
        QCOMPARE(i->text(QAccessible::Description), valueText);
        QCOMPARE(iface(this->status())->text(QAccessible::Name), status);
        QList<int> announced;
        for (const SeenEvent& e : seen) {
            if (e.object == slider() && e.type == QAccessible::ValueChanged)
                announced << e.value.toInt();
        }
        QCOMPARE(announced, QList<int>{minutes});
    }

    // A screen reader may set the value too; it lands on the nearest interval.
    void sliderValueSet_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<int>("position");
        QTest::newRow("10") << 10.0 << 0;
        QTest::newRow("12, nearer 10") << 12.0 << 0;
        QTest::newRow("13, nearer 15") << 13.0 << 1;
        QTest::newRow("30") << 30.0 << 2;
        QTest::newRow("45, halfway, the lower") << 45.0 << 2;
        QTest::newRow("above the top") << 500.0 << 3;
        QTest::newRow("below the bottom") << -5.0 << 0;
    }

    void sliderValueSet()
    {
        QFETCH(double, asked);
        QFETCH(int, position);
        iface(slider())->valueInterface()->setCurrentValue(asked);
        QCOMPARE(slider()->value(), position);
    }

    // Ctrl+1..3 act as a click on the voice's button: nothing while its box
    // is unchecked. The current voice is the checked button.
    void ctrlDigitPicksVoice_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("voice");
        QTest::addColumn<bool>("boxChecked");
        QTest::addColumn<int>("after");
        QTest::newRow("Ctrl+1") << 2 << 1 << true << 1;
        QTest::newRow("Ctrl+2, box checked") << 1 << 2 << true << 2;
        QTest::newRow("Ctrl+2, box unchecked") << 1 << 2 << false << 1;
        QTest::newRow("Ctrl+3, box checked") << 1 << 3 << true << 3;
        QTest::newRow("Ctrl+3, box unchecked") << 1 << 3 << false << 1;
    }

    void ctrlDigitPicksVoice()
    {
        QFETCH(int, before);
        QFETCH(int, voice);
        QFETCH(bool, boxChecked);
        QFETCH(int, after);
        makeCurrent(before);
        voiceBox(voice - 1)->setChecked(boxChecked);
        QCOMPARE(int(window_->voices().current()), before);
        QVERIFY(activate(window_.get()));
        QTest::keyClick(window_->windowHandle(), Qt::Key(Qt::Key_0 + voice), Qt::ControlModifier);
        QCOMPARE(int(window_->voices().current()), after);
        QCOMPARE(next()->text(), QString::number(after));
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(bool(iface(voiceButton(n - 1))->state().checked), n == after);
        QCOMPARE(iface(voiceButton(voice - 1))->text(QAccessible::Accelerator), QStringLiteral("Ctrl+%1").arg(voice));
        QVERIFY(out->soundNames().isEmpty());
    }

    // The menu key and Shift+F10 open the menu at the middle of the control
    // with the focus, its first item chosen.
    void keyboardOpensMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Menu on the slider") << int(Qt::Key_Menu) << int(Qt::NoModifier) << "Int";
        QTest::newRow("Shift+F10 on the slider") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "Int";
        QTest::newRow("Menu on cb2") << int(Qt::Key_Menu) << int(Qt::NoModifier) << "cb2";
        QTest::newRow("Shift+F10 on Dugme") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "Dugme";
    }

    void keyboardOpensMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QVERIFY(activate(window_.get()));
        auto* focused = static_cast<QWidget*>(control(focus));
        focused->setFocus();
        QVERIFY(!contextMenu()->isVisible());
        QTest::keyClick(window_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(contextMenu()->isVisible());
        QCOMPARE(contextMenu()->pos(), focused->mapToGlobal(focused->rect().center()));
        QCOMPARE(contextMenu()->activeAction(), analogAction());
        contextMenu()->close();
    }

    // Tab shows where the focus is, except on the slider, which draws no
    // focus frame.
    void focusVisible_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("shows");
        QTest::newRow("Int") << "Int" << false;
        QTest::newRow("Dugme") << "Dugme" << true;
        QTest::newRow("cb1") << "cb1" << true;
        QTest::newRow("cb2") << "cb2" << true;
        QTest::newRow("cb3") << "cb3" << true;
    }

    void focusVisible()
    {
        QFETCH(QString, object);
        QFETCH(bool, shows);
        QVERIFY(activate(window_.get()));
        auto* target = static_cast<QWidget*>(control(object));
        // By Tab, as a user moves it (focus set by the program shows no frame).
        QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
        for (int i = 0; i < 5 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);
        const QImage focused = target->grab().toImage();
        QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != target);
        const QImage unfocused = target->grab().toImage();
        QCOMPARE(focused != unfocused, shows);
    }

    // Every control a listener meets has a name and a role of its kind.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("main window") << "main";
        QTest::newRow("about window") << "about";
        QTest::newRow("font dialog") << "font";
    }

    void everyControlNamed()
    {
        QFETCH(QString, dialog);
        AboutWindow about;
        FontDialog font;
        QWidget* root = window_.get();
        if (dialog == QLatin1String("about"))
            root = &about;
        else if (dialog == QLatin1String("font"))
            root = &font;
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root));
        const QList<QAccessible::Role> named{QAccessible::Button,   QAccessible::CheckBox,  QAccessible::RadioButton,
                                             QAccessible::ComboBox, QAccessible::List,      QAccessible::Slider,
                                             QAccessible::Graphic,  QAccessible::StaticText};
        int checked = 0;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* i) {
            if (!i->state().invisible && named.contains(i->role())) {
                ++checked;
                const bool labelled = !i->relations(QAccessible::Label).isEmpty();
                QVERIFY2(!i->text(QAccessible::Name).isEmpty() || labelled,
                         qPrintable(QStringLiteral("%1 (role %2) has no name")
                                        .arg(i->object() ? i->object()->objectName() : QString())
                                        .arg(int(i->role()))));
            }
            for (int c = 0; c < i->childCount(); ++c)
                walk(i->child(c));
        };
        walk(iface(root));
        QVERIFY(checked >= 5);
        root->hide();
    }

    // The font dialog's lists and boxes carry the names of their labels.
    void fontDialogNames_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("family") << "family"
                                << "Font";
        QTest::newRow("sizes") << "sizes"
                               << "Size";
        QTest::newRow("colors") << "colors"
                                << "Color";
    }

    void fontDialogNames()
    {
        QFETCH(QString, object);
        QFETCH(QString, name);
        FontDialog font;
        QCOMPARE(byName(&font, qPrintable(object))->accessibleName(), name);
    }

    // The about window's controls with the names a listener hears, and the
    // keys added for the keyboard named in its closing paragraph.
    void aboutWindow()
    {
        AboutWindow about;
        QCOMPARE(iface(about.okButton)->text(QAccessible::Name), QStringLiteral("OK"));
        QCOMPARE(int(iface(about.okButton)->role()), int(QAccessible::Button));
        QCOMPARE(iface(about.helpList)->text(QAccessible::Name), QStringLiteral("Help"));
        QCOMPARE(int(iface(about.helpList)->role()), int(QAccessible::List));
        QCOMPARE(iface(byName(&about, "ProgramIcon"))->text(QAccessible::Name), QStringLiteral("Horavox icon"));
        QString closing;
        for (int line = 42; line <= 49; ++line)
            closing += about.helpList->item(line - 1)->text() + ' ';
        for (const char* key : {"Menu", "Shift+F10", "Ctrl+1, 2, 3"})
            QVERIFY2(closing.contains(QLatin1String(key)), key);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
