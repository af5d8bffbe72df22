#pragma once
#include <QMargins>
#include <QRect>

namespace horavox {

// Positions of the main window's controls for an outer window size W x H
// (frame and title bar included). Sizes below the minimum are the caller's to
// raise first; this is the arithmetic alone.
struct MainLayout {
    static constexpr int MinWidth = 220;
    static constexpr int MinHeight = 150;
    static constexpr int ClockLeft = 24;
    static constexpr int SliderWidth = 41;

    QRect clock;
    QRect speakButton;
    int sliderHeight = 0;
    // The slider's position labels, from 10 minutes (position 0) to 60.
    int labelTops[4] = {};
    QRect voiceButtons[3];
    QPoint voiceBoxes[3]; // check boxes keep their design sizes
};

MainLayout computeLayout(int outerWidth, int outerHeight);

// The frame the window's outer sizes and positions are counted with: a
// classic sizeable frame, 4-pixel borders and a caption that reaches 23
// pixels down. Whatever frame the window manager draws (none, a tall title,
// thin borders), the client area is the outer rectangle less this frame, so
// the controls fit it the same way everywhere.
inline constexpr QMargins kClassicFrame{4, 23, 4, 4};

QRect clientForOuter(const QRect& outer);
QRect outerForClient(const QRect& client);
QSize clientSizeForOuter(QSize outer);
QSize outerSizeForClient(QSize client);

// The smallest client area: the minimum outer size less the classic frame.
QSize minimumClientSize();

} // namespace horavox
