#pragma once
#include <QObject>
#include <QSize>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

namespace horavox {

// Keeps the window at its minimum without fighting the window manager. A
// client size below the minimum is answered with a request for the minimum.
// When the manager answers three requests in a row with the same size again
// (a tiling manager keeping its tile), it has the last word: that size is
// kept, laid out as the minimum and clipped. It is asked about once more a
// little later, once the user has let go of the frame (retry), as a stacking
// manager refuses the same way while the frame is held, and then no more
// until the manager hands another size. Any other answer is a new size, which
// springs back as usual.
// Qt takes a size asked for as granted until the answer comes, and a stacking
// manager may drop a request made while the frame is held, or answer it
// without the answer reaching the window (openbox during a drag): the window
// would think itself at the minimum, clipped, and ask nothing more. So a
// while after a request made while the frame was held, once it is let go,
// the window settles: it takes the manager's last size as its own, which
// asks afresh; once for each size the manager gives.
class SpringBack {
public:
    // The window manager reported the client size `size`; true when the
    // window gives in to it now, and retry() is due a little later.
    bool reported(QSize size);
    // The size to ask the window manager for while the client is `size`;
    // none to keep it.
    std::optional<QSize> request(QSize size);
    // The one further request for a size given in to, if the client still
    // has that size.
    std::optional<QSize> retry(QSize size);
    // A while after a request made while the frame was held, with the
    // window's own record at `size`: the size to take (the request counts as
    // lost), or none when the record is the manager's last size, that size
    // was taken before or the window gave in to it.
    std::optional<QSize> settle(QSize size);

private:
    struct Request {
        QSize from, to;
    };
    static constexpr int kRefusalsToGiveIn = 3;
    std::optional<QSize> ask(QSize size);

    std::optional<Request> asked_; // not answered yet
    QSize lastFrom_;               // the size last asked from
    int refusals_ = 0;             // answers in a row that kept lastFrom_
    bool retried_ = false;         // lastFrom_ had its retry
    std::optional<QSize> refused_; // kept after kRefusalsToGiveIn refusals
    QSize lastGiven_;              // the size the manager reported last
    bool settled_ = false;         // lastGiven_ was taken by settle()
};

// Keeps the main window at its minimum size: asks the window manager for it,
// follows the manager's answers on the window's handle, and waits for the
// user to let go of the frame before it asks again or settles.
class SizeKeeper : public QObject {
public:
    explicit SizeKeeper(QWidget& window);

    // Called by every layout pass: a hidden window is simply raised to the
    // minimum, a shown one asks the window manager.
    void keep();
    // The window manager's answers come to the window's handle once shown.
    void watchHandle();

    // Whether a pointer button is held anywhere on the desktop (X11; false
    // elsewhere). Tests stand in for the desktop's pointer.
    using ButtonQuery = std::function<bool()>;
    void setPointerButtonQuery(ButtonQuery query) { pointerButtonHeld_ = std::move(query); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Resizes to a size asked of the window manager; settles a while later
    // when the frame is held.
    void askWindowManager(QSize size);
    bool frameHeld() const { return pointerButtonHeld_ && pointerButtonHeld_(); }
    // Runs `then` once no pointer button is held (polled), waitedMs into the wait.
    void afterPointerRelease(const std::function<void()>& then, int waitedMs);

    QWidget& window_;
    SpringBack springBack_;
    ButtonQuery pointerButtonHeld_;
    QTimer settle_; // a while after a request made while the frame was held
};

} // namespace horavox
