// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// The windows of a program, driven from outside as its user and the window manager drive them:
// found by the program's process, clicked and typed at through the window system's own input,
// their pixels read as the screen shows them, and asked to close as a caption's close button
// asks. One interface for the tests, with an implementation for X (remotewindow_x11.cpp: the
// core protocol and XTEST) and one for Windows (remotewindow_win.cpp: EnumWindows, SendInput and
// the screen's device context); the build takes the one of its platform.
//
// Places and sizes are in the window's own pixels, the window system's: a window's client area
// starts at (0, 0), inside its frame and caption where it has them.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>

namespace remote {

// A window of the window system: an X window's id, a Windows HWND. A widget's winId() is one
// too, so a test can drive its own windows this way as well; 0 is none.
using Window = quintptr;

class Desktop {
public:
    // On X, a connection of the test's own to the server that DISPLAY names.
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Whether the desktop is there to drive: the X server reached, Windows' screen found.
    bool connected() const;

    // The visible top-level windows of the process, topmost first; of that window class only,
    // where one is given (on X the class of WM_CLASS; on Windows "#32770" is a message box's).
    QList<Window> windowsOf(qint64 pid, const QString& windowClass = {}) const;
    // The first of those, or 0.
    Window windowOf(qint64 pid, const QString& windowClass = {}) const;
    // Waits for that window, handling this process's events meanwhile, up to TIMEOUT
    // milliseconds; 0 if none came.
    Window waitForWindowOf(qint64 pid, const QString& windowClass = {}, int timeout = 5000) const
    {
        Window found = 0;
        const auto shown = [&] {
            found = windowOf(pid, windowClass);
            return found != 0;
        };
        return QTest::qWaitFor(shown, timeout) ? found : 0;
    }

    // The window's class, its own text (a top-level window's caption, a control's text), and the
    // texts of its child windows in the order the window system keeps them (on X, the names of
    // those that have one).
    QString className(Window window) const;
    QString text(Window window) const;
    QStringList childTexts(Window window) const;

    // Where the window's client area starts on the screen, and the whole client area there, in
    // the window system's own (device) pixels.
    QPoint clientOrigin(Window window) const;
    QRect clientArea(Window window) const;

    // A left click at a point of the window's client area, with the pointer moved there first,
    // through the system's input: it reaches the window under the pointer as a user's would,
    // native child windows included. False if it could not be sent.
    bool click(Window window, QPoint at) const;
    // A press and release of the key, with its modifiers (Shift, Control, Alt) held round it,
    // as the keyboard gives it to the window that has the focus. Qt::Key_Enter is the keypad's.
    // False for a key this keyboard has not, or input that could not be sent.
    bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    // What the screen shows of a rectangle of the window's client area, as Format_RGB32; a null
    // image if it could not be read (a window not yet shown, say).
    QImage pixels(Window window, QRect area) const;

    // What the caption's close button sends: WM_DELETE_WINDOW on X, WM_CLOSE on Windows.
    void askToClose(Window window) const;
    // Answers a message box as its OK button does. False where the window has no such button:
    // on X always, where a dialog's buttons are its toolkit's own drawing, not windows.
    bool clickOk(Window box) const;

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace remote
