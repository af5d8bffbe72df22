/*
 * Shows a modal warning with three buttons of its own and turns the one clicked into an answer. It
 * changes nothing itself, so acting on the answer is up to the caller.
 */
#include "widgets/UnfinishedVoice.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace horavox {

UnfinishedAnswer askAboutUnfinishedVoice(QWidget* parent, int voice, const QString& verdict)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("horavox::UnfinishedVoice", "Unfinished voice"),
                    verdict, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("unfinishedVoice"));
    box.setInformativeText(
        QCoreApplication::translate("horavox::UnfinishedVoice", "Use this folder as voice %1 all the same?")
            .arg(voice));
    const auto add = [&box](const QString& text, QMessageBox::ButtonRole role, const char* name) {
        QPushButton* b = box.addButton(text, role);
        b->setObjectName(QString::fromLatin1(name));
        // The ampersand only marks the shortcut key, so it is taken out of a copy for screen
        // readers: "&Keep recording" is read as "Keep recording".
        b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
        return b;
    };
    QPushButton* use = add(QCoreApplication::translate("horavox::UnfinishedVoice", "&Use it anyway"),
                           QMessageBox::AcceptRole, "useAnyway");
    QPushButton* record = add(QCoreApplication::translate("horavox::UnfinishedVoice", "&Keep recording"),
                              QMessageBox::ActionRole, "keepRecording");
    QPushButton* cancel =
        add(QCoreApplication::translate("horavox::UnfinishedVoice", "&Cancel"), QMessageBox::RejectRole, "cancel");
    // Enter does the safe thing: nothing is switched on by a key pressed in haste.
    box.setDefaultButton(record);
    // Named outright, so that Esc and closing the window both count as a click on Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    // The buttons are told apart by pointer, since the value exec() returns for custom buttons is
    // not a standard one. Whatever is not one of the two tested here ends as Cancel.
    if (box.clickedButton() == use)
        return UnfinishedAnswer::UseAnyway;
    if (box.clickedButton() == record)
        return UnfinishedAnswer::KeepRecording;
    return UnfinishedAnswer::Cancel;
}

} // namespace horavox
