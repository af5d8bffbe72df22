#include "base/UiPlayback.h"

#include <QEventLoop>
#include <QMetaObject>
#include <thread>

namespace horavox {

template <typename F> auto UiPlayback::waitFor(F&& work)
{
    using Result = decltype(work());
    Result result{};
    QEventLoop loop;
    busy_ = true;
    std::thread worker([&] {
        result = work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    busy_ = false;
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
