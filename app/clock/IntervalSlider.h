#pragma once
#include <QPixmap>
#include <QWidget>

namespace horavox {

class ShadowLabel;

// The vertical interval slider: positions 0..3 with 3 at the top, a dot at
// each position, a pointing hand as thumb that follows the mouse smoothly
// while dragged. valueChanged fires after every real change of the position
// (program or user), never when set to the current one; a drag reports each
// position it passes. Children "l60", "l30", "l15", "l10" name the positions;
// their tops are the owner's to place.
class IntervalSlider : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    static constexpr int MinValue = 0;
    static constexpr int MaxValue = 3;
    static constexpr int EdgeSize = 4;
    static constexpr int ThumbSize = 16;

    explicit IntervalSlider(QWidget* parent = nullptr);

    int value() const { return value_; }
    // Label of position 0..3 (l10, l15, l30, l60).
    ShadowLabel* label(int position) const { return labels_[position]; }
    // Centre of the thumb at `position`, in the slider's coordinates.
    QPoint thumbCentre(int position) const;

    QSize sizeHint() const override { return {41, 105}; }

    // "every 15 minutes": the interval of `position` as a screen reader says it.
    static QString valueText(int position);

public slots:
    // Clamped to 0..3.
    void setValue(int value);

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int topCentreY() const;
    int bottomCentreY() const;
    int nearestPosition(int y) const;
    QRect thumbRect(int centreY) const;
    void stepTo(int target);

    int value_ = MinValue;
    bool dragging_ = false;
    int dragOffset_ = 0; // thumb centre minus mouse y at the grab
    int dragY_ = 0;      // thumb centre while dragging
    QPixmap thumb_;
    QPixmap thumbGrey_;
    ShadowLabel* labels_[4] = {};
};

} // namespace horavox
