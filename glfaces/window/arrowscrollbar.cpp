// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "arrowscrollbar.h"

#include <QKeyEvent>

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
