#pragma once
#include "Alarm.h"

#include <QColor>
#include <QDateTime>
#include <QWidget>
#include <functional>

class QPainter;
class QTimer;

namespace horavox {

// The clock control: a digital or analog face redrawn about twice a second,
// a font that always fits the control, and the alarm that drives the
// speaking schedule. Ticks run on the UI thread, aligned to the wall clock.
class ClockWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(ShowMode showMode READ showMode WRITE setShowMode)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QColor dotsColor READ dotsColor WRITE setDotsColor)
    Q_PROPERTY(int alarmHour READ alarmHour WRITE setAlarmHour)
    Q_PROPERTY(int alarmMinute READ alarmMinute WRITE setAlarmMinute)
    Q_PROPERTY(int alarmSecond READ alarmSecond WRITE setAlarmSecond)
    Q_PROPERTY(bool alarmEnabled READ alarmEnabled WRITE setAlarmEnabled)
public:
    enum ShowMode { scDigital = 0, scAnalog = 1 };
    Q_ENUM(ShowMode)

    using TimeSource = std::function<QDateTime()>;
    using MonotonicSource = std::function<qint64()>;

    explicit ClockWidget(QWidget* parent = nullptr);
    ~ClockWidget() override;

    ShowMode showMode() const { return showMode_; }
    void setShowMode(ShowMode mode);

    // An invalid colour draws in the palette's window-text colour.
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);
    QColor effectiveFontColor() const;
    QColor dotsColor() const { return dotsColor_; }
    void setDotsColor(const QColor& color);

    // Alarm fields; out of range throws std::out_of_range.
    void setAlarmHour(int hour) { alarm_.setAlarmHour(hour); }
    void setAlarmMinute(int minute) { alarm_.setAlarmMinute(minute); }
    void setAlarmSecond(int second) { alarm_.setAlarmSecond(second); }
    int alarmHour() const { return alarm_.alarmHour(); }
    int alarmMinute() const { return alarm_.alarmMinute(); }
    int alarmSecond() const { return alarm_.alarmSecond(); }
    void setAlarmEnabled(bool enabled) { alarm_.setAlarmEnabled(enabled); }
    bool alarmEnabled() const { return alarm_.alarmEnabled(); }
    bool alarmArmed() const { return alarm_.isArmed(); }
    // Sets the alarm to `target`, armed relative to the time the plan was made.
    void plan(QTime target, const QDateTime& madeAt) { alarm_.plan(target, madeAt); }

    // Local wall time (default QDateTime::currentDateTime) and a monotonic
    // millisecond clock (default QElapsedTimer); both for tests.
    void setTimeSource(TimeSource source);
    void setMonotonicSource(MonotonicSource source);
    QDateTime currentDateTime() const { return now_(); }

    // While this returns true (a sentence is playing) ticks only redraw;
    // the alarm is checked at the first tick after.
    void setBusyCheck(std::function<bool()> busy) { busy_ = std::move(busy); }

    QSize sizeHint() const override { return {195, 75}; }

public slots:
    // One tick: redraw, then check the alarm. Normally driven by the timer.
    void tick();

signals:
    // The planned minute has begun. Connect directly; the next check waits
    // until the handler returns.
    void alarm();
    // The plan was missed or the wall clock jumped; plan again from now.
    void replanNeeded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void scheduleTick();
    void fitFont();
    void paintDigital(QPainter& p, QTime t);
    void paintAnalog(QPainter& p, QTime t);

    TimeSource now_;
    MonotonicSource monotonic_;
    std::function<bool()> busy_;
    Alarm alarm_;
    QTimer* timer_;
    ShowMode showMode_ = scDigital;
    QColor fontColor_;
    QColor dotsColor_{Qt::yellow};
    bool fitting_ = false;
    bool inHandler_ = false;
    qint64 paintedSecond_ = -1;
};

} // namespace horavox
