#pragma once
#include <QColor>
#include <QLabel>

namespace horavox {

// A label whose text carries a shadow toward the upper left: the text itself
// is drawn shadowSize pixels right of and below its shadow. An invalid shadow
// colour means the palette's highlight edge colour (QPalette::Light), or its
// dark edge colour where that stands further from the text (dark themes).
class ShadowLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int shadowSize READ shadowSize)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
public:
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr, int shadowSize = 1);

    int shadowSize() const { return shadowSize_; }
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);
    QColor effectiveShadowColor() const;

    QSize sizeHint() const override { return QLabel::sizeHint() + QSize(shadowSize_, shadowSize_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shadowSize_;
    QColor shadowColor_;
};

} // namespace horavox
