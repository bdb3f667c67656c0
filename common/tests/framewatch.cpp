// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "framewatch.h"

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" void wl_proxy_destroy(wl_proxy* proxy)
{
    using Destroy = void (*)(wl_proxy*);
    using Listener = const void* (*)(wl_proxy*);
    // Only libwayland-client calls here, so it is loaded by the first call; a preloaded library
    // that wraps the function too (RTLD_NEXT finds it) comes before it.
    static const auto real = [] {
        void* next = dlsym(RTLD_NEXT, "wl_proxy_destroy");
        return reinterpret_cast<Destroy>(
            next ? next : framewatch::symbol("libwayland-client.so.0", "wl_proxy_destroy"));
    }();
    static const auto listenerOf = reinterpret_cast<Listener>(
        framewatch::symbol("libwayland-client.so.0", "wl_proxy_get_listener"));
    const void* frame = framewatch::frameListener();
    if (frame && listenerOf && listenerOf(proxy) == frame) {
        ++framewatch::counts().destroyed;
        if (syscall(SYS_gettid) == getpid())
            ++framewatch::counts().inFlight;
    }
    real(proxy);
}
