#include "Layout.h"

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

void SpringBack::reported(QSize size)
{
    if (asked_) {
        if (size != *asked_ && belowMinimum(size))
            refused_ = size;
        asked_.reset();
    }
    if (!belowMinimum(size))
        refused_.reset();
}

std::optional<QSize> SpringBack::request(QSize size)
{
    if (!belowMinimum(size) || asked_ || refused_ == size)
        return std::nullopt;
    asked_ = size.expandedTo(minimumClientSize());
    return asked_;
}

} // namespace horavox
