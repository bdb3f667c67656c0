// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "arrowscrollbar.h"

#include <QKeyEvent>
#include <QPainter>

void ArrowScrollBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        triggerAction(SliderSingleStepAdd);
        break;
    default:
        // Home, End and the page keys already go the right way.
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ArrowScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    // The window's focus widget rather than hasFocus(): the ring stays while the window is not
    // active, to show where the keys will go when it is (a compositor without a keyboard, as a
    // headless one, never makes it active). Qt repaints a bar when it gains or loses the focus.
    if (window()->focusWidget() != this)
        return;
    // Over the bar's own edge, inside its box: the grid leaves no room round the bars, and the
    // bar keeps its size and its parts their places.
    QPainter painter(this);
    const QColor ring = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect box = rect();
    const int w = FocusRingWidth;
    painter.fillRect(QRect(box.left(), box.top(), box.width(), w), ring);
    painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), ring);
    painter.fillRect(QRect(box.left(), box.top(), w, box.height()), ring);
    painter.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()), ring);
}
