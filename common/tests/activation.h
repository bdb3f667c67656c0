// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace activation {

// Makes the shown window the active one and waits until it is, where the platform can activate a
// window (X11, where Xvfb has no window manager to do it; Windows). Where it cannot (Wayland
// leaves that to the compositor), waits until the window is exposed. False when the wait runs
// out.
bool activate(QWidget* window);

} // namespace activation
