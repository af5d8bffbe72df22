#pragma once
#include "app/Layout.h"

#include <QObject>
#include <array>

class QCheckBox;
class QLabel;
class QWidget;

namespace horavox {

class VoiceButton;
class VoiceModel;

// The three voice buttons and their boxes, and the hidden labels that hold
// the voice folders and the current voice's number for the settings file
// (object names `but1`..`but3`, `cb1`..`cb3`, `Path1`..`Path3`, `Next`).
class VoiceControls : public QObject {
public:
    VoiceControls(QWidget& window, VoiceModel& voices);

    void place(const MainLayout& layout);
    // The one place where the voice state reaches the controls; no control
    // raises its own event on the way.
    void show();

    QCheckBox* box(int index) const { return boxes_[index]; }

private:
    QWidget& window_;
    VoiceModel& voices_;
    std::array<VoiceButton*, 3> buttons_{};
    std::array<QCheckBox*, 3> boxes_{};
    std::array<QLabel*, 3> folderLabels_{};
    QLabel* nextLabel_ = nullptr;
};

} // namespace horavox
