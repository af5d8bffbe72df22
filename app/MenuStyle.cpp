/*
 * Draws a menu item through the desktop style as if it were unselected and had no icon, then adds
 * a raised edge when it is selected and enabled. Other controls pass straight through to the base
 * style.
 */
#include "app/MenuStyle.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <qdrawutil.h>

namespace horavox {

namespace {

// The desktop's own style (the application's), so the menu looks like the
// other menus there; the raised item is drawn over it.
QStyle* desktopStyle()
{
    // A new instance is made because QProxyStyle takes ownership of its base; handing it the
    // application's own style would have that deleted along with this one.
    QStyle* style = QStyleFactory::create(QApplication::style()->name());
    return style ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace

RaisedMenuStyle::RaisedMenuStyle() : QProxyStyle(desktopStyle()) {}

void RaisedMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem plain = *item;
    // Read from the original item, since the copy loses State_Selected so that the base style
    // paints no highlight.
    const bool selected = (item->state & State_Selected) && (item->state & State_Enabled);
    plain.state &= ~State_Selected;
    plain.icon = QIcon();
    plain.maxIconWidth = 0;
    painter->fillRect(plain.rect, plain.palette.color(QPalette::Window));
    QProxyStyle::drawControl(element, &plain, painter, widget);
    if (selected && item->menuItemType != QStyleOptionMenuItem::Separator)
        qDrawShadePanel(painter, item->rect.adjusted(1, 0, -1, 0), item->palette, false, 1);
}

int RaisedMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_SmallIconSize && qobject_cast<const QMenu*>(widget))
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace horavox
