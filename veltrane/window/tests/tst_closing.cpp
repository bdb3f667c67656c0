// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// Closing the window while the figure turns by itself: the program ends cleanly with status 0,
// and no timer of the random motion fires once the window is gone.

#include "figure.h"
#include "testguard.h"
#include "tform1.h"

#include <QProcess>
#include <QScreen>
#include <QTest>

#ifdef Q_OS_WIN
#include "win32windows.h"
#else
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Figure {
    std::vector<double> x, y, z;
    bool operator==(const Figure&) const = default;
};

Figure figureNow()
{
    return { { VertexX, VertexX + VertexCount }, { VertexY, VertexY + VertexCount },
        { VertexZ, VertexZ + VertexCount } };
}

#ifndef Q_OS_WIN
// A client of the test's own on the X server, standing in for the user and the window manager:
// it finds the program's window, clicks in it through XTEST, reads its pixels, and asks it to
// close the way a window manager's close button does.
class XClient {
public:
    using Window = xcb_window_t;

    XClient()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_connection))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~XClient() { xcb_disconnect(m_connection); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return m_root != 0; }

    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : 0;
        free(reply);
        return atom;
    }

    // The viewable top-level window of the process `pid`, or 0.
    xcb_window_t windowOf(qint64 pid)
    {
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        xcb_window_t found = 0;
        auto* tree
            = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            auto* attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            if (!viewable)
                continue;
            auto* property = xcb_get_property_reply(m_connection,
                xcb_get_property(m_connection, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr);
            if (property && xcb_get_property_value_length(property) == 4
                && *static_cast<const quint32*>(xcb_get_property_value(property)) == pid)
                found = children[i];
            free(property);
        }
        free(tree);
        return found;
    }

    // A left click at a point of the window, through the server's own input devices.
    void click(xcb_window_t window, QPoint at)
    {
        auto* origin = xcb_translate_coordinates_reply(m_connection,
            xcb_translate_coordinates(
                m_connection, window, m_root, std::int16_t(at.x()), std::int16_t(at.y())),
            nullptr);
        if (!origin)
            return;
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
            origin->dst_x, origin->dst_y, 0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(
            m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        free(origin);
        xcb_flush(m_connection);
    }

    // The pixels of a rectangle of the window, as the server holds them.
    QByteArray pixels(xcb_window_t window, QRect area)
    {
        auto* image = xcb_get_image_reply(m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(area.x()),
                std::int16_t(area.y()), area.width(), area.height(), ~0u),
            nullptr);
        QByteArray bytes;
        if (image)
            bytes = QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                xcb_get_image_data_length(image));
        free(image);
        return bytes;
    }

    // What a window manager sends when the user clicks the window's close button.
    void askToClose(xcb_window_t window)
    {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
            reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
};
using Desktop = XClient;
#else
// The user and the desktop on Windows: finds the program's window, clicks in it through the
// system's input (SendInput), reads its pixels off the screen, and asks it to close as its
// caption's close button and Alt+F4 do.
class Win32Desktop {
public:
    using Window = HWND;

    bool connected() const { return GetSystemMetrics(SM_CXSCREEN) > 0; }

    // The program's window: the visible top-level window of the process `pid`, or none.
    HWND windowOf(qint64 pid)
    {
        const QList<HWND> windows = win32::topLevelWindowsOf(pid);
        return windows.isEmpty() ? nullptr : windows.first();
    }

    // A left click at a point of the window's client area, with the pointer moved there first.
    void click(HWND window, QPoint at)
    {
        const QPoint screen = win32::clientOrigin(window) + at;
        INPUT inputs[3] = {};
        for (INPUT& input : inputs)
            input.type = INPUT_MOUSE;
        // Absolute positions run from 0 to 65535 across the primary screen.
        inputs[0].mi.dx = LONG((screen.x() * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN));
        inputs[0].mi.dy = LONG((screen.y() * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN));
        inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(3, inputs, sizeof(INPUT));
    }

    // The pixels of a rectangle of the window's client area, as the screen shows them.
    QByteArray pixels(HWND window, QRect area)
    {
        const QRect onScreen = area.translated(win32::clientOrigin(window));
        const QImage image
            = QGuiApplication::primaryScreen()
                  ->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32);
        if (image.size() != area.size())
            return {};
        return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }

    // What the caption's close button and Alt+F4 bring the window.
    void askToClose(HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }
};
using Desktop = Win32Desktop;
#endif

} // namespace

class tst_Closing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void noTimerAfterDestruction();
    void closedDuringMotion();
    void closeIsOwnedOnce();
};

void tst_Closing::init() { testguard::failOnWarnings(); }

void tst_Closing::noTimerAfterDestruction()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    int steps = 0;
    for (QTimer* motion : { &form->Timer3, &form->Timer4, &form->Timer5, &form->Timer6,
             &form->Timer7, &form->Timer8 })
        connect(motion, &QTimer::timeout, this, [&] { ++steps; });

    // Random motion with real timers: the chooser's first tick comes after 1.5 s.
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(steps >= 3, 5000);

    form->close();
    form.reset();
    const Figure atClose = figureNow();
    QTest::qWait(1700); // long enough for the chooser and many motion ticks, were any left
    QVERIFY(figureNow() == atClose);
}

void tst_Closing::closedDuringMotion()
{
    Desktop x;
    QVERIFY2(x.connected(), "cannot reach the desktop this test runs on");

    QProcess program;
    program.start(VELTRANE_BINARY, QStringList());
    QVERIFY(program.waitForStarted());
    Desktop::Window window {};
    const auto found = [&] {
        window = x.windowOf(program.processId());
        return window != Desktop::Window {};
    };
    QTRY_VERIFY_WITH_TIMEOUT(found(), 10000);

    // The drawing area (486 x 480 at (1, 1)) keeps still until the motion begins: two reads
    // a moment apart agree once the first picture is up.
    const QRect area(1, 1, 486, 480);
    QByteArray before;
    const auto still = [&] {
        before = x.pixels(window, area);
        return !before.isEmpty() && (QTest::qWait(200), x.pixels(window, area) == before);
    };
    QTRY_VERIFY_WITH_TIMEOUT(still(), 5000);

    // "Random" is at (286, 16) in the panel at (0, 487), 189 x 21.
    x.click(window, QPoint(286 + 94, 487 + 16 + 10));
    QTRY_VERIFY_WITH_TIMEOUT(x.pixels(window, area) != before, 5000);
    const QByteArray moving = x.pixels(window, area);
    QTRY_VERIFY_WITH_TIMEOUT(x.pixels(window, area) != moving, 2000); // it goes on turning

    x.askToClose(window);
    QVERIFY2(program.waitForFinished(10000), "the program did not end when its window closed");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QByteArray errors = program.readAllStandardError();
#ifdef Q_OS_WIN
    // Wine's words, through Qt, on what it has not implemented: the monitor's device interface,
    // and the scaling of a window's frame with its screen's density.
    QList<QByteArray> lines = errors.split('\n');
    lines.removeIf([](const QByteArray& line) {
        const QByteArray said = line.trimmed();
        return said.startsWith(R"(qt.qpa.screen: "Unable to open monitor interface to )")
            || (said.startsWith("EnableNonClientDpiScaling() failed for HWND ")
                && said.endsWith("(Call not implemented.)"));
    });
    errors = lines.join('\n').trimmed();
#endif
    QVERIFY2(errors.isEmpty(), errors.constData());
}

// The close that waits for frames is a member of the window, which does not hold it among its
// children as well, to be deleted a second time.
void tst_Closing::closeIsOwnedOnce()
{
    const TForm1 form;
    QCOMPARE(form.findChildren<CloseAfterFrame*>(), QList<CloseAfterFrame*>());
}

QTEST_MAIN(tst_Closing)
#include "tst_closing.moc"
