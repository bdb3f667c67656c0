// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// The windows of another process as Windows shows them, for the tests that start a program and
// look at, click or close its window from outside, as a user does.

#include <QtGlobal>

#ifdef Q_OS_WIN

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <windows.h>

namespace win32 {

// The visible top-level windows of the process `pid`, topmost first.
inline QList<HWND> topLevelWindowsOf(qint64 pid)
{
    struct Search {
        DWORD pid;
        QList<HWND> found;
    } search { DWORD(pid), {} };
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search->pid && IsWindowVisible(window))
                search->found.append(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline QString className(HWND window)
{
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    return QString::fromWCharArray(name, qMax(length, 0));
}

// The window's own text: a top-level window's caption, a control's text.
inline QString text(HWND window)
{
    wchar_t buffer[4096] = {};
    const int length = GetWindowTextW(window, buffer, 4096);
    return QString::fromWCharArray(buffer, qMax(length, 0));
}

// The texts of the window's child windows, in the order Windows keeps them.
inline QStringList childTexts(HWND window)
{
    QStringList texts;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            reinterpret_cast<QStringList*>(data)->append(text(child));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// Where the window's client area starts on the screen, inside its frame and caption.
inline QPoint clientOrigin(HWND window)
{
    POINT origin = { 0, 0 };
    ClientToScreen(window, &origin);
    return QPoint(origin.x, origin.y);
}

// The window's client area on the screen, in the screen's own (device) pixels.
inline QRect clientArea(HWND window)
{
    RECT client {};
    GetClientRect(window, &client);
    return QRect(clientOrigin(window), QSize(int(client.right), int(client.bottom)));
}

} // namespace win32

#endif
