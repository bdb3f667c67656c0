// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "testguard.h"

// Qt on X11 (Xvfb), on Wayland (Weston), on the offscreen platform and with no platform at all
// says nothing in these tests that is not the test's or the program's to mend.
QStringList testguard::platformNotices() { return {}; }
