// Qt's own texts in the desktop's language, loaded beside the program's: the
// folder dialog, the standard buttons and the short-cuts the menus show.
// Run under LANG=de_DE.UTF-8 with Qt's translations installed
// (qt6-translations-l10n).
#include "i18n/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { horavox::loadTranslations(); }

    // What a menu shows beside an item: the short-cut as native text.
    void menuShortcuts_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("analogue face") << QKeySequence(Qt::CTRL | Qt::Key_A) << "Strg+A";
        QTest::newRow("settings") << QKeySequence(Qt::CTRL | Qt::Key_Comma) << "Strg+,";
        QTest::newRow("a voice") << QKeySequence(Qt::CTRL | Qt::Key_1) << "Strg+1";
        QTest::newRow("shift") << QKeySequence(Qt::SHIFT | Qt::Key_F10) << "Umschalt+F10";
    }
    void menuShortcuts()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, shown);
        QCOMPARE(key.toString(QKeySequence::NativeText), shown);
        // Read back as typed: the settings file's keys never change.
        QCOMPARE(key.toString(QKeySequence::PortableText).contains(QLatin1String("Ctrl")),
                 shown.contains(QLatin1String("Strg")));
    }

    // The folder dialog that "Browse...", the recorder and the voice check open.
    void folderDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("look in") << "lookInLabel"
                                 << "Suchen in:";
        QTest::newRow("folder") << "fileNameLabel"
                                << "Verzeichnis:";
    }
    void folderDialog()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFileDialog dialog(nullptr, QStringLiteral("Stimme 2"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        auto* label = dialog.findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }

    // The standard buttons of Qt's own dialogs, the font dialog's included.
    void standardButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "&Abbrechen";
        QTest::newRow("Apply") << int(QDialogButtonBox::Apply) << "&Anwenden";
    }
    void standardButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        const QDialogButtonBox box{QDialogButtonBox::StandardButton(button)};
        QCOMPARE(box.button(QDialogButtonBox::StandardButton(button))->text().remove(QLatin1Char('&')),
                 QString(text).remove(QLatin1Char('&')));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qt_translations.moc"
