// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "xwatch.h"

#include <xcb/damage.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

namespace {

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply> Owned<Reply> own(Reply* reply) { return { reply, &std::free }; }
template <class Reply> Owned<Reply> own(void* reply) { return own(static_cast<Reply*>(reply)); }

} // namespace

XWatch::XWatch()
    : m_connection(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(m_connection)) {
        m_problem = "cannot reach the X server (DISPLAY)";
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const xcb_query_extension_reply_t* damage
        = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        m_problem = "the X server has no DAMAGE extension";
        return;
    }
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The extension answers only a client that has said which version it speaks.
    own<xcb_damage_query_version_reply_t>(reply(
        xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION)
            .sequence,
        "the DAMAGE version query"));
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(m_connection, &xcb_test_id);
    if (!test || !test->present) {
        m_problem = "the X server has no XTEST extension";
        return;
    }
    // The maps of top-level windows are reported on the root, and the requests to map or
    // configure one come to the watcher instead of being carried out (the redirect a window
    // manager asks for; only one client of a display may have it).
    const std::uint32_t mask
        = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    const xcb_void_cookie_t redirect
        = xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    sync(); // then the server's answer to the redirect is in, and the check below does not wait
    if (xcb_generic_error_t* error = xcb_request_check(m_connection, redirect)) {
        std::free(error);
        m_problem = "another client manages the windows of this display (a window manager); "
                    "run it on a display of its own (tools/xvfb-exec)";
    }
}

XWatch::~XWatch() { xcb_disconnect(m_connection); }

void* XWatch::reply(unsigned int sequence, const char* what)
{
    xcb_flush(m_connection);
    const long long deadline = monotonicNs() + ReplyTimeoutMs * 1000000LL;
    for (;;) {
        void* answer = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(m_connection, sequence, &answer, &error)) {
            std::free(error);
            return answer; // null with an error
        }
        const long long left = deadline - monotonicNs();
        if (xcb_connection_has_error(m_connection) || left <= 0) {
            if (left <= 0)
                std::fprintf(stderr, "xwatch: the X server did not answer %s within %d s\n", what,
                    ReplyTimeoutMs / 1000);
            else
                std::fprintf(
                    stderr, "xwatch: the connection to the X server broke before %s\n", what);
            std::exit(1);
        }
        pollfd descriptor { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
        poll(&descriptor, 1, int(left / 1000000) + 1);
    }
}

void XWatch::sync()
{
    own<xcb_get_input_focus_reply_t>(
        reply(xcb_get_input_focus(m_connection).sequence, "a round trip"));
}

XWatch::Frame XWatch::nextFrame(int timeoutMs)
{
    m_undrawn = -1;
    Frame frame;
    const long long deadline = monotonicNs() + timeoutMs * 1000000LL;
    // One event at a time, the deadline looked at after each: a program that draws without
    // pause sends damage as fast as it is read, and the queue would never run dry.
    while (frame.drawnNs == 0 && !xcb_connection_has_error(m_connection)) {
        const long long left = deadline - monotonicNs();
        if (left <= 0)
            break;
        if (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            handle(event, frame);
            std::free(event);
            continue;
        }
        pollfd descriptor { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
        poll(&descriptor, 1, int(left / 1000000) + 1);
    }
    frame.mapped = frame.window != 0;
    frame.undrawn = m_undrawn;
    if (frame.drawnNs == 0)
        frame.window = 0;
    // What the window draws from now on is not watched.
    for (const Watched& watched : m_watched)
        xcb_damage_destroy(m_connection, watched.damage);
    m_watched.clear();
    sync();
    // Once the round trip is back, every event sent before it is in the queue: the damage the
    // window reported until then, a backlog when it draws without pause. None of it concerns the
    // next program, and read before that program's own events it would make the watcher late to
    // map the next window. A request to map or configure a window is still carried out, or its
    // program would wait for it.
    while (xcb_generic_event_t* stale = xcb_poll_for_queued_event(m_connection)) {
        manage(stale);
        std::free(stale);
    }
    xcb_flush(m_connection);
    return frame;
}

bool XWatch::manage(const xcb_generic_event_t* event)
{
    switch (event->response_type & 0x7f) {
    case XCB_MAP_REQUEST: {
        const auto* request = reinterpret_cast<const xcb_map_request_event_t*>(event);
        xcb_map_window(m_connection, request->window);
        break;
    }
    case XCB_CONFIGURE_REQUEST: {
        // The geometry and stacking as asked, in the order of the value mask's bits.
        const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
        std::vector<std::uint32_t> values;
        const std::uint16_t mask = request->value_mask;
        if (mask & XCB_CONFIG_WINDOW_X)
            values.push_back(std::uint32_t(std::int32_t(request->x)));
        if (mask & XCB_CONFIG_WINDOW_Y)
            values.push_back(std::uint32_t(std::int32_t(request->y)));
        if (mask & XCB_CONFIG_WINDOW_WIDTH)
            values.push_back(request->width);
        if (mask & XCB_CONFIG_WINDOW_HEIGHT)
            values.push_back(request->height);
        if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
            values.push_back(request->border_width);
        if (mask & XCB_CONFIG_WINDOW_SIBLING)
            values.push_back(request->sibling);
        if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
            values.push_back(request->stack_mode);
        xcb_configure_window(m_connection, request->window, mask, values.data());
        break;
    }
    case XCB_CIRCULATE_REQUEST: {
        const auto* request = reinterpret_cast<const xcb_circulate_request_event_t*>(event);
        xcb_circulate_window(m_connection, request->place, request->window);
        break;
    }
    default:
        return false;
    }
    return true;
}

void XWatch::handle(xcb_generic_event_t* event, Frame& frame)
{
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAP_REQUEST && !frame.window) {
        // Before the window is mapped: without a background the server paints nothing of its
        // own when it is, so whatever is drawn on it was drawn by the program. (Qt's windows have
        // none anyway.) The server handles the watcher's requests in order, so the damage is
        // watched from the map on.
        const auto* request = reinterpret_cast<xcb_map_request_event_t*>(event);
        const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
        xcb_change_window_attributes(m_connection, request->window, XCB_CW_BACK_PIXMAP, &none);
        const std::uint32_t damage = xcb_generate_id(m_connection);
        xcb_damage_create(
            m_connection, damage, request->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        m_watched.push_back({ request->window, damage });
        manage(event);
        xcb_flush(m_connection);
    } else if (manage(event)) {
        xcb_flush(m_connection);
    } else if (type == XCB_MAP_NOTIFY) {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        const auto watched = std::find_if(m_watched.begin(), m_watched.end(),
            [&](const Watched& w) { return w.window == mapped->window; });
        if (mapped->event != m_root || frame.window || watched == m_watched.end())
            return;
        frame.window = mapped->window;
        frame.mappedNs = monotonicNs();
    } else if (type == m_damageEvent) {
        const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        if (!frame.window || damage->drawable != frame.window)
            return;
        if (m_undrawn < 0) {
            m_width = damage->geometry.width;
            m_height = damage->geometry.height;
            m_drawn.assign(std::size_t(m_width) * m_height, false);
            m_undrawn = static_cast<long long>(m_drawn.size());
        }
        const int right = std::min<int>(damage->area.x + damage->area.width, m_width);
        const int bottom = std::min<int>(damage->area.y + damage->area.height, m_height);
        for (int y = std::max<int>(damage->area.y, 0); y < bottom; ++y)
            for (int x = std::max<int>(damage->area.x, 0); x < right; ++x) {
                auto pixel = m_drawn[std::size_t(y) * m_width + x];
                if (!pixel) {
                    pixel = true;
                    --m_undrawn;
                }
            }
        if (m_undrawn == 0)
            frame.drawnNs = monotonicNs();
    }
    // Errors (a window of the program's gone before the watcher reached it) and other events
    // say nothing about the frame.
}

void XWatch::focus(xcb_window_t window)
{
    // Keys go to the window under the pointer when that is inside the focus window, so the
    // pointer goes out of the way, to the screen's far corner.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
        std::int16_t(screen->width_in_pixels - 1), std::int16_t(screen->height_in_pixels - 1), 0);
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    sync();
}

std::uint8_t XWatch::keycodeOf(std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = own<xcb_get_keyboard_mapping_reply_t>(
        reply(xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count).sequence,
            "the keyboard mapping"));
    if (!mapping)
        return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int i = 0; i < count; ++i)
        if (keysyms[std::ptrdiff_t(i) * mapping->keysyms_per_keycode] == keysym)
            return std::uint8_t(setup->min_keycode + i);
    return 0;
}

void XWatch::tapKey(std::uint8_t keycode)
{
    xcb_test_fake_input(m_connection, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(
        m_connection, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_connection);
}

std::vector<std::uint8_t> XWatch::pixels(xcb_window_t window, int x, int y, int width, int height)
{
    const auto image = own<xcb_get_image_reply_t>(
        reply(xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(x),
                  std::int16_t(y), std::uint16_t(width), std::uint16_t(height), ~0u)
                  .sequence,
            "a window's pixels"));
    if (!image)
        return {};
    const std::uint8_t* data = xcb_get_image_data(image.get());
    return { data, data + xcb_get_image_data_length(image.get()) };
}
