/*
 * Finds texts of a user interface that skipped translation. With a MarkingTranslator installed,
 * what goes through translation comes back with kMark before each line. shownTexts() then walks a
 * widget tree and collects what it shows as labelled lines, and unmarked() picks those whose text
 * lacks the mark. The translator has to be in place before the widgets fetch their texts.
 */
#include "support/Marking.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QWidget>

namespace horavox::test {

namespace {

// What the user gave or what is no language: names and numbers.
const QStringList kUntranslated{
    QStringLiteral("ProductName"),  QStringLiteral("VersionNumber"),
    QStringLiteral("RxLabel2"), // name, number, address
    QStringLiteral("Sat"),      // the time
    QStringLiteral("family"),       QStringLiteral("sizes"),
    QStringLiteral("sample"), // fonts, numbers
    QStringLiteral("l10"),          QStringLiteral("l15"),           QStringLiteral("l30"),   QStringLiteral("l60"),
    QStringLiteral("Path1"),        QStringLiteral("Path2"),         QStringLiteral("Path3"), QStringLiteral("Next"),
    QStringLiteral("TextListBox1"), // its lines are checked through helpLines()
    QStringLiteral("name"),         // the recorder's sound name
};

// Widgets with these name prefixes skip the tooltip and description test in shownTexts(); their
// other texts are still collected.
bool isFolderHint(const QWidget* w)
{
    const QString name = w->objectName();
    return name.startsWith(QLatin1String("but")) || name.startsWith(QLatin1String("cb"));
}

} // namespace

QString MarkingTranslator::translate(const char*, const char* source, const char*, int) const
{
    const QString text = QString::fromUtf8(source);
    // "a" and "b" on two lines come back with the mark before each of them. An empty text stays
    // empty, so it is not taken for something shown.
    return text.isEmpty() ? text : kMark + QString(text).replace(QLatin1Char('\n'), QLatin1Char('\n') + kMark);
}

QStringList shownTexts(QWidget* root)
{
    QStringList texts;
    // The arg() call with several texts fills all places in one pass, so a "%1" inside a shown
    // text stays as it is.
    const auto add = [&texts](const QObject* o, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 %2 %3: %4")
                         .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(),
                              QString::fromLatin1(what), text);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() returns the descendants without the widget itself.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (kUntranslated.contains(w->objectName()))
            continue;
        if (w->isWindow())
            add(w, "title", w->windowTitle());
        if (!isFolderHint(w)) {
            add(w, "tooltip", w->toolTip());
            add(w, "description", w->accessibleDescription());
        }
        add(w, "name", w->accessibleName());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(w, "text", b->text());
        if (auto* l = qobject_cast<QLabel*>(w))
            add(w, "text", l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add(w, "title", g->title());
        if (auto* s = qobject_cast<QStatusBar*>(w))
            add(w, "message", s->currentMessage());
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                add(w, "item", list->item(i)->text());
        }
        // A language's own name comes first, its translated name after it.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && w->objectName() != QLatin1String("language")) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, "item", combo->itemText(i));
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(w, "tab", tabs->tabText(i));
        }
        for (const QAction* a : w->actions()) {
            add(a, "text", a->text());
            // An action without a tooltip of its own answers with its text, which would be listed
            // twice.
            add(a, "tooltip", a->text() == a->toolTip() ? QString() : a->toolTip());
        }
    }
    return texts;
}

QStringList unmarked(const QStringList& texts)
{
    QStringList bad;
    for (const QString& t : texts) {
        // Section 1 onwards is everything after the first ": ", so a text with a colon of its own
        // is kept whole. The mark is looked for at its start, not on its later lines.
        if (!t.section(QStringLiteral(": "), 1).startsWith(kMark))
            bad << t;
    }
    return bad;
}

} // namespace horavox::test
