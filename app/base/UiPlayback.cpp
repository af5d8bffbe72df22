#include "base/UiPlayback.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <thread>
#include <vector>

namespace horavox {

// Takes the input the window system hands to the windows while a sentence
// plays and hands it on afterwards, in order. QEventLoop's
// ExcludeUserInputEvents would hold input too, but it also holds the window
// manager's close request for as long as the sentence lasts.
class HeldInput : public QObject {
public:
    HeldInput() { qApp->installEventFilter(this); }
    ~HeldInput() override
    {
        for (const Held& h : events_)
            delete h.event;
    }

    void release()
    {
        std::vector<Held> events;
        events.swap(events_);
        for (const Held& h : events) {
            if (!h.window) {
                delete h.event;
            } else if (h.event->type() == QEvent::KeyPress || h.event->type() == QEvent::KeyRelease) {
                // A key press sent rather than delivered by the window system
                // is offered to the short-cuts first, as it was not when held.
                QObject* focus = h.window->focusObject();
                QCoreApplication::postEvent(focus ? focus : h.window.data(), h.event);
            } else {
                QCoreApplication::postEvent(h.window, h.event);
            }
        }
    }

    bool holding = false;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!holding || !event->spontaneous())
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Taken as claimed by the focus widget, so that no short-cut
            // fires now and the key press itself comes to the window.
            event->accept();
            return true;
        }
        if (!receiver->isWindowType() || !isInput(event->type()))
            return false;
        // A bound for a sentence of hours under a stream of mouse moves.
        if (events_.size() < 10000)
            events_.push_back({static_cast<QWindow*>(receiver), copy(event)});
        return true;
    }

private:
    struct Held {
        QPointer<QWindow> window;
        QEvent* event;
    };

    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture: return true;
        default: return false;
        }
    }

    static QEvent* copy(const QEvent* event)
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return event->clone();
        const auto* key = static_cast<const QKeyEvent*>(event);
        return new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                             key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                             static_cast<quint16>(key->count()), key->device());
    }

    std::vector<Held> events_;
};

UiPlayback::UiPlayback(AudioOutput& inner) : inner_(inner) {}

UiPlayback::~UiPlayback() = default;

void UiPlayback::releaseHeldInput()
{
    // A sentence is many plays: what the user did waits for the last of them.
    if (held_ && !busy_) {
        held_->holding = false;
        held_->release();
        // No filter sees the application's events between sentences; this
        // may run in a call of its own timer, so the filter goes later.
        held_.release()->deleteLater();
    }
}

template <typename F> auto UiPlayback::waitFor(F&& work)
{
    using Result = decltype(work());
    Result result{};
    QEventLoop loop;
    if (!held_)
        held_ = std::make_unique<HeldInput>();
    held_->holding = true;
    busy_ = true;
    std::thread worker([&] {
        result = work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    busy_ = false;
    // Runs in the next event loop that turns; in the wait for the sentence's
    // next recording it does nothing, and that wait's end asks again.
    QTimer::singleShot(0, held_.get(), [this] { releaseHeldInput(); });
    return result;
}

bool UiPlayback::play(const std::string& path)
{
    return waitFor([&] { return inner_.play(path); });
}

bool UiPlayback::playSamples(const float* samples, size_t frames, unsigned rate, unsigned channels)
{
    return waitFor([&] { return inner_.playSamples(samples, frames, rate, channels); });
}

void UiPlayback::finish()
{
    waitFor([&] {
        inner_.finish();
        return true;
    });
}

} // namespace horavox
