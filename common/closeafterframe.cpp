// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "closeafterframe.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLatin1String>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

CloseAfterFrame::CloseAfterFrame(QWidget* window)
    : m_window(window)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &CloseAfterFrame::closeNow);
}

void CloseAfterFrame::watch(QWindow* surface) { m_surfaces.append(surface); }

bool CloseAfterFrame::holds(QCloseEvent* event, const std::function<void()>& stopDrawing)
{
    switch (m_state) {
    case State::Closing:
        return false;
    case State::Waiting:
        event->ignore(); // a second close while the first waits
        return true;
    case State::Open:
        break;
    }
    // Only a Wayland surface has frame callbacks; a window not shown has no surface.
    QWindow* own = m_window->windowHandle();
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !own
        || !own->isVisible())
        return false;

    event->ignore();
    m_state = State::Waiting;
    stopDrawing();
    // No widget paints a new frame while the close waits; the filter below keeps the native
    // surfaces from drawing one.
    m_window->setUpdatesEnabled(false);
    m_filtered = { own };
    for (const QPointer<QWindow>& surface : std::as_const(m_surfaces))
        if (surface && surface->isVisible())
            m_filtered.append(surface);
    for (const QPointer<QWindow>& window : std::as_const(m_filtered)) {
        window->installEventFilter(this);
        m_pending.insert(window.data(), 2);
        window->requestUpdate();
    }
    m_deadline.start(Deadline);
    return true;
}

bool CloseAfterFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Installed only on the window and its surfaces, and only while a close waits or goes.
    if (m_state == State::Open)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::UpdateRequest:
        // What the surface would draw now is not drawn.
        if (m_state == State::Waiting && m_pending.contains(watched)) {
            if (--m_pending[watched] > 0)
                static_cast<QWindow*>(watched)->requestUpdate();
            else if (m_pending.remove(watched) && m_pending.isEmpty())
                framesIn();
        }
        return true;
    case QEvent::Expose:
        // The plugin holds back an update while it waits for a late frame and exposes the
        // window again once the frame is in: ask again then. Nothing draws meanwhile.
        if (m_state == State::Waiting && m_pending.contains(watched))
            static_cast<QWindow*>(watched)->requestUpdate();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

// Not from inside the update's delivery, where the plugin's window is still on the stack: the
// deadline's timer closes the window at the event loop's next turn.
void CloseAfterFrame::framesIn() { m_deadline.start(0); }

void CloseAfterFrame::closeNow()
{
    if (m_state != State::Waiting)
        return;
    m_deadline.stop();
    m_pending.clear();
    m_state = State::Closing;
    m_window->close();
    release();
}

void CloseAfterFrame::release()
{
    for (const QPointer<QWindow>& window : std::as_const(m_filtered))
        if (window)
            window->removeEventFilter(this);
    m_filtered.clear();
    m_state = State::Open;
    // The window is gone from the screen, so this draws nothing now; shown again, it draws.
    m_window->setUpdatesEnabled(true);
}
