// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "pixelformat.h"
#include "testguard.h"
#include "tform1.h"

#include <QAccessible>
#include <QProcess>
#include <QTest>

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string_view>

namespace {

// Lines that Wine's Windows gives Qt to say, which Windows does not: it has no monitor interface
// for its screen and no EnableNonClientDpiScaling.
QByteArray withoutWineLines(const QByteArray& errors)
{
    QByteArray kept;
    for (const QByteArray& line : errors.split('\n'))
        if (!line.startsWith("qt.qpa.screen: \"Unable to open monitor interface")
            && !line.startsWith("EnableNonClientDpiScaling() failed"))
            kept += line + '\n';
    kept.chop(1);
    return kept;
}

// A visible top-level window of the process, of the class if one is given, or null.
HWND windowOf(qint64 process, std::wstring_view windowClass = {})
{
    struct Search {
        DWORD process;
        std::wstring_view windowClass;
        HWND found = nullptr;
    } search { DWORD(process), windowClass };
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[256] = {};
            GetClassNameW(window, name, 256);
            if (owner == s->process && IsWindowVisible(window)
                && (s->windowClass.empty() || s->windowClass == name)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The text of a message box: its static control's.
QString messageBoxText(HWND box)
{
    wchar_t text[2048] = {};
    GetDlgItemTextW(box, 0xffff, text, 2048);
    return QString::fromWCharArray(text);
}

} // namespace
#endif

// Runs with no OpenGL for Qt to use: the xcb platform without its GL integration, the way a
// display without GLX looks to the program; on Windows, Qt's WGL and OpenGL functions from a
// library that is not there, the way a missing opengl32.dll looks to Qt.
class tst_Fallback : public QObject {
    Q_OBJECT

public:
    // Runs before the QApplication exists.
    static void initMain();

private slots:
    void init();
    void windowWithoutOpenGL();
    void programWithoutOpenGL();
#ifndef Q_OS_WIN // a Windows program has no display to lose: it always has its desktop
    void programWithoutDisplay();
#endif
    void programWhenQtCannotStart();
};

void tst_Fallback::initMain()
{
#ifdef Q_OS_WIN
    qputenv("QT_OPENGL_DLL", "glfaces-test-missing-opengl32.dll");
#else
    qputenv("QT_XCB_GL_INTEGRATION", "none");
#endif
    SetupPixelFormat();
}

const QString NoContext
    = QStringLiteral("glfaces: OpenGL cannot draw the scene: no OpenGL context can be made");

void tst_Fallback::init() { testguard::failOnWarnings(); }

void tst_Fallback::windowWithoutOpenGL()
{
    QTest::ignoreMessage(QtWarningMsg, qPrintable(NoContext));
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.DC(), nullptr);
    QCOMPARE(form.RC(), nullptr);
    QVERIFY(form.Panel1->isVisible());
    QVERIFY2(form.Panel1->text().startsWith("OpenGL cannot draw the scene here"),
        qPrintable(form.Panel1->text()));
    // A screen reader hears the same.
    QCOMPARE(QAccessible::queryAccessibleInterface(form.Panel1)->text(QAccessible::Description),
        form.Panel1->text());

    // The message is really drawn: the drawing area is not one flat colour.
    const QImage area = form.Panel1->grab().toImage();
    const QRgb face = area.pixel(area.width() / 2, 3);
    int marked = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            marked += area.pixel(x, y) != face;
    QCOMPARE_GT(marked, 100);

    // The rest of the window still works.
    QTest::keyClick(form.ScrollBar1, Qt::Key_End);
    QCOMPARE(form.ScrollBar1->value(), 180);
    QTest::keyClick(form.ScrollBar2, Qt::Key_Up);
    QCOMPARE(form.ScrollBar2->value(), -1);
    form.resize(300, 250);
    QTRY_COMPARE(form.Panel1->geometry(), QRect(17, 0, 283, 233));
}

void tst_Fallback::programWithoutOpenGL()
{
    // The message as written, whatever the language of the session running the test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LANGUAGE");
    env.insert("LC_ALL", "C.UTF-8");
#ifdef Q_OS_WIN
    // Qt's messages go to the debugger's channel in a program without a console, unless told.
    env.insert("QT_FORCE_STDERR_LOGGING", "1");
#endif
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(GLFACES_BINARY, {});
    QVERIFY(program.waitForStarted());
    QByteArray errors;
    const auto saidALine = [&] {
        errors += program.readAllStandardError();
#ifdef Q_OS_WIN
        errors = withoutWineLines(errors);
#endif
        return errors.contains('\n');
    };
    QTRY_VERIFY(saidALine());
    // It says so once, and goes on running with its window.
    QCOMPARE(program.state(), QProcess::Running);
#ifdef Q_OS_WIN
    // Closed as a user closes it, by a WM_CLOSE to its window once that is shown.
    HWND window = nullptr;
    QTRY_VERIFY((window = windowOf(program.processId())));
    PostMessageW(window, WM_CLOSE, 0, 0);
    QVERIFY(program.waitForFinished());
#else
    program.terminate();
    QVERIFY(program.waitForFinished());
#endif
    errors += program.readAllStandardError();
#ifdef Q_OS_WIN
    errors = withoutWineLines(errors);
    const QString lineEnd = "\r\n"; // the C runtime's text mode
#else
    const QString lineEnd = "\n";
#endif
    QCOMPARE(QString::fromLocal8Bit(errors), NoContext + lineEnd);
}

#ifndef Q_OS_WIN
void tst_Fallback::programWithoutDisplay()
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ":1000001");
    env.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(env);
    program.start(GLFACES_BINARY, {});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(),
        QByteArray("glfaces: cannot open a display (DISPLAY=:1000001)\n"));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}
#endif

// With a display that works, Qt fails for another reason: the program says so and passes on what
// Qt said, that it has no such platform and which ones it has.
void tst_Fallback::programWhenQtCannotStart()
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "nosuch");
    program.setProcessEnvironment(env);
    program.start(GLFACES_BINARY, {});
#ifdef Q_OS_WIN
    // A program without a console: Qt says it first in a message box, which a user closes.
    QVERIFY(program.waitForStarted());
    HWND box = nullptr;
    QTRY_VERIFY((box = windowOf(program.processId(), L"#32770"))); // a message box
    const QString shown = messageBoxText(box);
    QVERIFY2(shown.contains("no Qt platform plugin could be initialized")
            && shown.contains("offscreen") && shown.contains("windows"),
        qPrintable(shown));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
#endif
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    const QString summary = errors.section('\n', 0, 0);
    const QString said = errors.section('\n', 1);
    QVERIFY2(summary.startsWith("glfaces: ") && !summary.contains("display"), qPrintable(errors));
    QVERIFY2(said.contains(R"("nosuch")"), qPrintable(errors));
#ifdef Q_OS_WIN
    const char* native = "windows";
#else
    const char* native = "xcb";
#endif
    QVERIFY2(said.contains("offscreen") && said.contains(native), qPrintable(errors));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_MAIN(tst_Fallback)
#include "tst_fallback.moc"
