/*
 * Builds a dialog of fixed size from absolute coordinates: a framed panel with picture, version
 * and credits, a scrolling help list, and an OK button. The help starts as a table of English
 * paragraphs; helpLines() translates it and splits it into lines, wrapped() breaks those that are
 * too wide, and the constructor makes one list item of each result. The English text has a second
 * use as the measure of how wide a line may be. Fonts have to be set before anything is measured,
 * since label sizes, wrapping and item widths all come from font metrics.
 */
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
#include <algorithm>

namespace horavox {

namespace {

// The program's picture, drawn from its vector source at the screen's own
// pixel density: a pixmap made once would be blurred on a scaled screen. It
// still holds one, so that screen readers know it as a picture.
class PictureView : public QLabel {
public:
    // The icon is copied into the view, which is cheap because QIcon shares its data, so the view
    // does not depend on the caller's object.
    PictureView(const QIcon& picture, QWidget* parent) : QLabel(parent), picture_(picture)
    {
        setPixmap(picture.pixmap(QSize(33, 33)));
    }

protected:
    // QLabel's own painting is not called, so the pixmap set in the constructor is never drawn;
    // the icon is painted afresh at each repaint.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // rect() is in logical pixels; QIcon takes the pixel density from the painter's device.
        picture_.paint(&p, rect());
    }

private:
    QIcon picture_;
};

} // namespace

// The help text in paragraphs, each line as the window shows it in English.
// A translation may break its lines anywhere: the window wraps them again.
namespace {
// One block of help. The text is the untranslated literal and also the key for its translation;
// blankAfter asks for an empty line between it and the next block.
struct HelpParagraph {
    const char* text;
    bool blankAfter;
};
// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it in English; the
// lookup happens in helpLines(). Its context must stay the full class name, which is where tr()
// looks. Editing a text changes its translation key, and a new longest line also widens the room
// that wrapped() allows for every language.
const HelpParagraph kHelp[] = {
    {QT_TRANSLATE_NOOP("horavox::AboutWindow", "This is a simple program that shows\n"
                                               "and speaks time with prerecorded voice.\n"
                                               "You can record and use three different\n"
                                               "voices. For each voice WAV files must be\n"
                                               "created with filenames corresponding to\n"
                                               "their content - 0, 1, .., 9, 10, 11, ...,\n"
                                               "20, 30, 40, 50. Time will be spoken by playing\n"
                                               "all needed wav files. Other numbers (21, 22,\n"
                                               "23...) will be used if corresponding wav files\n"
                                               "exist, which will provide little bit smoother\n"
                                               "pronounciation. Besides that, if there is a\n"
                                               "file named 'ispred.wav' it will be played\n"
                                               "before the time, so it's good to put something\n"
                                               "like 'It is now' in that file. If there is a\n"
                                               "file named 'iza.wav' it'll be played after the\n"
                                               "time. If there is a file named 'kuku.wav' it\n"
                                               "will be played on each full hour. If there is\n"
                                               "a file named 'ponoc.wav' than in the first hour\n"
                                               "after midnight file '0.wav' will be ignored,\n"
                                               "minutes will be played, and than file 'ponoc.wav'\n"
                                               "so you can put something like 'After midnight'\n"
                                               "in it. For each voice separate folder should be\n"
                                               "created. First time you start the program, ini\n"
                                               "file named 'rivadado.ini' will be created. It\n"
                                               "must be edited manualy to correct paths to the\n"
                                               "voice files."),
     true},
    {QT_TRANSLATE_NOOP("horavox::AboutWindow", "Path1_Caption=(path to the first voice)\n"
                                               "Path2_Caption=(path to the second voice)\n"
                                               "Path3_Caption=(path to the third voice)"),
     true},
    {QT_TRANSLATE_NOOP("horavox::AboutWindow", "Second and third path may not exist. If they do\n"
                                               "exist, then checking the 'Automatic' option in\n"
                                               "the right-click-mouse pop-up menu will make the\n"
                                               "program automaticaly change the voice each time\n"
                                               "it speaks. That will advance the blue button\n"
                                               "which shows with what voice time will be spoken\n"
                                               "next time. Checkbox inside button decides will it\n"
                                               "be used or not. Slide on the left determines how\n"
                                               "often (in minutes) the clock will speak."),
     true},
    {QT_TRANSLATE_NOOP("horavox::AboutWindow", "Keys: Menu or Shift+F10 opens the menu, and\n"
                                               "Ctrl+1, 2, 3 pick the voice. To record your\n"
                                               "own voice, start 'horavox --record-voice' or\n"
                                               "pick \"Record a voice\" in the menu entry of\n"
                                               "Horavox; 'horavox --check-voice' (\"Check a\n"
                                               "voice\") tells whether every time is spoken\n"
                                               "right. If a voice folder is still named Path1,\n"
                                               "Path2 or Path3 and no such folder is where the\n"
                                               "clock was started, the installed default voice\n"
                                               "speaks in the desktop's language (or English):\n"
                                               "share/horavox/voices beside bin, or XDG data\n"
                                               "folders. A folder you set always wins. Which\n"
                                               "voice Path1 to Path3 mean is decided when the\n"
                                               "clock starts: a folder that goes missing later\n"
                                               "keeps its voice silent until it is back."),
     false},
    {QT_TRANSLATE_NOOP("horavox::AboutWindow", "\"Settings...\" (Ctrl+,) in the menu sets the\n"
                                               "voices, quiet hours and do-not-disturb. In\n"
                                               "quiet hours the status line names the first\n"
                                               "time after them; while the desktop's do-not-\n"
                                               "disturb keeps the clock quiet, the status line\n"
                                               "says \"quiet: do not disturb\"."),
     false},
    {QT_TRANSLATE_NOOP("horavox::AboutWindow", "Horavox is free software under the GNU General\n"
                                               "Public License, version 3 or later, and comes\n"
                                               "with no warranty: no one answers for a wrong\n"
                                               "time told or any damage. Bugs, voices and ideas\n"
                                               "are welcome at the address above."),
     false},
};
} // namespace

// Translates at each call, so the lines follow the translator installed at that moment. The
// paragraph of the three path settings, for example, gives three lines in English plus one empty
// line after it.
QStringList AboutWindow::helpLines()
{
    QStringList lines;
    for (const HelpParagraph& p : kHelp) {
        // The split comes after the translation, so a translation may have more or fewer lines
        // than the English. Empty lines inside a text are kept.
        lines += tr(p.text).split(QLatin1Char('\n'));
        if (p.blankAfter)
            lines << QString();
    }
    return lines;
}

namespace {

// Lines wider than the widest English one are broken between words, so that
// a longer translation reads as the English does, without a sideways scroll.
QStringList wrapped(const QStringList& lines, const QFontMetrics& metrics)
{
    // Measured from the English source, not from the translated lines, and in the font the
    // caller's metrics describe, so the limit moves with the font instead of being a fixed number
    // of pixels.
    int room = 0;
    for (const HelpParagraph& p : kHelp) {
        for (const QString& line : QString::fromUtf8(p.text).split(QLatin1Char('\n')))
            room = std::max(room, metrics.horizontalAdvance(line));
    }
    QStringList result;
    for (const QString& line : lines) {
        // A line that fits goes through untouched, with its spacing, and so do the empty lines
        // between paragraphs. English lines all take this way, since the widest of them sets the
        // limit.
        if (metrics.horizontalAdvance(line) <= room) {
            result << line;
            continue;
        }
        QString current;
        // Each line is broken by itself and its rest is not joined to the next one, which keeps
        // the line breaks of the translation. Runs of spaces shrink to one here.
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // With room for 100 pixels, a space of 5 and words of 60, 30 and 40, the first two
            // make 95 and stay together; the third would make 140 and starts a new line. A single
            // word wider than the room stands alone, and the test for an empty line keeps a blank
            // one from being put before it.
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                result << current;
                current = word;
            } else {
                current = longer;
            }
        }
        // The loop stores a line only when the next word no longer fits, so the last one is still
        // pending here.
        result << current;
    }
    return result;
}

} // namespace

// Qt::CustomizeWindowHint turns off the default title bar hints, so the frame gets just the ones
// listed: title, system menu and close button. The children have a parent and are deleted with the
// dialog.
AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About..."));
    // Set before the children are made, as they inherit it and are measured with it. A size in
    // pixels, not points, keeps the text in proportion to the pixel coordinates below on screens
    // of different resolution.
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    // No layout manages the children, so another size would leave them where they are.
    setFixedSize(274, 337);
    setSizeGripEnabled(false);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 257, 97);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    // A second frame one pixel inside the first: 257 - 2 = 255 wide and 95 high. Sunken outside
    // and raised inside give a double edge. It is made before the labels, so they lie above it.
    auto* inner = new QFrame(panel);
    inner->setGeometry(1, 1, 255, 95);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    inner->setLineWidth(1);

    auto* icon = new PictureView(programIcon(), panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setAccessibleName(tr("Horavox icon"));
    icon->setGeometry(8, 8, 33, 33);

    auto* product = new QLabel(QStringLiteral("Horavox"), panel);
    product->setObjectName(QStringLiteral("ProductName"));
    product->move(56, 8);
    product->adjustSize();
    // The design's version line is a joke, not a number; the number goes beside the name.
    auto* number = new QLabel(QStringLiteral(HORAVOX_VERSION), panel);
    number->setObjectName(QStringLiteral("VersionNumber"));
    // The name must have its final size by now, because its right edge places the number. right()
    // is the last pixel inside: a name at 56 that is 40 wide ends at 95, and the number starts at
    // 103.
    number->move(product->geometry().right() + 8, 8);
    number->adjustSize();
    auto* version = new QLabel(tr("First (and probably the last) version"), panel);
    version->setObjectName(QStringLiteral("Version"));
    version->move(56, 24);
    version->adjustSize();
    auto* credit = new QLabel(tr("Made by"), panel);
    credit->setObjectName(QStringLiteral("Credit"));
    credit->move(8, 56);
    credit->adjustSize();

    auto* author = new ShadowLabel(tr("The Horavox developers, 2026"), panel, 2);
    author->setObjectName(QStringLiteral("RxLabel1"));
    author->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont authorFont(QStringLiteral("Arial"));
    authorFont.setPixelSize(13);
    // The font goes in before adjustSize(), which takes the size the text needs in the font of
    // that moment.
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

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setGeometry(111, 308, 75, 25);
    // Enter presses this button, through QDialog::keyPressEvent().
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    helpList = new QListWidget(this);
    helpList->setObjectName(QStringLiteral("TextListBox1"));
    helpList->setAccessibleName(tr("Help"));
    helpList->setGeometry(8, 112, 257, 185);
    // A bar that is always there keeps the width left for the text the same, however many lines
    // there are.
    helpList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    helpList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The list's own metrics serve for wrapping and for the item widths below, so both agree with
    // the font the items are drawn in.
    for (const QString& line : wrapped(helpLines(), helpList->fontMetrics())) {
        // Passing the list as parent appends the item and gives the list ownership, so nothing has
        // to delete it here.
        auto* item = new QListWidgetItem(line, helpList);
        // The hint fixes each row at 13 pixels, empty lines included, and makes it 4 pixels wider
        // than its text. When the widest row exceeds the view, the horizontal bar appears.
        item->setSizeHint(QSize(helpList->fontMetrics().horizontalAdvance(line) + 4, 13));
    }
    setTabOrder(okButton, helpList);
}

void AboutWindow::keyPressEvent(QKeyEvent* e)
{
    // No cancel button: Esc leaves the window open.
    if (e->key() == Qt::Key_Escape) {
        // Returning here keeps the key from QDialog::keyPressEvent(), which would reject the
        // dialog.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void AboutWindow::showEvent(QShowEvent* e)
{
    // Only the first show centers the window; when the same object is shown again, it stays where
    // the user moved it.
    if (!placed_) {
        placed_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // The frame's rectangle is used because move() places the frame's corner, not the
            // client area's. For a frame of 274 by 337 on a screen of 1920 by 1080 at the origin,
            // the center is (959, 539) and the corner goes to (823, 371).
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(e);
}

} // namespace horavox
