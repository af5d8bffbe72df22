#include "about/AboutWindow.h"

#include "widgets/Pictures.h"
#include "widgets/ShadowLabel.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace horavox {

namespace {

// The program's picture, drawn from its vector source at the screen's own
// pixel density: a pixmap made once would be blurred on a scaled screen. It
// still holds one, so that screen readers know it as a picture.
class PictureView : public QLabel {
public:
    PictureView(const QIcon& picture, QWidget* parent) : QLabel(parent), picture_(picture)
    {
        setPixmap(picture.pixmap(QSize(33, 33)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        picture_.paint(&p, rect());
    }

private:
    QIcon picture_;
};

} // namespace

const QStringList& AboutWindow::helpLines()
{
    static const QStringList lines{
        QStringLiteral("This is a simple program that shows"),
        QStringLiteral("and speaks time with prerecorded voice."),
        QStringLiteral("You can record and use three different"),
        QStringLiteral("voices. For each voice WAV files must be"),
        QStringLiteral("created with filenames corresponding to"),
        QStringLiteral("their content - 0, 1, .., 9, 10, 11, ...,"),
        QStringLiteral("20, 30, 40, 50. Time will be spoken by playing"),
        QStringLiteral("all needed wav files. Other numbers (21, 22,"),
        QStringLiteral("23...) will be used if corresponding wav files"),
        QStringLiteral("exist, which will provide little bit smoother"),
        QStringLiteral("pronounciation. Besides that, if there is a"),
        QStringLiteral("file named 'ispred.wav' it will be played"),
        QStringLiteral("before the time, so it's good to put something"),
        QStringLiteral("like 'It is now' in that file. If there is a"),
        QStringLiteral("file named 'iza.wav' it'll be played after the"),
        QStringLiteral("time. If there is a file named 'kuku.wav' it"),
        QStringLiteral("will be played on each full hour. If there is"),
        QStringLiteral("a file named 'ponoc.wav' than in the first hour"),
        QStringLiteral("after midnight file '0.wav' will be ignored,"),
        QStringLiteral("minutes will be played, and than file 'ponoc.wav'"),
        QStringLiteral("so you can put something like 'After midnight'"),
        QStringLiteral("in it. For each voice separate folder should be"),
        QStringLiteral("created. First time you start the program, ini"),
        QStringLiteral("file named 'rivadado.ini' will be created. It"),
        QStringLiteral("must be edited manualy to correct paths to the"),
        QStringLiteral("voice files."),
        QString(),
        QStringLiteral("Path1_Caption=(path to the first voice)"),
        QStringLiteral("Path2_Caption=(path to the second voice)"),
        QStringLiteral("Path3_Caption=(path to the third voice)"),
        QString(),
        QStringLiteral("Second and third path may not exist. If they do"),
        QStringLiteral("exist, then checking the 'Automatic' option in"),
        QStringLiteral("the right-click-mouse pop-up menu will make the"),
        QStringLiteral("program automaticaly change the voice each time"),
        QStringLiteral("it speaks. That will advance the blue button"),
        QStringLiteral("which shows with what voice time will be spoken"),
        QStringLiteral("next time. Checkbox inside button decides will it"),
        QStringLiteral("be used or not. Slide on the left determines how"),
        QStringLiteral("often (in minutes) the clock will speak."),
        QString(),
        QStringLiteral("Keys: Menu or Shift+F10 opens the menu, and"),
        QStringLiteral("Ctrl+1, 2, 3 pick the voice. To record your"),
        QStringLiteral("own voice, start 'horavox --record-voice' or"),
        QStringLiteral("pick \"Record a voice\" in the menu entry of"),
        QStringLiteral("Horavox; 'horavox --check-voice' (\"Check a"),
        QStringLiteral("voice\") tells whether every time is spoken"),
        QStringLiteral("right. If a voice folder is still named Path1,"),
        QStringLiteral("Path2 or Path3 and no such folder is where the"),
        QStringLiteral("clock was started, the installed default voice"),
        QStringLiteral("speaks in the desktop's language (or English):"),
        QStringLiteral("share/horavox/voices beside bin, or XDG data"),
        QStringLiteral("folders. A folder you set always wins. Which"),
        QStringLiteral("voice Path1 to Path3 mean is decided when the"),
        QStringLiteral("clock starts: a folder that goes missing later"),
        QStringLiteral("keeps its voice silent until it is back."),
        QStringLiteral("\"Settings...\" (Ctrl+,) in the menu sets the"),
        QStringLiteral("voices, quiet hours and do-not-disturb. In"),
        QStringLiteral("quiet hours the status line names the first"),
        QStringLiteral("time after them; while the desktop's do-not-"),
        QStringLiteral("disturb keeps the clock quiet, the status line"),
        QStringLiteral("says \"quiet: do not disturb\"."),
        QStringLiteral("Horavox is free software under the GNU General"),
        QStringLiteral("Public License, version 3 or later, and comes"),
        QStringLiteral("with no warranty: no one answers for a wrong"),
        QStringLiteral("time told or any damage. Bugs, voices and ideas"),
        QStringLiteral("are welcome at the address above."),
    };
    return lines;
}

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About..."));
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    setFixedSize(274, 337);
    setSizeGripEnabled(false);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 257, 97);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto* inner = new QFrame(panel);
    inner->setGeometry(1, 1, 255, 95);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    inner->setLineWidth(1);

    auto* icon = new PictureView(programIcon(), panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setAccessibleName(QStringLiteral("Horavox icon"));
    icon->setGeometry(8, 8, 33, 33);

    auto* product = new QLabel(QStringLiteral("Horavox"), panel);
    product->setObjectName(QStringLiteral("ProductName"));
    product->move(56, 8);
    product->adjustSize();
    // The design's version line is a joke, not a number; the number goes beside the name.
    auto* number = new QLabel(QStringLiteral(HORAVOX_VERSION), panel);
    number->setObjectName(QStringLiteral("VersionNumber"));
    number->move(product->geometry().right() + 8, 8);
    number->adjustSize();
    auto* version = new QLabel(QStringLiteral("First (and probably the last) version"), panel);
    version->setObjectName(QStringLiteral("Version"));
    version->move(56, 24);
    version->adjustSize();
    auto* credit = new QLabel(QStringLiteral("Made by"), panel);
    credit->setObjectName(QStringLiteral("Credit"));
    credit->move(8, 56);
    credit->adjustSize();

    auto* author = new ShadowLabel(QStringLiteral("The Horavox developers, 2026"), panel, 2);
    author->setObjectName(QStringLiteral("RxLabel1"));
    author->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont authorFont(QStringLiteral("Arial"));
    authorFont.setPixelSize(13);
    author->setFont(authorFont);
    author->move(64, 54);
    author->adjustSize();
    auto* contact = new QLabel(QStringLiteral("github.com/horavox/horavox/issues"), panel);
    contact->setObjectName(QStringLiteral("RxLabel2"));
    QFont contactFont(QStringLiteral("Arial"));
    contactFont.setPixelSize(12);
    contact->setFont(contactFont);
    contact->move(64, 70);
    contact->adjustSize();

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setGeometry(111, 308, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    helpList = new QListWidget(this);
    helpList->setObjectName(QStringLiteral("TextListBox1"));
    helpList->setAccessibleName(QStringLiteral("Help"));
    helpList->setGeometry(8, 112, 257, 185);
    helpList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    helpList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const QString& line : helpLines()) {
        auto* item = new QListWidgetItem(line, helpList);
        item->setSizeHint(QSize(helpList->fontMetrics().horizontalAdvance(line) + 4, 13));
    }
    setTabOrder(okButton, helpList);
}

void AboutWindow::keyPressEvent(QKeyEvent* e)
{
    // No cancel button: Esc leaves the window open.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void AboutWindow::showEvent(QShowEvent* e)
{
    if (!placed_) {
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(e);
}

} // namespace horavox
