// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The tests' platform on Windows, as Wine gives it: the programs are Windows programs without a
// console, and Wine makes Windows' locale and languages of the Unix side's LANG.

#include "testplatform.h"

namespace testplatform {

QString nativePlatform() { return QStringLiteral("windows"); }

// The C runtime's text mode.
QByteArray lineEnd() { return QByteArrayLiteral("\r\n"); }

QByteArray ownErrors(const QByteArray& errors)
{
    // Wine's words, through Qt, on what it has not implemented: the monitor's device interface,
    // and the scaling of a window's frame with its screen's density.
    const auto wines = [](const QByteArray& line) {
        const QByteArray said = line.trimmed();
        return said.startsWith(R"(qt.qpa.screen: "Unable to open monitor interface to )")
            || (said.startsWith("EnableNonClientDpiScaling() failed for HWND ")
                && said.endsWith("(Call not implemented.)"));
    };
    QByteArray kept;
    qsizetype start = 0;
    while (start < errors.size()) {
        const qsizetype end = errors.indexOf('\n', start);
        if (end < 0) {
            kept += errors.mid(start);
            break;
        }
        const QByteArray line = errors.mid(start, end + 1 - start);
        if (!wines(line))
            kept += line;
        start = end + 1;
    }
    return kept;
}

void takeAwayOpenGL()
{
    // Qt's WGL and OpenGL functions from a library that is not there, the way a missing
    // opengl32.dll looks to Qt.
    qputenv("QT_OPENGL_DLL", "glfaces-test-missing-opengl32.dll");
}

// terminate()'s WM_CLOSE does not end a program on the offscreen platform (tried under Wine):
// it has no window to close, and Windows has no signal to ask a program to go.
void askToEnd(QProcess& program) { program.kill(); }

const char* lacks(Need need)
{
    switch (need) {
    case Need::DisplayServer:
        return "a Windows program has no display server to reach or miss: it always has its "
               "desktop, and under Wine the X display is Wine's own, whatever DISPLAY it is given";
    case Need::QtFailureWithoutBox:
        return "Qt on Windows shows its failure to start in a message box of its own before it "
               "ends, which waits for a click";
    case Need::LocaleEncoding:
        return "Qt on Windows takes no encoding from the locale's variables";
    case Need::LanguageList:
        return "Qt on Windows reads the user's UI languages from Windows, which has no LANGUAGE "
               "list";
    case Need::MessagesLocale:
        return "Wine 10 makes the Windows user's one UI language of LANG, whatever LC_ALL or "
               "LC_MESSAGES say";
    case Need::CLocale:
        return "Windows has no C or POSIX locale, nor a user without one (Wine makes en-US of "
               "them)";
    case Need::LocaleLanguageAlone:
        return "Wine lists en-US among the user's UI languages after the locale's own, and the "
               "program takes the first that it has a translation for";
    default:
        return nullptr;
    }
}

} // namespace testplatform
