#include "app/VoiceControls.h"
#include "app/Buttons.h"
#include "base/Application.h"
#include "speech/VoiceModel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace horavox {

namespace {

// Pure blue, as the current voice always had; on a dark button face it would
// hardly show, so a dark theme gets a lighter blue.
QColor currentVoiceColor(const QColor& face)
{
    return face.lightness() >= 128 ? QColor(0, 0, 255) : QColor(90, 140, 255);
}

} // namespace

VoiceControls::VoiceControls(QWidget& window, VoiceModel& voices) : QObject(&window), window_(window), voices_(voices)
{
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        buttons_[i] = new VoiceButton(&window);
        buttons_[i]->setObjectName(QStringLiteral("but%1").arg(n));
        buttons_[i]->setAccessibleName(QCoreApplication::translate("horavox::VoiceControls", "Voice %1").arg(n));
        // The voice buttons take no focus; Ctrl+1..3 reach them from the keyboard.
        buttons_[i]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        connectGuarded(buttons_[i], &QAbstractButton::clicked, this, [this, n] { voices_.select(n); });

        boxes_[i] = new QCheckBox(&window);
        boxes_[i]->setObjectName(QStringLiteral("cb%1").arg(n));
        boxes_[i]->setAccessibleName(
            QCoreApplication::translate("horavox::VoiceControls", "Voice %1 takes part").arg(n));
        const int side = i == 0 ? 15 : 17;
        boxes_[i]->resize(side, side);
        boxes_[i]->setAutoFillBackground(true);
        connect(boxes_[i], &QCheckBox::toggled, this, [this, n](bool on) {
            guarded([this, n, on] { voices_.setTakesPart(n, on); });
            // A box the model kept as it was (voice 1) must show so again.
            show();
        });

        folderLabels_[i] = new QLabel(&window);
        folderLabels_[i]->setObjectName(QStringLiteral("Path%1").arg(n));
        folderLabels_[i]->setEnabled(false);
        folderLabels_[i]->hide();
    }
    nextLabel_ = new QLabel(&window);
    nextLabel_->setObjectName(QStringLiteral("Next"));
    nextLabel_->setEnabled(false);
    nextLabel_->hide();
    connect(&voices_, &VoiceModel::changed, this, &VoiceControls::show);
    show();
}

void VoiceControls::place(const MainLayout& layout)
{
    for (int i = 0; i < 3; ++i) {
        buttons_[i]->setGeometry(layout.voiceButtons[i]);
        boxes_[i]->move(layout.voiceBoxes[i]);
    }
}

void VoiceControls::show()
{
    const VoiceState& s = voices_.state();
    const QColor face = window_.palette().color(QPalette::Button);
    for (int i = 0; i < 3; ++i) {
        const QColor color = s.highlighted[i] ? currentVoiceColor(face) : face;
        buttons_[i]->setColor(color);
        buttons_[i]->setEnabled(s.selectable[i]);
        QPalette pal = boxes_[i]->palette();
        pal.setColor(QPalette::Window, color);
        boxes_[i]->setPalette(pal);
        const QSignalBlocker block(boxes_[i]);
        boxes_[i]->setChecked(s.takesPart[i]);
        // Folder names are bytes; a name that is no valid UTF-8 still shows.
        const QString folder = QString::fromLocal8Bit(s.folders[i]);
        folderLabels_[i]->setText(folder);
        buttons_[i]->setToolTip(folder);
        boxes_[i]->setToolTip(folder);
        // Set apart from the hint, so that a screen reader hears of the change.
        buttons_[i]->setAccessibleDescription(folder);
        boxes_[i]->setAccessibleDescription(folder);
        buttons_[i]->setCurrent(s.highlighted[i]);
    }
    nextLabel_->setText(QString::fromLocal8Bit(s.nextCaption));
}

} // namespace horavox
