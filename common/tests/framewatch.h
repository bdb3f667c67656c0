// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// Watches the frame callbacks of Qt's Wayland windows from inside a test program: every
// wl_proxy_destroy the program makes goes through the one in framewatch.cpp first (the program
// links that file and exports it, see ENABLE_EXPORTS, so it comes before libwayland-client's),
// which counts the destroys of frame callbacks (proxies whose listener is Qt's
// QWaylandWindow::callbackListener) and, among them, those made on the GUI thread. The frame-queue
// thread destroys a callback when its "frame done" arrives; the GUI thread destroys one only when a
// window goes while the callback is still in flight, the destroy that can race the other. Where no
// Wayland window is made the counts stay at zero.

#include <atomic>
#include <dlfcn.h>

struct wl_proxy;

namespace framewatch {

struct Counts {
    std::atomic<int> destroyed { 0 }; // frame callbacks destroyed
    std::atomic<int> inFlight { 0 }; // of those, destroyed by the GUI thread: window gone first
};

inline Counts& counts()
{
    static Counts c;
    return c;
}

// Qt's Wayland libraries are loaded with the platform plugin, not into the global scope: their
// symbols are looked up by name among the loaded libraries.
inline void* symbol(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return handle ? dlsym(handle, name) : nullptr;
}

inline const void* frameListener()
{
    static std::atomic<const void*> listener { nullptr };
    if (!listener.load())
        listener = symbol(
            "libQt6WaylandClient.so.6", "_ZN15QtWaylandClient14QWaylandWindow16callbackListenerE");
    return listener.load();
}

} // namespace framewatch
