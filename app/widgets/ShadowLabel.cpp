#include "ShadowLabel.h"

#include <QPainter>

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

void ShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect box = contentsRect();
    const int flags = int(alignment()) | Qt::TextSingleLine;
    if (shadowSize_ > 0) {
        p.setPen(shadowColor_.isValid() ? shadowColor_ : palette().color(QPalette::Light));
        p.drawText(box, flags, text());
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(box.translated(shadowSize_, shadowSize_), flags, text());
}

} // namespace horavox
