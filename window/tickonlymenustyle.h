// SPDX-License-Identifier: MIT
// The application's style, except that a menu item that can carry a check
// mark but does not shows nothing where the base style draws an empty box.
#pragma once

#include <QProxyStyle>

class TickOnlyMenuStyle final : public QProxyStyle {
 public:
  // Wraps a new instance of the style the application uses; `owner` frees it.
  explicit TickOnlyMenuStyle(QObject* owner);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
