#pragma once
#include <QProxyStyle>

namespace horavox {

// Menu look of the context menu: the item under the pointer is drawn as a
// raised button instead of being filled with the highlight colour, and items
// leave no room for pictures.
class RaisedMenuStyle : public QProxyStyle {
public:
    RaisedMenuStyle();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace horavox
