// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

// A push button that keeps every key it is given while it holds the focus. Enter (without Shift,
// Ctrl or Alt) and Space click it, Tab and the arrows move the focus on, and anything else is
// ignored here rather than passed up to the window, whose own key handler is only for
// characters delivered to the window itself. Enter clicks on its press whatever the desktop's
// theme makes of it.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
