// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// A small UI Automation client, as a screen reader on Windows is one (Narrator, NVDA): it reads
// another program's window through UI Automation's flat API (uiautomationcore's UiaNodeFromHandle,
// UiaNavigate, UiaGetPropertyValue) and follows the keyboard focus through its focus-changed
// events (UiaAddEvent). Windows only (uiaclient_win.cpp); the Linux suite reads the same windows
// over AT-SPI (common/tests/atspi.py).
//
// It reads; it works no control. Control patterns (Invoke, RangeValue, Value,
// LegacyIAccessible), and so the actions and values a screen reader would set through them, and
// UiaSetFocus are left alone: Wine 10 exports UiaGetPatternProvider and UiaSetFocus, but either
// call ends its caller, and a pattern's availability answers E_NOTIMPL there.

#include <QList>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

namespace uia {

// A window: an HWND.
using Window = quintptr;

// How a property of an element answered.
enum class Answer { No, Yes, NotImplemented };

// An element of the tree, with the properties a screen reader tells or goes by.
struct Element {
    int depth = 0; // below the window's element
    QString frameworkId; // "Qt" for Qt's provider; empty for Wine's own, which every window has
    int controlType = 0; // UIA_ButtonControlTypeId ...
    QString name;
    QString automationId;
    QString className;
    QRect bounds; // on the screen
    bool enabled = false;
    bool keyboardFocusable = false;
    bool hasKeyboardFocus = false;
    Answer invokeAvailable = Answer::NotImplemented;
    Answer rangeValueAvailable = Answer::NotImplemented;

    // One line for a test's output.
    QString describe() const;
};

// UI Automation's name of a control type ("Button" for UIA_ButtonControlTypeId), for messages.
QString controlTypeName(int controlType);

// The client: UI Automation as this thread's COM apartment reaches it.
class Client {
public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Whether COM is there for the client.
    bool ready() const { return m_ready; }

    // The window's tree in UI Automation's raw view, depth first, the window's element first;
    // empty where the window has no element, and then *error says why.
    QList<Element> tree(Window window, QString* error) const;

private:
    bool m_ready = false;
};

// The elements of a window that the keyboard focus goes to, as UI Automation's focus-changed
// events tell them, in the order they came. The handler is the window's: under Wine 10 one on the
// desktop's root element hears nothing of Qt's provider.
class FocusEvents {
public:
    explicit FocusEvents(Window window);
    ~FocusEvents();
    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;

    // Whether the handler was added; if not, error() says why.
    bool listening() const { return m_event != nullptr; }
    QString error() const { return m_error; }

    // The names of the focused elements so far.
    QStringList names() const;

private:
    static void received(void* args, void* data, void* tree);
    void* m_event = nullptr;
    QString m_error;
    mutable QMutex m_mutex;
    QStringList m_names;
};

// A window of this process's own made with CreateWindow alone, no toolkit: it has no provider of
// its own, only the one Windows (or Wine) gives every window. Made on a thread of its own, which
// answers its messages.
class BareWindow {
public:
    explicit BareWindow(const QString& title);
    ~BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    Window window() const { return m_window; }

private:
    struct Thread;
    std::unique_ptr<Thread> m_thread;
    Window m_window = 0;
};

} // namespace uia
