// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The X side of remotewindow.h: a client of the test's own on the server, standing in for the
// user and the window manager. It finds windows by their _NET_WM_PID, clicks and types through
// XTEST, reads pixels with GetImage and sends WM_DELETE_WINDOW.

#include "remotewindow.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ranges>

namespace {

// An xcb reply, freed with free() as xcb asks.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
// A null reply, which xcb gives for an error or a lost connection, makes an empty Reply, so
// callers test it before reading from it.
template <typename T> Reply<T> reply(T* r) { return Reply<T>(r, &std::free); }

// The key symbols (X11/keysymdef.h) of the keys a test presses; 0 for one it has not.
xcb_keysym_t keySymbol(Qt::Key key)
{
    // Qt's letter codes are the capitals, while X's plain letter symbols are the small ones: Key_C
    // is two past Key_A and becomes 'c', 0x63. A capital needs Shift held as well.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return xcb_keysym_t('a' + (key - Qt::Key_A));
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return xcb_keysym_t(key); // Latin-1: the same codes
    // The function keys follow one another in both sets: Key_F5 gives 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return xcb_keysym_t(0xffbe + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Return:
        return 0xff0d;
    case Qt::Key_Enter:
        return 0xff8d; // KP_Enter
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Delete:
        return 0xffff;
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Up:
        return 0xff52;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Down:
        return 0xff54;
    case Qt::Key_PageUp:
        return 0xff55;
    case Qt::Key_PageDown:
        return 0xff56;
    case Qt::Key_End:
        return 0xff57;
    case Qt::Key_Shift:
        return 0xffe1; // Shift_L
    case Qt::Key_Control:
        return 0xffe3; // Control_L
    case Qt::Key_Alt:
        return 0xffe9; // Alt_L
    default:
        return 0;
    }
}

} // namespace

namespace remote {

// The requests that ask for something here wait for the server's reply, a round trip each, while
// fake() only queues its event.
struct Desktop::Connection {
    xcb_connection_t* x = nullptr;
    // Stays 0 when the server could not be reached, which is what connected() tests.
    xcb_window_t root = 0;

    xcb_atom_t atom(const char* name) const
    {
        // The 0 asks the server to create the atom where the name is new, so a name nobody has
        // used still gives a valid atom, one that no window has a property for.
        const auto r = reply(xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The value of a window's property, as bytes; empty where it has none.
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        // The length asked for counts 32-bit units, so at most 16384 bytes come back. A property
        // of another type than the one asked for comes with no value, and so gives an empty array
        // too.
        const auto r = reply(xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, name, type, 0, 4096), nullptr));
        if (!r || r->type == XCB_ATOM_NONE)
            return {};
        // The constructor copies the bytes, so the result outlives the reply that is freed on
        // return.
        return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
            xcb_get_property_value_length(r.get()));
    }

    QList<xcb_window_t> children(xcb_window_t window) const
    {
        const auto tree = reply(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
        if (!tree)
            return {};
        const xcb_window_t* first = xcb_query_tree_children(tree.get());
        return QList<xcb_window_t>(first, first + xcb_query_tree_children_length(tree.get()));
    }

    // The keycode that carries the key symbol, or 0.
    xcb_keycode_t keycode(xcb_keysym_t symbol) const
    {
        const xcb_setup_t* setup = xcb_get_setup(x);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        const auto map = reply(xcb_get_keyboard_mapping_reply(
            x, xcb_get_keyboard_mapping(x, setup->min_keycode, std::uint8_t(count)), nullptr));
        // Symbol 0 has to be turned away here: the mapping fills its unused places with 0, so the
        // search would find one of them and return an unrelated key.
        if (!map || symbol == 0)
            return 0;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        // The mapping is one flat table with keysyms_per_keycode entries for each keycode,
        // starting at min_keycode. With 7 entries a keycode and a min_keycode of 8, a match at i =
        // 212 is keycode 8 + 212 / 7 = 38.
        for (int i = 0; i < count * map->keysyms_per_keycode; ++i)
            if (symbols[i] == symbol)
                return xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
        return 0;
    }

    // Queues a key or button event to happen without delay, where the pointer and focus are at
    // that moment. The caller must flush once its whole sequence is queued.
    void fake(std::uint8_t type, std::uint8_t detail) const
    {
        xcb_test_fake_input(x, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }
};

Desktop::Desktop()
    : m_connection(std::make_unique<Connection>())
{
    // xcb_connect returns an object even when it fails, never null, so the error has to be asked
    // for before the setup is read, and the destructor can disconnect in both cases.
    m_connection->x = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(m_connection->x))
        m_connection->root = xcb_setup_roots_iterator(xcb_get_setup(m_connection->x)).data->root;
}

Desktop::~Desktop() { xcb_disconnect(m_connection->x); }

bool Desktop::connected() const { return m_connection->root != 0; }

QList<Window> Desktop::windowsOf(qint64 pid, const QString& windowClass) const
{
    if (!connected())
        return {};
    const Connection& c = *m_connection;
    const xcb_atom_t pidAtom = c.atom("_NET_WM_PID");
    QList<Window> found;
    // The server lists the root's children from the bottom of the stack up.
    const QList<xcb_window_t> children = c.children(c.root);
    // Reversed, the list is topmost first, the order that windowOf() relies on when it takes the
    // first one.
    for (const xcb_window_t child : children | std::views::reverse) {
        const auto attributes = reply(
            xcb_get_window_attributes_reply(c.x, xcb_get_window_attributes(c.x, child), nullptr));
        // A window may be destroyed between the listing and this request; its reply is then null
        // and it is passed over.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const QByteArray owner = c.property(child, pidAtom, XCB_ATOM_CARDINAL);
        // A window without the property gives an empty array, so the size is checked before the
        // four bytes are read as a number.
        if (owner.size() != 4 || *reinterpret_cast<const quint32*>(owner.constData()) != pid)
            continue;
        if (windowClass.isEmpty() || className(child) == windowClass)
            found.append(child);
    }
    return found;
}

Window Desktop::windowOf(qint64 pid, const QString& windowClass) const
{
    const QList<Window> windows = windowsOf(pid, windowClass);
    return windows.isEmpty() ? 0 : windows.first();
}

QString Desktop::className(Window window) const
{
    // WM_CLASS holds the instance's name and then the class's, each ended by a NUL.
    const QByteArray both
        = m_connection->property(xcb_window_t(window), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    // "calc\0Calc\0" splits into "calc", "Calc" and an empty piece, of which the second is the
    // class. value() gives an empty string where there are fewer pieces.
    return QString::fromLocal8Bit(both.split('\0').value(1));
}

QString Desktop::text(Window window) const
{
    const Connection& c = *m_connection;
    const QByteArray name
        = c.property(xcb_window_t(window), c.atom("_NET_WM_NAME"), c.atom("UTF8_STRING"));
    // The UTF-8 name comes first; the older WM_NAME, read as Latin-1, serves windows that set only
    // that.
    if (!name.isEmpty())
        return QString::fromUtf8(name);
    return QString::fromLatin1(c.property(xcb_window_t(window), XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
}

QStringList Desktop::childTexts(Window window) const
{
    QStringList texts;
    for (const xcb_window_t child : m_connection->children(xcb_window_t(window)))
        if (const QString said = text(child); !said.isEmpty())
            texts.append(said);
    return texts;
}

QPoint Desktop::clientOrigin(Window window) const
{
    const Connection& c = *m_connection;
    // Asks where the window's own (0, 0) lies on the root window, which holds however deep the
    // window is nested. A window that is gone gives (0, 0).
    const auto origin = reply(xcb_translate_coordinates_reply(
        c.x, xcb_translate_coordinates(c.x, xcb_window_t(window), c.root, 0, 0), nullptr));
    return origin ? QPoint(origin->dst_x, origin->dst_y) : QPoint();
}

QRect Desktop::clientArea(Window window) const
{
    const Connection& c = *m_connection;
    const auto geometry
        = reply(xcb_get_geometry_reply(c.x, xcb_get_geometry(c.x, xcb_window_t(window)), nullptr));
    return geometry ? QRect(clientOrigin(window), QSize(geometry->width, geometry->height))
                    : QRect();
}

bool Desktop::click(Window window, QPoint at) const
{
    const Connection& c = *m_connection;
    // The server turns the point into root coordinates, and a window that no longer exists shows
    // here, before any input is sent.
    const auto origin = reply(xcb_translate_coordinates_reply(c.x,
        xcb_translate_coordinates(
            c.x, xcb_window_t(window), c.root, std::int16_t(at.x()), std::int16_t(at.y())),
        nullptr));
    if (!origin)
        return false;
    // Detail 0 makes the motion absolute on the root. The server handles the requests in order, so
    // the pointer is in place before the button goes down.
    xcb_test_fake_input(
        c.x, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, c.root, origin->dst_x, origin->dst_y, 0);
    c.fake(XCB_BUTTON_PRESS, 1);
    c.fake(XCB_BUTTON_RELEASE, 1);
    // A positive result means the requests were written out, not that the window has handled the
    // click yet.
    return xcb_flush(c.x) > 0;
}

bool Desktop::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    const Connection& c = *m_connection;
    QList<xcb_keycode_t> held;
    for (const auto& [modifier, modifierKey] : { std::pair { Qt::ShiftModifier, Qt::Key_Shift },
             std::pair { Qt::ControlModifier, Qt::Key_Control },
             std::pair { Qt::AltModifier, Qt::Key_Alt } })
        if (modifiers & modifier)
            held.append(c.keycode(keySymbol(modifierKey)));
    const xcb_keycode_t code = c.keycode(keySymbol(key));
    // Checked before anything is sent, so that a missing key cannot leave a modifier held down on
    // the server.
    if (code == 0 || held.contains(0))
        return false;
    for (const xcb_keycode_t modifier : held)
        c.fake(XCB_KEY_PRESS, modifier);
    c.fake(XCB_KEY_PRESS, code);
    c.fake(XCB_KEY_RELEASE, code);
    // Modifiers are let go in reverse: Ctrl+Shift+A is sent as Shift down, Control down, A down, A
    // up, Control up, Shift up.
    for (const xcb_keycode_t modifier : held | std::views::reverse)
        c.fake(XCB_KEY_RELEASE, modifier);
    return xcb_flush(c.x) > 0;
}

QImage Desktop::pixels(Window window, QRect area) const
{
    const Connection& c = *m_connection;
    // The server answers with an error, and so a null reply, when the window is not viewable or
    // the rectangle reaches outside it or the screen.
    const auto image = reply(xcb_get_image_reply(c.x,
        xcb_get_image(c.x, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(window), std::int16_t(area.x()),
            std::int16_t(area.y()), std::uint16_t(area.width()), std::uint16_t(area.height()), ~0u),
        nullptr));
    // The servers the tests run on (Xvfb's 24 bits) keep a pixel in 32 bits as 0xXXRRGGBB: a
    // line of the picture is then a line of Format_RGB32, whatever the spare byte holds.
    const qsizetype size = qsizetype(area.width()) * area.height() * 4;
    // The exact size shows that there are 4 bytes a pixel and no padding between lines, which the
    // single running pointer below depends on: a 10 by 4 area must give 160 bytes.
    if (!image || image->depth != 24 || xcb_get_image_data_length(image.get()) != size)
        return {};
    QImage picture(area.size(), QImage::Format_RGB32);
    const auto* from = reinterpret_cast<const quint32*>(xcb_get_image_data(image.get()));
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            line[x] = *from++ | 0xff000000u;
    }
    return picture;
}

void Desktop::askToClose(Window window) const
{
    const Connection& c = *m_connection;
    xcb_client_message_event_t message = {};
    // The message has the form that the WM_PROTOCOLS convention sets: 32-bit data with the
    // protocol's atom first and a timestamp second. It only asks; the program decides whether to
    // close.
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = c.atom("WM_PROTOCOLS");
    message.data.data32[0] = c.atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(c.x, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
        reinterpret_cast<const char*>(&message));
    // No reply is awaited here, so without the flush the message could stay in the connection's
    // buffer.
    xcb_flush(c.x);
}

bool Desktop::clickOk(Window) const { return false; }

} // namespace remote
