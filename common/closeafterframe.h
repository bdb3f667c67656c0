// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>

class QCloseEvent;
class QWidget;
class QWindow;

// Holds a top-level window's close on a Wayland desktop until none of its surfaces has a frame
// callback in flight, then closes it. Qt 6.4.2's Wayland plugin destroys a pending frame callback
// when the window goes, while its frame-queue thread may be destroying the same callback on the
// compositor's "frame done", and libwayland aborts on the second destroy. The plugin answers an
// update request once the surface's frame callback has come and been destroyed, or at once when
// none is pending; but an answer to an earlier frame may already be queued when the close begins,
// with a newer frame's callback pending. So the close keeps every surface from drawing a new frame
// (a new frame would bring a new callback), asks each surface for an update, and once that is
// answered asks again: the second answer is given for no frame but the ones already drawn. Then
// the window goes. A compositor that never answers holds the close for Deadline at most.
// Elsewhere (X11, offscreen) a close goes at once.
//
// It is a member of the window it closes, and so has no parent: the window owns it once.
class CloseAfterFrame : public QObject {
    Q_OBJECT

public:
    explicit CloseAfterFrame(QWidget* window);

    // A native child window (an OpenGL surface) whose frames the close waits for too.
    void watch(QWindow* surface);

    // Called first in the window's closeEvent. True when the close waits: the event is then
    // ignored, stopDrawing is called once, and the window closes itself once its frames are in
    // (that close passes). False when the close may go now.
    bool holds(QCloseEvent* event, const std::function<void()>& stopDrawing);

    // Whether a close is waiting for frames.
    bool waiting() const { return m_state == State::Waiting; }

    static constexpr int Deadline = 2000; // ms

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State : std::uint8_t { Open, Waiting, Closing };
    void framesIn();
    void closeNow();
    void release();

    QWidget* m_window;
    QList<QPointer<QWindow>> m_surfaces;
    QList<QPointer<QWindow>> m_filtered;
    QHash<QObject*, int> m_pending; // the updates each surface has still to answer
    QTimer m_deadline;
    State m_state = State::Open;
};
