// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The tests' platform on Linux: X11 (Xvfb), glibc's locales.

#include "testplatform.h"

namespace testplatform {

QString nativePlatform() { return QStringLiteral("xcb"); }

QByteArray lineEnd() { return QByteArrayLiteral("\n"); }

QByteArray ownErrors(const QByteArray& errors) { return errors; }

void takeAwayOpenGL()
{
    // The xcb platform without its GL integration, the way a display without GLX looks.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void askToEnd(QProcess& program) { program.terminate(); }

const char* lacks(Need need)
{
    switch (need) {
    case Need::EnglishAfterLocale:
        return "glibc gives the user's languages from LANGUAGE and the locale alone: no other "
               "follows the locale's own";
    default:
        return nullptr;
    }
}

} // namespace testplatform
