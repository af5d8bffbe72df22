#include "app/SizeKeeper.h"
#include "app/Layout.h"
#include "base/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace horavox {

namespace {

bool belowMinimum(QSize size)
{
    return size.width() < minimumClientSize().width() || size.height() < minimumClientSize().height();
}

// After giving in to a size below the minimum, the window asks once more
// then, and it settles a while after a request made while the frame was
// held; both wait for the user to let go of the frame (a stacking manager
// refuses or drops every request while the frame is held), but no longer
// than the limit.
const int kRetryMs = 1000;
const int kSettleMs = 1000;
const int kHeldPollMs = 250;
const int kHeldLimitMs = 60000;

bool x11PointerButtonHeld(const QWidget* window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle())
        return false;
    xcb_connection_t* c = x11->connection();
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, static_cast<xcb_window_t>(window->winId())), nullptr),
        &std::free);
    return reply && (reply->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3)) != 0;
}

} // namespace

bool SpringBack::reported(QSize size)
{
    if (size != lastGiven_)
        settled_ = false;
    lastGiven_ = size;
    bool givenIn = false;
    if (asked_) {
        // The same size again is the manager's no; any other size ends the
        // wait too (the user still drags the frame, or the manager gave in
        // part) and is asked about afresh.
        refusals_ = size == asked_->from ? refusals_ + 1 : 0;
        if (refusals_ >= kRefusalsToGiveIn) {
            refused_ = size;
            givenIn = true;
        }
        asked_.reset();
    }
    if (!belowMinimum(size)) {
        refused_.reset();
        refusals_ = 0;
        retried_ = false;
    }
    return givenIn;
}

std::optional<QSize> SpringBack::request(QSize size)
{
    if (!belowMinimum(size) || asked_ || refused_ == size)
        return std::nullopt;
    if (size != lastFrom_) {
        refusals_ = 0;
        retried_ = false;
    }
    return ask(size);
}

std::optional<QSize> SpringBack::retry(QSize size)
{
    if (refused_ != size || retried_ || asked_)
        return std::nullopt;
    retried_ = true;
    refused_.reset();
    // One more refusal gives in again.
    refusals_ = kRefusalsToGiveIn - 1;
    return ask(size);
}

std::optional<QSize> SpringBack::settle(QSize size)
{
    // A size given in to is laid out as the minimum whatever the record says.
    if (!lastGiven_.isValid() || size == lastGiven_ || settled_ || refused_ == lastGiven_)
        return std::nullopt;
    settled_ = true;
    asked_.reset();
    return lastGiven_;
}

std::optional<QSize> SpringBack::ask(QSize size)
{
    lastFrom_ = size;
    asked_ = Request{size, size.expandedTo(minimumClientSize())};
    return asked_->to;
}

SizeKeeper::SizeKeeper(QWidget& window)
    : QObject(&window), window_(window), pointerButtonHeld_([this] { return x11PointerButtonHeld(&window_); })
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        afterPointerRelease(
            [this] {
                if (const std::optional<QSize> given = springBack_.settle(window_.size()))
                    window_.resize(*given);
            },
            kSettleMs);
    });
}

void SizeKeeper::keep()
{
    if (!window_.isVisible())
        window_.resize(window_.size().expandedTo(minimumClientSize()));
    else if (const std::optional<QSize> ask = springBack_.request(window_.size()))
        askWindowManager(*ask);
}

void SizeKeeper::watchHandle()
{
    if (window_.windowHandle())
        window_.windowHandle()->installEventFilter(this);
}

void SizeKeeper::askWindowManager(QSize size)
{
    const bool held = frameHeld();
    window_.resize(size);
    if (held)
        settle_.start();
}

void SizeKeeper::afterPointerRelease(const std::function<void()>& then, int waitedMs)
{
    if (waitedMs < kHeldLimitMs && frameHeld()) {
        QTimer::singleShot(kHeldPollMs, this,
                           [this, then, waitedMs] { afterPointerRelease(then, waitedMs + kHeldPollMs); });
        return;
    }
    guarded(then);
}

bool SizeKeeper::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == window_.windowHandle() && e->type() == QEvent::Resize
        && springBack_.reported(static_cast<QResizeEvent*>(e)->size()))
        QTimer::singleShot(kRetryMs, this, [this] {
            afterPointerRelease(
                [this] {
                    if (const std::optional<QSize> ask = springBack_.retry(window_.size()))
                        askWindowManager(*ask);
                },
                kRetryMs);
        });
    return QObject::eventFilter(watched, e);
}

} // namespace horavox
