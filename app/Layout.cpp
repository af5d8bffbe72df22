/*
 * Turns an outer window size into control rectangles by plain integer arithmetic, and converts
 * between outer and client measures with one constant frame. No function keeps state, so equal
 * sizes give equal layouts.
 */
#include "app/Layout.h"

namespace horavox {

MainLayout computeLayout(int W, int H)
{
    MainLayout l;
    const int clockHeight = H - 75;
    l.clock = QRect(MainLayout::ClockLeft, 0, W - 25, clockHeight);
    const int buttonLeft = W - 110;
    l.speakButton = QRect(buttonLeft, clockHeight + 1, 100, 25);
    l.sliderHeight = H - 45;
    l.labelTops[3] = 5;
    l.labelTops[2] = (H / 3) - 17;
    l.labelTops[1] = ((2 * H) / 3) - 39;
    l.labelTops[0] = H - 60;

    const int top = clockHeight + 1;
    // The three voice buttons share what the slider and the speak button leave. At W = 220,
    // buttonLeft is 110 and each gets (110 - 41 - 5) / 3 = 21 pixels, at 42, 65 and 88, ending
    // just short of 110.
    const int width = (buttonLeft - MainLayout::SliderWidth - 5) / 3;
    int left = MainLayout::SliderWidth + 1;
    for (int i = 0; i < 3; ++i) {
        l.voiceButtons[i] = QRect(left, top, width, 25);
        // One centring constant for all three boxes, though two of them are wider.
        l.voiceBoxes[i] = QPoint(left + ((width - 15) / 2), clockHeight + 6);
        left += width + 2;
    }
    return l;
}

QRect clientForOuter(const QRect& outer)
{
    return outer.marginsRemoved(kClassicFrame);
}

QRect outerForClient(const QRect& client)
{
    return client.marginsAdded(kClassicFrame);
}

QSize clientSizeForOuter(QSize outer)
{
    return outer.shrunkBy(kClassicFrame);
}

QSize outerSizeForClient(QSize client)
{
    return client.grownBy(kClassicFrame);
}

QSize minimumClientSize()
{
    return clientSizeForOuter(QSize(MainLayout::MinWidth, MainLayout::MinHeight));
}

} // namespace horavox
