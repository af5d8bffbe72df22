#pragma once
#include <QColor>
#include <QLabel>

namespace horavox {

// A label whose text carries a shadow toward the upper left, the text itself
// drawn shadowSize pixels right and down of it. An invalid shadow colour
// means the palette's highlight edge colour (QPalette::Light).
class ShadowLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int shadowSize READ shadowSize WRITE setShadowSize)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
public:
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    int shadowSize() const { return shadowSize_; }
    void setShadowSize(int size);
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shadowSize_ = 1;
    QColor shadowColor_;
};

} // namespace horavox
