// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The Windows side of remotewindow.h: the user and the desktop on Windows. It finds windows
// with EnumWindows, clicks and types through the system's input queue (SendInput), reads pixels
// off the screen's device context and posts WM_CLOSE.

#include "remotewindow.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <iterator>
#include <ranges>

namespace {

HWND handle(remote::Window window) { return reinterpret_cast<HWND>(window); }

// The virtual-key code of a key, and whether it is one of the extended keys (the arrows and the
// block beside the keypad, the keypad's Enter); code 0 for a key the test has no code for.
struct VirtualKey {
    WORD code = 0;
    bool extended = false;
};

VirtualKey virtualKey(Qt::Key key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return { WORD(key) }; // the same codes as the characters
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return { WORD(VK_F1 + (key - Qt::Key_F1)) };
    switch (key) {
    case Qt::Key_Space:
        return { VK_SPACE };
    case Qt::Key_Return:
        return { VK_RETURN };
    case Qt::Key_Enter:
        return { VK_RETURN, true };
    case Qt::Key_Tab:
        return { VK_TAB };
    case Qt::Key_Backspace:
        return { VK_BACK };
    case Qt::Key_Escape:
        return { VK_ESCAPE };
    case Qt::Key_Delete:
        return { VK_DELETE, true };
    case Qt::Key_Home:
        return { VK_HOME, true };
    case Qt::Key_End:
        return { VK_END, true };
    case Qt::Key_PageUp:
        return { VK_PRIOR, true };
    case Qt::Key_PageDown:
        return { VK_NEXT, true };
    case Qt::Key_Left:
        return { VK_LEFT, true };
    case Qt::Key_Up:
        return { VK_UP, true };
    case Qt::Key_Right:
        return { VK_RIGHT, true };
    case Qt::Key_Down:
        return { VK_DOWN, true };
    case Qt::Key_Shift:
        return { VK_SHIFT };
    case Qt::Key_Control:
        return { VK_CONTROL };
    case Qt::Key_Alt:
        return { VK_MENU };
    default:
        return {};
    }
}

INPUT keyInput(VirtualKey key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key.code;
    input.ki.wScan = WORD(MapVirtualKeyW(key.code, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (key.extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

} // namespace

namespace remote {

// Windows' desktop needs no connection of the test's own.
struct Desktop::Connection { };

Desktop::Desktop()
    : m_connection(std::make_unique<Connection>())
{
}

Desktop::~Desktop() = default;

bool Desktop::connected() const { return GetSystemMetrics(SM_CXSCREEN) > 0; }

QList<Window> Desktop::windowsOf(qint64 pid, const QString& windowClass) const
{
    struct Search {
        const Desktop* desktop;
        DWORD pid;
        const QString& windowClass;
        QList<Window> found;
    } search { this, DWORD(pid), windowClass, {} };
    // EnumWindows goes from the top of the stack down.
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            const auto found = reinterpret_cast<Window>(window);
            if (owner == s->pid && IsWindowVisible(window)
                && (s->windowClass.isEmpty() || s->desktop->className(found) == s->windowClass))
                s->found.append(found);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

Window Desktop::windowOf(qint64 pid, const QString& windowClass) const
{
    const QList<Window> windows = windowsOf(pid, windowClass);
    return windows.isEmpty() ? 0 : windows.first();
}

QString Desktop::className(Window window) const
{
    wchar_t name[256] = {};
    const int length = GetClassNameW(handle(window), name, int(std::size(name)));
    return QString::fromWCharArray(name, qMax(length, 0));
}

QString Desktop::text(Window window) const
{
    wchar_t text[4096] = {};
    const int length = GetWindowTextW(handle(window), text, int(std::size(text)));
    return QString::fromWCharArray(text, qMax(length, 0));
}

QStringList Desktop::childTexts(Window window) const
{
    struct Collect {
        const Desktop* desktop;
        QStringList texts;
    } collect { this, {} };
    EnumChildWindows(
        handle(window),
        [](HWND child, LPARAM data) -> BOOL {
            auto* c = reinterpret_cast<Collect*>(data);
            c->texts.append(c->desktop->text(reinterpret_cast<Window>(child)));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&collect));
    return collect.texts;
}

QPoint Desktop::clientOrigin(Window window) const
{
    POINT origin = { 0, 0 };
    ClientToScreen(handle(window), &origin);
    return QPoint(origin.x, origin.y);
}

QRect Desktop::clientArea(Window window) const
{
    RECT client {};
    GetClientRect(handle(window), &client);
    return QRect(clientOrigin(window), QSize(int(client.right), int(client.bottom)));
}

bool Desktop::click(Window window, QPoint at) const
{
    POINT point { at.x(), at.y() };
    if (!ClientToScreen(handle(window), &point))
        return false;
    // Absolute moves are in 65536ths of the virtual desktop, all the screens together.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0)
        return false;
    INPUT inputs[3] = {};
    for (INPUT& input : inputs)
        input.type = INPUT_MOUSE;
    inputs[0].mi.dx = LONG(((point.x - left) * 65536LL + width / 2) / width);
    inputs[0].mi.dy = LONG(((point.y - top) * 65536LL + height / 2) / height);
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return SendInput(3, inputs, sizeof(INPUT)) == 3;
}

bool Desktop::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QList<VirtualKey> held;
    if (modifiers & Qt::ShiftModifier)
        held.append(virtualKey(Qt::Key_Shift));
    if (modifiers & Qt::ControlModifier)
        held.append(virtualKey(Qt::Key_Control));
    if (modifiers & Qt::AltModifier)
        held.append(virtualKey(Qt::Key_Alt));
    const VirtualKey pressed = virtualKey(key);
    if (pressed.code == 0)
        return false;
    QList<INPUT> inputs;
    for (const VirtualKey modifier : held)
        inputs.append(keyInput(modifier, false));
    inputs.append(keyInput(pressed, false));
    inputs.append(keyInput(pressed, true));
    for (const VirtualKey modifier : held | std::views::reverse)
        inputs.append(keyInput(modifier, true));
    return SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)) == UINT(inputs.size());
}

QImage Desktop::pixels(Window window, QRect area) const
{
    // From the screen's device context, not the window's: Wine copies a native OpenGL child
    // window's frames onto the X window past the pixels it keeps of the window, which a read of
    // the window's own context gives.
    if (!IsWindowVisible(handle(window)) || area.isEmpty())
        return {};
    const QPoint at = clientOrigin(window) + area.topLeft();
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, area.width(), area.height());
    HGDIOBJ old = SelectObject(memory, bitmap);
    const bool copied
        = BitBlt(memory, 0, 0, area.width(), area.height(), screen, at.x(), at.y(), SRCCOPY);
    SelectObject(memory, old);
    // Lines from the top down, 32 bits a pixel as 0x00RRGGBB: Format_RGB32's once the spare
    // byte is set.
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = area.width();
    format.bmiHeader.biHeight = -area.height();
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    QImage picture(area.size(), QImage::Format_RGB32);
    const bool read = copied
        && GetDIBits(
               memory, bitmap, 0, UINT(area.height()), picture.bits(), &format, DIB_RGB_COLORS)
            == area.height();
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!read)
        return {};
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return picture;
}

void Desktop::askToClose(Window window) const { PostMessageW(handle(window), WM_CLOSE, 0, 0); }

bool Desktop::clickOk(Window box) const
{
    // What the button's click tells its dialog.
    HWND ok = GetDlgItem(handle(box), IDOK);
    return ok
        && PostMessageW(
            handle(box), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
}

} // namespace remote
