// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "uiaclient.h"

#include <QMutexLocker>
#include <QThread>

#include <atomic>
#include <thread>

#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

namespace uia {

namespace {

    // The raw view: every element, as the provider gives it (Wine 10 has no control-view walker).
    UiaCondition everyElement { ConditionType_True };

    // A cache request for the element alone, with the properties asked for.
    UiaCacheRequest request(PROPERTYID* properties = nullptr, int count = 0)
    {
        return { &everyElement, TreeScope_Element, properties, count, nullptr, 0,
            AutomationElementMode_Full };
    }

    // The node a navigation or an event hands over, first in its requested data; null if none.
    HUIANODE nodeOf(SAFEARRAY* data)
    {
        if (!data)
            return nullptr;
        LONG index[2] = { 0, 0 };
        VARIANT v;
        VariantInit(&v);
        HUIANODE node = nullptr;
        if (SUCCEEDED(SafeArrayGetElement(data, index, &v)))
            UiaHUiaNodeFromVariant(&v, &node);
        VariantClear(&v);
        return node;
    }

    QString fromBstr(BSTR text)
    {
        return text ? QString::fromWCharArray(text, int(SysStringLen(text))) : QString();
    }

    struct Property {
        HRESULT result = E_FAIL;
        VARIANT value;
        Property(HUIANODE node, PROPERTYID id)
        {
            VariantInit(&value);
            result = UiaGetPropertyValue(node, id, &value);
        }
        ~Property() { VariantClear(&value); }
        Property(const Property&) = delete;
        Property& operator=(const Property&) = delete;

        QString text() const
        {
            return SUCCEEDED(result) && value.vt == VT_BSTR ? fromBstr(value.bstrVal) : QString();
        }
        int number() const { return SUCCEEDED(result) && value.vt == VT_I4 ? int(value.lVal) : 0; }
        bool flag() const
        {
            return SUCCEEDED(result) && value.vt == VT_BOOL && value.boolVal != VARIANT_FALSE;
        }
        Answer answer() const
        {
            if (result == E_NOTIMPL)
                return Answer::NotImplemented;
            return flag() ? Answer::Yes : Answer::No;
        }
        QRect rect() const
        {
            if (FAILED(result) || value.vt != (VT_R8 | VT_ARRAY) || !value.parray)
                return {};
            double* box = nullptr;
            if (FAILED(SafeArrayAccessData(value.parray, reinterpret_cast<void**>(&box))))
                return {};
            const QRect r(qRound(box[0]), qRound(box[1]), qRound(box[2]), qRound(box[3]));
            SafeArrayUnaccessData(value.parray);
            return r;
        }
    };

    Element elementOf(HUIANODE node, int depth)
    {
        Element e;
        e.depth = depth;
        e.frameworkId = Property(node, UIA_FrameworkIdPropertyId).text();
        e.controlType = Property(node, UIA_ControlTypePropertyId).number();
        e.name = Property(node, UIA_NamePropertyId).text();
        e.automationId = Property(node, UIA_AutomationIdPropertyId).text();
        e.className = Property(node, UIA_ClassNamePropertyId).text();
        e.bounds = Property(node, UIA_BoundingRectanglePropertyId).rect();
        e.enabled = Property(node, UIA_IsEnabledPropertyId).flag();
        e.keyboardFocusable = Property(node, UIA_IsKeyboardFocusablePropertyId).flag();
        e.hasKeyboardFocus = Property(node, UIA_HasKeyboardFocusPropertyId).flag();
        e.invokeAvailable = Property(node, UIA_IsInvokePatternAvailablePropertyId).answer();
        e.rangeValueAvailable = Property(node, UIA_IsRangeValuePatternAvailablePropertyId).answer();
        return e;
    }

    HUIANODE navigate(HUIANODE node, NavigateDirection direction)
    {
        UiaCacheRequest nodeOnly = request();
        SAFEARRAY* data = nullptr;
        BSTR structure = nullptr;
        HUIANODE next = nullptr;
        if (SUCCEEDED(UiaNavigate(node, direction, &everyElement, &nodeOnly, &data, &structure)))
            next = nodeOf(data);
        if (data)
            SafeArrayDestroy(data);
        SysFreeString(structure);
        return next;
    }

    void walk(HUIANODE node, int depth, QList<Element>* elements)
    {
        elements->append(elementOf(node, depth));
        for (HUIANODE child = navigate(node, NavigateDirection_FirstChild); child;) {
            walk(child, depth + 1, elements);
            HUIANODE next = navigate(child, NavigateDirection_NextSibling);
            UiaNodeRelease(child);
            child = next;
        }
    }

    QString hresult(HRESULT result)
    {
        return QStringLiteral("0x%1").arg(quint32(result), 8, 16, QChar('0'));
    }

    // UiaEventCallback carries no data of its caller's, so the one listener is found here.
    std::atomic<FocusEvents*> listener { nullptr };

} // namespace

QString controlTypeName(int controlType)
{
    static const struct {
        int id;
        const char* name;
    } names[] = { { UIA_ButtonControlTypeId, "Button" }, { UIA_ImageControlTypeId, "Image" },
        { UIA_PaneControlTypeId, "Pane" }, { UIA_ScrollBarControlTypeId, "ScrollBar" },
        { UIA_TextControlTypeId, "Text" }, { UIA_WindowControlTypeId, "Window" },
        { UIA_TitleBarControlTypeId, "TitleBar" }, { UIA_MenuBarControlTypeId, "MenuBar" },
        { UIA_GroupControlTypeId, "Group" }, { UIA_CustomControlTypeId, "Custom" } };
    for (const auto& entry : names)
        if (entry.id == controlType)
            return QString::fromLatin1(entry.name);
    return QString::number(controlType);
}

QString Element::describe() const
{
    const auto answer = [](Answer a) {
        return a == Answer::NotImplemented ? "E_NOTIMPL" : a == Answer::Yes ? "yes" : "no";
    };
    return QStringLiteral(
        "%1%2 \"%3\" id \"%4\" class \"%5\" framework \"%6\" at %7,%8 %9x%10%11%12%13"
        " invoke %14 range %15")
        .arg(QString(depth * 2, ' '), controlTypeName(controlType), name, automationId, className,
            frameworkId)
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height())
        .arg(enabled ? " enabled" : " disabled", keyboardFocusable ? " focusable" : "",
            hasKeyboardFocus ? " focused" : "")
        .arg(answer(invokeAvailable), answer(rangeValueAvailable));
}

// A single-threaded apartment, whose calls and events the test's event loop serves: with a
// multithreaded one the focus test hung under Wine 10.
Client::Client()
{
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    m_ready = SUCCEEDED(result);
}

Client::~Client()
{
    if (m_ready)
        CoUninitialize();
}

QList<Element> Client::tree(Window window, QString* error) const
{
    HUIANODE node = nullptr;
    const HRESULT result = UiaNodeFromHandle(HWND(window), &node);
    if (FAILED(result) || !node) {
        *error = QStringLiteral("UiaNodeFromHandle gave no element: %1").arg(hresult(result));
        return {};
    }
    QList<Element> elements;
    walk(node, 0, &elements);
    UiaNodeRelease(node);
    return elements;
}

FocusEvents::FocusEvents(Window window)
{
    HUIANODE root = nullptr;
    HRESULT result = UiaNodeFromHandle(HWND(window), &root);
    if (FAILED(result) || !root) {
        m_error = QStringLiteral("UiaNodeFromHandle: %1").arg(hresult(result));
        return;
    }
    PROPERTYID properties[] = { UIA_NamePropertyId };
    UiaCacheRequest withName = request(properties, 1);
    listener = this;
    HUIAEVENT event = nullptr;
    result = UiaAddEvent(
        root, UIA_AutomationFocusChangedEventId,
        [](UiaEventArgs* args, SAFEARRAY* data, BSTR tree) { received(args, data, tree); },
        TreeScope_Subtree, nullptr, 0, &withName, &event);
    UiaNodeRelease(root);
    if (FAILED(result) || !event) {
        listener = nullptr;
        m_error = QStringLiteral("UiaAddEvent: %1").arg(hresult(result));
        return;
    }
    m_event = event;
}

FocusEvents::~FocusEvents()
{
    if (m_event)
        UiaRemoveEvent(HUIAEVENT(m_event));
    listener = nullptr;
}

QStringList FocusEvents::names() const
{
    const QMutexLocker lock(&m_mutex);
    return m_names;
}

// The requested data of the event: the focused element, then its name.
void FocusEvents::received(void*, void* data, void*)
{
    FocusEvents* self = listener;
    auto* array = static_cast<SAFEARRAY*>(data);
    if (!self || !array)
        return;
    LONG index[2] = { 0, 1 };
    VARIANT v;
    VariantInit(&v);
    QString name = QStringLiteral("(no name)");
    if (SUCCEEDED(SafeArrayGetElement(array, index, &v)) && v.vt == VT_BSTR)
        name = fromBstr(v.bstrVal);
    else if (HUIANODE node = nodeOf(array)) {
        name = Property(node, UIA_NamePropertyId).text();
        UiaNodeRelease(node);
    }
    VariantClear(&v);
    const QMutexLocker lock(&self->m_mutex);
    self->m_names.append(name);
}

struct BareWindow::Thread {
    std::thread thread;
    DWORD id = 0;
};

BareWindow::BareWindow(const QString& title)
    : m_thread(std::make_unique<Thread>())
{
    std::atomic<HWND> made { nullptr };
    std::atomic<bool> done { false };
    const std::wstring caption = title.toStdWString();
    m_thread->thread = std::thread([&] {
        WNDCLASSW windowClass {};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"BareWindow";
        windowClass.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
        RegisterClassW(&windowClass);
        HWND window
            = CreateWindowExW(0, L"BareWindow", caption.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                100, 100, 400, 300, nullptr, nullptr, windowClass.hInstance, nullptr);
        m_thread->id = GetCurrentThreadId();
        made = window;
        done = true;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (window)
            DestroyWindow(window);
    });
    while (!done)
        QThread::msleep(10);
    m_window = Window(made.load());
}

BareWindow::~BareWindow()
{
    while (!PostThreadMessageW(m_thread->id, WM_QUIT, 0, 0))
        QThread::msleep(10);
    m_thread->thread.join();
}

} // namespace uia
