#include "app/Layout.h"

namespace horavox {

MainLayout computeLayout(int W, int H)
{
    MainLayout l;
    const int satHeight = H - 75;
    l.sat = QRect(MainLayout::SatLeft, 0, W - 25, satHeight);
    const int dugmeLeft = W - 110;
    l.dugme = QRect(dugmeLeft, satHeight + 1, 100, 25);
    l.intHeight = H - 45;
    l.l60Top = 5;
    l.l30Top = (H / 3) - 17;
    l.l15Top = ((2 * H) / 3) - 39;
    l.l10Top = H - 60;

    const int top = satHeight + 1;
    const int width = (dugmeLeft - MainLayout::IntWidth - 5) / 3;
    int left = MainLayout::IntWidth + 1;
    for (int i = 0; i < 3; ++i) {
        l.but[i] = QRect(left, top, width, 25);
        // One centring constant for all three boxes, though two of them are wider.
        l.box[i] = QPoint(left + ((width - 15) / 2), satHeight + 6);
        left += width + 2;
    }
    return l;
}

QRect clientForOuter(const QRect& outer)
{
    return outer.marginsRemoved(kClassicFrame);
}

QRect outerForClient(const QRect& client)
{
    return client.marginsAdded(kClassicFrame);
}

QSize clientSizeForOuter(QSize outer)
{
    return outer.shrunkBy(kClassicFrame);
}

QSize outerSizeForClient(QSize client)
{
    return client.grownBy(kClassicFrame);
}

QSize minimumClientSize()
{
    return clientSizeForOuter(QSize(MainLayout::MinWidth, MainLayout::MinHeight));
}

namespace {

bool belowMinimum(QSize size)
{
    return size.width() < minimumClientSize().width() || size.height() < minimumClientSize().height();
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

} // namespace horavox
