// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "commandbutton.h"

#include <QKeyEvent>

namespace {

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event)) {
        // Enter with Shift, Ctrl or Alt held does nothing; some desktop themes would otherwise
        // make it press the button.
        const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (!(event->modifiers() & held))
            click(); // a held Enter repeats the click, as the key repeats
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
    event->accept();
}

void CommandButton::keyReleaseEvent(QKeyEvent* event)
{
    QPushButton::keyReleaseEvent(event);
    event->accept();
}
