// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <string>
#include <vector>

// A client of the benchmark's own on the X server, watching other programs' windows from
// outside: when a new top-level window is mapped, and when every pixel of it has been drawn
// (the DAMAGE extension reports what each drawing request touched, the window's own and its
// child windows' alike). It is the display's window manager: a program's request to map or
// configure a top-level window comes to the watcher, which carries it out, so every window it
// watches is mapped by the watcher itself, once it is ready to see the window's first drawing.
// It also gives a window the input focus and presses keys through XTEST, as the keyboard.
class XWatch {
public:
    XWatch();
    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    // Why the watcher cannot work on this display, or an empty string.
    const std::string& problem() const { return m_problem; }

    struct Frame {
        xcb_window_t window = 0;
        long long mappedNs = 0; // CLOCK_MONOTONIC when the map was seen
        long long drawnNs = 0; // ... and when the last undrawn pixel was drawn
        // When no whole frame came in time: whether a window was mapped at all, and how many of
        // its pixels were never drawn (-1: it drew nothing).
        bool mapped = false;
        long long undrawn = -1;
    };
    // Waits up to `timeoutMs` for the next top-level window to be mapped and drawn all over; a
    // window that was there before the call does not count. window is 0 when none was. A window
    // that goes on drawing (glxgears) cannot keep the wait going: it ends with the first whole
    // frame, or at the deadline.
    Frame nextFrame(int timeoutMs);

    // Gives the window the input focus, as a window manager does when the user clicks it, and
    // moves the pointer out of every window, so that keys go to the focus window itself.
    void focus(xcb_window_t window);
    // The key that carries `keysym` (e.g. 0xff54, Down) on the server's keyboard, or 0.
    std::uint8_t keycodeOf(std::uint32_t keysym);
    // Presses and releases a key through XTEST, as the user's keyboard would.
    void tapKey(std::uint8_t keycode);
    // The window's pixels in a rectangle, as the server holds them (its child windows included).
    std::vector<std::uint8_t> pixels(xcb_window_t window, int x, int y, int width, int height);
    // A round trip: everything sent so far has been handled by the server.
    void sync();

    // How long the watcher waits for any one answer of the X server before it gives up, says
    // what it waited for, and ends the run.
    static constexpr int ReplyTimeoutMs = 10000;

private:
    void handle(xcb_generic_event_t* event, Frame& frame);
    // Carries out a program's request to map, configure or restack a top-level window, as a
    // window manager does; false for any other event.
    bool manage(const xcb_generic_event_t* event);
    // The reply to the request `sequence`, waited for up to ReplyTimeoutMs; `what` names it.
    void* reply(unsigned int sequence, const char* what);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::uint8_t m_damageEvent = 0;
    std::string m_problem;

    struct Watched {
        xcb_window_t window;
        std::uint32_t damage;
    };
    std::vector<Watched> m_watched;
    // The mapped window being drawn: one flag per pixel, and how many are still undrawn.
    std::vector<bool> m_drawn;
    int m_width = 0, m_height = 0;
    long long m_undrawn = -1;
};

// CLOCK_MONOTONIC in nanoseconds.
long long monotonicNs();
