// SPDX-License-Identifier: MIT
#include "window/tickonlymenustyle.h"

#include <QApplication>
#include <QMenu>
#include <QStyleOption>

// The proxy takes ownership of its base style, so it gets one of its own
// rather than the application's instance.
TickOnlyMenuStyle::TickOnlyMenuStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
  setParent(owner);
}

void TickOnlyMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
  const bool emptyMenuBox =
      element == PE_IndicatorCheckBox && !(option->state & State_On) && qobject_cast<const QMenu*>(widget);
  if (!emptyMenuBox) QProxyStyle::drawPrimitive(element, option, painter, widget);
}
