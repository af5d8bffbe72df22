#pragma once
#include <QRect>

namespace horavox {

// Positions of the main window's controls for an outer window size W x H
// (frame and title bar included). Sizes below the minimum are the caller's to
// raise first; this is the arithmetic alone.
struct MainLayout {
    static constexpr int MinWidth = 220;
    static constexpr int MinHeight = 150;
    static constexpr int SatLeft = 24;
    static constexpr int IntWidth = 41;

    QRect sat;
    QRect dugme;
    int intHeight = 0;
    int l60Top = 0, l30Top = 0, l15Top = 0, l10Top = 0;
    QRect but[3];
    QPoint box[3]; // check boxes keep their design sizes
};

MainLayout computeLayout(int outerWidth, int outerHeight);

} // namespace horavox
