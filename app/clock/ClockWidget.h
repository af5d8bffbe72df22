#pragma once
#include "clock/ClockMath.h"
#include "schedule/WallClock.h"
#include "settings/SettingsHost.h"

#include <QColor>
#include <QDateTime>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QPainter;
class QTimer;

namespace horavox {

// The clock control: a digital or analog face redrawn about twice a second
// and a font that always fits the control. Ticks run on the UI thread,
// aligned to the wall clock; each is passed on as ticked() for the speaking
// schedule.
class ClockWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
public:
    explicit ClockWidget(QWidget* parent = nullptr);
    ~ClockWidget() override;

    ShowMode showMode() const { return showMode_; }
    void setShowMode(ShowMode mode);

    // An invalid colour draws in the palette's window-text colour.
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);
    QColor effectiveFontColor() const;
    QColor dotsColor() const { return dotsColor_; }

    // The time as the face shows it now, hours to seconds ("21:45:05"); what
    // a screen reader reads.
    QString shownTime() const;

    // Local wall time; QDateTime::currentDateTime unless a test sets another.
    void setWallClock(WallClock clock);

    QSize sizeHint() const override { return {195, 75}; }

public slots:
    // One tick: redraw, then ticked(). Normally driven by the timer.
    void tick();

signals:
    void ticked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Dragging the clock starts a drag that nothing accepts: the pointer
    // shows "no drop" until the button is released, and nothing else happens.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void scheduleTick();
    void fitFont();
    void paintDigital(QPainter& p, QTime t);
    void paintAnalog(QPainter& p, QTime t);
    clockmath::Dial faceDial() const;
    // Background and dots, drawn once for a size, ratio and set of colors.
    const QPixmap& dialPicture();
    void paintDial(QPainter& p);
    // What a new second changes on the face: the hands' circle, or the text.
    QRect changingRect(QTime t) const;

    WallClock now_;
    QTimer* timer_;
    ShowMode showMode_ = ShowMode::Digital;
    QColor fontColor_;
    QColor dotsColor_{Qt::yellow};
    bool fitting_ = false;
    qint64 paintedSecond_ = -1;
    QPixmap dial_;
    QList<QColor> dialColors_;
    QRect paintedText_;
    QPoint dragStart_;
};

} // namespace horavox
