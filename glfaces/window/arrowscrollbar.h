// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QScrollBar>

// A scroll bar whose arrow keys move the thumb the way they point, whatever the bar's
// orientation: Up and Left towards the minimum, Down and Right towards the maximum. A plain
// QScrollBar inverts its controls, so its Left and Right keys run backwards on either bar.
// The bar that the keys go to (its window's focus widget) has a ring of the palette's highlight
// colour round its edge: Fusion draws no focus indicator on a scroll bar, and without one
// nothing shows which bar the keys will move.
class ArrowScrollBar : public QScrollBar {
    Q_OBJECT

public:
    using QScrollBar::QScrollBar;

    // How wide the focus ring is, in device-independent pixels.
    static constexpr int FocusRingWidth = 2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
