#include "widgets/ShadowLabel.h"

#include <QPainter>
#include <cstdlib>

namespace horavox {

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent, int shadowSize)
    : QLabel(text, parent), shadowSize_(std::max(0, shadowSize))
{
}

void ShadowLabel::setShadowColor(const QColor& color)
{
    shadowColor_ = color;
    update();
}

QColor ShadowLabel::effectiveShadowColor() const
{
    if (shadowColor_.isValid())
        return shadowColor_;
    // The highlight edge of a light desktop; on a dark one the highlight is
    // close to the light text and would blur it, so the dark edge serves.
    const QColor text = palette().color(foregroundRole());
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    return std::abs(light.lightness() - text.lightness()) >= std::abs(dark.lightness() - text.lightness()) ? light
                                                                                                           : dark;
}

void ShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect box = contentsRect();
    const int flags = int(alignment()) | Qt::TextSingleLine;
    if (shadowSize_ > 0) {
        p.setPen(effectiveShadowColor());
        p.drawText(box, flags, text());
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(box.translated(shadowSize_, shadowSize_), flags, text());
}

} // namespace horavox
