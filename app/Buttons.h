#pragma once
#include <QAbstractButton>
#include <QIcon>
#include <QPushButton>

namespace horavox {

// A flat button whose whole face is painted in its Color; it looks raised
// while the pointer is over it and sunken while pressed. Takes no focus; its
// short-cut clicks it at once, and does nothing while it is disabled. A
// screen reader finds it as a push button, checked while it is current.
class VoiceButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit VoiceButton(QWidget* parent = nullptr);
    void setColor(const QColor& c);
    QColor color() const { return color_; }

    // Whether it stands for the current voice; what the colour shows.
    bool isCurrent() const { return current_; }
    void setCurrent(bool current);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    bool event(QEvent* e) override;

private:
    QColor color_;
    bool hovered_ = false;
    bool current_ = false;
};

// Push button with a picture in its top-left corner and the caption in its
// bottom-right corner.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QIcon& picture, const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    QIcon picture_;
};

} // namespace horavox
