// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QScrollBar>

// A scroll bar whose arrow keys move the thumb the way they point, whatever the bar's
// orientation: Up and Left towards the minimum, Down and Right towards the maximum. A plain
// QScrollBar inverts its controls, so its Left and Right keys run backwards on either bar.
class ArrowScrollBar : public QScrollBar {
    Q_OBJECT

public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
