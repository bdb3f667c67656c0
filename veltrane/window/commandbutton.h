// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

class QLabel;

// A push button that keeps every key it is given while it holds the focus. Enter (without Shift,
// Ctrl or Alt) and Space click it, Tab and the arrows move the focus on, and anything else is
// ignored here rather than passed up to the window, whose own key handler is only for
// characters delivered to the window itself. Enter clicks on its press whatever the desktop's
// theme makes of it.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // The label at the head of the button's row, which names its axis for a screen reader;
    // null for a button of no row.
    QLabel* rowLabel() const { return m_rowLabel; }
    void setRowLabel(QLabel* label) { m_rowLabel = label; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QLabel* m_rowLabel = nullptr;
};
