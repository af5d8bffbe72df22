#pragma once
#include <QMargins>
#include <QRect>
#include <optional>

namespace horavox {

// Positions of the main window's controls for an outer window size W x H
// (frame and title bar included). Sizes below the minimum are the caller's to
// raise first; this is the arithmetic alone.
struct MainLayout {
    static constexpr int MinWidth = 220;
    static constexpr int MinHeight = 150;
    static constexpr int SatLeft = 24;
    static constexpr int IntWidth = 41;

    QRect sat;
    QRect dugme;
    int intHeight = 0;
    int l60Top = 0, l30Top = 0, l15Top = 0, l10Top = 0;
    QRect but[3];
    QPoint box[3]; // check boxes keep their design sizes
};

MainLayout computeLayout(int outerWidth, int outerHeight);

// The frame the window's outer sizes and positions are counted with: a
// classic sizeable frame, 4-pixel borders and a caption that reaches 23
// pixels down. Whatever frame the window manager draws (none, a tall title,
// thin borders), the client area is the outer rectangle less this frame, so
// the controls fit it the same way everywhere.
inline constexpr QMargins kClassicFrame{4, 23, 4, 4};

QRect clientForOuter(const QRect& outer);
QRect outerForClient(const QRect& client);
QSize clientSizeForOuter(QSize outer);
QSize outerSizeForClient(QSize client);

// The smallest client area: the minimum outer size less the classic frame.
QSize minimumClientSize();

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

} // namespace horavox
