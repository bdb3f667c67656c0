// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// Both programs' command lines, run as a user types them: --help and --version print and exit
// without a display, an argument that neither Qt nor the program knows is refused with status 2,
// and Qt's own options still reach Qt. On Windows the programs have no console, and what a test
// reads through its pipes is what they write when their output is redirected.

#include "testguard.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <iterator>

#include <windows.h>
#endif

using namespace Qt::StringLiterals;

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void init() { testguard::failOnWarnings(); }
    void answers_data();
    void answers();
    void qtOptionsKeepTheWindow_data();
    void qtOptionsKeepTheWindow();
#ifdef Q_OS_WIN
    void messageBoxWithoutConsole_data();
    void messageBoxWithoutConsole();
#endif

private:
    QProcessEnvironment environment(const QString& platform) const;

    // Qt's runtime directory for the children, so that no notice of a missing one comes before
    // the line under test.
    QTemporaryDir m_runtime;
};

namespace {
QString binary(const QString& program)
{
    // The programs are built beside the tests.
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + u'/' + program + u".exe"_s;
#else
    return QCoreApplication::applicationDirPath() + u'/' + program;
#endif
}

// The text a program wrote, with \n for its line ends. On Windows the C runtime's text mode ends
// each line with CR LF: a lone CR or LF there would be a line cut or mangled on its way through
// the pipe, which fails the test.
QString received(const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    const qsizetype ends = bytes.count("\r\n");
    if (bytes.count('\n') != ends || bytes.count('\r') != ends)
        return u"(line ends other than CR LF) "_s
            + QString::fromUtf8(bytes.toPercentEncoding(" \n"));
    return QString::fromUtf8(QByteArray(bytes).replace("\r\n", "\n"));
#else
    return QString::fromUtf8(bytes);
#endif
}

} // namespace

// No display at all, or the platform named.
QProcessEnvironment tst_CommandLine::environment(const QString& platform) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        env.insert("QT_QPA_PLATFORM", platform);
    env.insert("XDG_RUNTIME_DIR", m_runtime.path());
    env.insert("LC_ALL", "C.UTF-8");
    env.remove("LANGUAGE");
    return env;
}

void tst_CommandLine::answers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; empty: no display at all
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern that standard output matches whole
    QTest::addColumn<QString>("firstError"); // the first line of standard error, a pattern

    const QString usage = QStringLiteral("Usage: %1 \\[--help \\| --version\\] \\[Qt options\\]\\n"
                                         "[^\\n]+\\n\\n"
                                         "  -h, --help [^\\n]+\\n"
                                         "      --version [^\\n]+\\n"
                                         "\\n(.+\\n)*.+ See %1\\(1\\)\\.\\n");
    const QString version = QStringLiteral("%1 \\(veltrane-glfaces\\) ")
        + QRegularExpression::escape(QStringLiteral(VELTRANE_GLFACES_VERSION)) + u"\\n"_s;
    for (const QString& program : { QStringLiteral("veltrane"), QStringLiteral("glfaces") }) {
        const auto row = [&](const char* name) {
            return &QTest::newRow(qPrintable(program + u": "_s + QString::fromUtf8(name)));
        };
        const QString help = usage.arg(program);
        // Qt's own platform on each system; the help comes before Qt takes its options.
#ifdef Q_OS_WIN
        const QString native = QStringLiteral("windows");
#else
        const QString native = QStringLiteral("xcb");
#endif
        // No display: only the help and the version can answer.
        *row("--help") << program << QStringList { "--help" } << QString() << 0 << help
                       << QString();
        *row("-h") << program << QStringList { "-h" } << QString() << 0 << help << QString();
        *row("--help after Qt's options")
            << program << QStringList { "-platform", native, "-reverse", "--help" } << QString()
            << 0 << help << QString();
        *row("--version") << program << QStringList { "--version" } << QString() << 0
                          << version.arg(program) << QString();
        *row("--version before a stray argument")
            << program << QStringList { "--version", "stray" } << QString() << 0
            << version.arg(program) << QString();
        // The value of Qt's option is Qt's: this is a window title, and Qt then finds no such
        // platform, which it names.
#ifndef Q_OS_WIN
        *row("--help as a value") << program
                                  << QStringList { "-qwindowtitle", "--help", "-platform",
                                         "nosuch" }
                                  << QString() << 1 << QString()
                                  << program + u": Qt cannot start its window-system platform.*"_s;
#else
        // On Windows Qt shows its missing platform in a message box of its own before it ends,
        // which waits for a click: the title is followed by an unknown option instead.
        *row("--help as a value") << program << QStringList { "-qwindowtitle", "--help", "--bogus" }
                                  << "offscreen" << 2 << QString()
                                  << program + u": unknown option '--bogus'"_s;
#endif
#ifndef Q_OS_WIN
        // Not on Windows, which has no display to take away: Qt's Windows platform always has
        // the desktop of the user's session (under Wine, Wine's).
        *row("no display") << program << QStringList { "-reverse" } << QString() << 1 << QString()
                           << program + u": cannot open a display \\(neither DISPLAY nor .*"_s;
#endif
        // What Qt leaves of the command line is refused, after Qt took its own options.
        const QString refused = program + u": %1 '%2'"_s;
        *row("unknown option") << program << QStringList { "--bogus" } << "offscreen" << 2
                               << QString() << refused.arg("unknown option", "--bogus");
        *row("unknown short option") << program << QStringList { "-x" } << "offscreen" << 2
                                     << QString() << refused.arg("unknown option", "-x");
        *row("argument") << program << QStringList { "picture.png" } << "offscreen" << 2
                         << QString() << refused.arg("unexpected argument", "picture\\.png");
        *row("lone dash") << program << QStringList { "-" } << "offscreen" << 2 << QString()
                          << refused.arg("unexpected argument", "-");
        *row("-platform taken by Qt")
            << program << QStringList { "-platform", "offscreen", "--bogus" } << QString() << 2
            << QString() << refused.arg("unknown option", "--bogus");
        *row("--platform taken by Qt")
            << program << QStringList { "--platform", "offscreen", "bogus" } << QString() << 2
            << QString() << refused.arg("unexpected argument", "bogus");
        *row("-style and -reverse taken by Qt")
            << program << QStringList { "-style", "Fusion", "-reverse", "-stylesheet=", "--bogus" }
            << "offscreen" << 2 << QString() << refused.arg("unknown option", "--bogus");
    }
}

void tst_CommandLine::answers()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, firstError);

    QProcess child;
    QVERIFY(m_runtime.isValid());
    child.setProcessEnvironment(environment(platform));
    child.start(binary(program), arguments);
    QVERIFY2(child.waitForFinished(60000), "the program did not exit");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString output = received(child.readAllStandardOutput());
    const QString error = received(child.readAllStandardError());
    const QString said = u"out:\n"_s + output + u"\nerr:\n"_s + error;
    QVERIFY2(child.exitCode() == status,
        qPrintable(u"exit "_s + QString::number(child.exitCode()) + u'\n' + said));

    const QRegularExpression whole(QRegularExpression::anchoredPattern(out));
    QVERIFY2(whole.match(output).hasMatch(), qPrintable(said));
    if (firstError.isEmpty()) {
        QVERIFY2(error.isEmpty(), qPrintable(said));
    } else {
        const QString first = error.section(u'\n', 0, 0);
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(firstError))
                     .match(first)
                     .hasMatch(),
            qPrintable(said));
    }
    if (status == 2) {
        // The usage follows the line that names the argument.
        const QString rest = error.section(u'\n', 1);
        QVERIFY2(rest.startsWith(u"Usage: "_s + program + u' '), qPrintable(said));
    }
}

void tst_CommandLine::qtOptionsKeepTheWindow_data()
{
    QTest::addColumn<QString>("program");
    for (const char* program : { "veltrane", "glfaces" })
        QTest::newRow(program) << QString::fromUtf8(program);
}

// Qt's options alone refuse nothing: the program stays up with its window until it is told to go.
void tst_CommandLine::qtOptionsKeepTheWindow()
{
    QFETCH(QString, program);
    QProcess child;
    QVERIFY(m_runtime.isValid());
    child.setProcessEnvironment(environment({}));
    child.start(binary(program),
        { "-platform", "offscreen", "-style", "Fusion", "-reverse", "-qwindowtitle", "--help" });
    QVERIFY(child.waitForStarted(60000));
    // A refusal comes as soon as Qt has started; a program that still runs after that has taken
    // every argument.
    QVERIFY2(!child.waitForFinished(3000),
        qPrintable(u"exit "_s + QString::number(child.exitCode()) + u": "_s
            + QString::fromUtf8(child.readAllStandardError())));
    QVERIFY(child.readAllStandardOutput().isEmpty());
#ifdef Q_OS_WIN
    // terminate()'s WM_CLOSE does not end it (tried under Wine): the offscreen platform has no
    // window to close, and Windows has no signal to ask a program to go.
    child.kill();
#else
    child.terminate();
#endif
    QVERIFY(child.waitForFinished(30000));
}

#ifdef Q_OS_WIN
namespace {
// A message box's window (a dialog of the class #32770) of the process.
struct Box {
    DWORD process = 0;
    HWND window = nullptr;
};

BOOL CALLBACK findBox(HWND window, LPARAM found)
{
    auto* box = reinterpret_cast<Box*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[16] = {};
    if (process == box->process && IsWindowVisible(window)
        && GetClassNameW(window, name, int(std::size(name))) > 0
        && QString::fromWCharArray(name) == u"#32770"_s) {
        box->window = window;
        return FALSE;
    }
    return TRUE;
}

// The pixels, 32 bits each, of a picture of the size drawn into a device context.
template <typename Draw> QByteArray pixels(int width, int height, Draw draw)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    draw(memory);
    SelectObject(memory, old);
    BITMAPINFO format {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    QByteArray bits(qsizetype(width) * height * 4, '\0');
    if (GetDIBits(memory, bitmap, 0, UINT(height), bits.data(), &format, DIB_RGB_COLORS) != height)
        bits.clear();
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bits;
}

// How far two pictures of one size are apart: the sum of their colour channels' differences.
qint64 distance(const QByteArray& a, const QByteArray& b)
{
    qint64 sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (i % 4 != 3)
            sum += qAbs(int(uchar(a[i])) - int(uchar(b[i])));
    }
    return sum;
}

QString windowText(HWND window)
{
    wchar_t text[4096] = {};
    const int length = GetWindowTextW(window, text, int(std::size(text)));
    return QString::fromWCharArray(text, length);
}

// What the box's static controls show: its texts, the message among them, and its icon.
struct Shown {
    QStringList texts;
    HWND icon = nullptr;
};

BOOL CALLBACK collectShown(HWND control, LPARAM found)
{
    auto* shown = reinterpret_cast<Shown*>(found);
    wchar_t name[16] = {};
    if (GetClassNameW(control, name, int(std::size(name))) == 0
        || QString::fromWCharArray(name).compare(u"Static"_s, Qt::CaseInsensitive) != 0)
        return TRUE;
    if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        shown->icon = control;
    else
        shown->texts.append(windowText(control));
    return TRUE;
}
} // namespace

void tst_CommandLine::messageBoxWithoutConsole_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // a pattern that the box's text matches whole
    QTest::addColumn<bool>("error"); // the error icon; otherwise the information icon

    const QString version = QStringLiteral(" \\(veltrane-glfaces\\) ")
        + QRegularExpression::escape(QStringLiteral(VELTRANE_GLFACES_VERSION));
    QTest::newRow("veltrane --version")
        << u"veltrane"_s << QStringList { "--version" } << 0 << u"veltrane"_s + version << false;
    QTest::newRow("glfaces --help")
        << u"glfaces"_s << QStringList { "--help" } << 0
        << u"Usage: glfaces \\[--help \\| --version\\] \\[Qt options\\]\n(.+\n|\n)*.+ "
           u"See glfaces\\(1\\)\\."_s
        << false;
    QTest::newRow("glfaces --bogus")
        << u"glfaces"_s << QStringList { "-platform", "offscreen", "--bogus" } << 2
        << u"glfaces: unknown option '--bogus'\nUsage: glfaces (.+\n|\n)*.+ See glfaces\\(1\\)\\."_s
        << true;
}

// Started with no console to attach to and no standard handles, as from a shortcut, the program
// shows its text in a message box captioned with its name, and ends once the box is closed. The
// box is found among the program's windows, its text read from its controls and its icon from
// its pixels. Under CTest (tools/wine-exec) the test itself has no console either; run from one,
// the program would write there instead, and no box would come.
void tst_CommandLine::messageBoxWithoutConsole()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, error);

    QProcess child;
    QVERIFY(m_runtime.isValid());
    child.setProcessEnvironment(environment({}));
    child.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* start) {
        start->flags |= DETACHED_PROCESS;
        start->inheritHandles = false;
        start->startupInfo->dwFlags |= STARTF_USESTDHANDLES;
        start->startupInfo->hStdInput = nullptr;
        start->startupInfo->hStdOutput = nullptr;
        start->startupInfo->hStdError = nullptr;
    });
    child.start(binary(program), arguments);
    QVERIFY(child.waitForStarted(60000));

    Box box { DWORD(child.processId()) };
    const QDeadlineTimer deadline(60000);
    while (!box.window && !deadline.hasExpired() && child.state() == QProcess::Running) {
        EnumWindows(findBox, reinterpret_cast<LPARAM>(&box));
        if (!box.window)
            QThread::msleep(100);
    }
    QVERIFY2(
        box.window, qPrintable(u"no message box; exit "_s + QString::number(child.exitCode())));
    QCOMPARE(windowText(box.window), program);
    Shown shown;
    EnumChildWindows(box.window, collectShown, reinterpret_cast<LPARAM>(&shown));
    const QRegularExpression whole(QRegularExpression::anchoredPattern(message));
    const bool said = std::any_of(shown.texts.cbegin(), shown.texts.cend(),
        [&](const QString& text) { return whole.match(text).hasMatch(); });
    QVERIFY2(said, qPrintable(shown.texts.join(u"\n--\n"_s)));
    // The icon as the box shows it, against the system's two icons drawn on the box's colour
    // (under Wine each process has its own copy of them, whose handles cannot be compared): the
    // one asked for is the nearer.
    QVERIFY2(shown.icon, "the box shows no icon");
    RECT area {};
    GetClientRect(shown.icon, &area);
    const int width = area.right;
    const int height = area.bottom;
    QVERIFY(width > 0 && height > 0);
    const QByteArray seen = pixels(width, height, [&](HDC target) {
        HDC control = GetDC(shown.icon);
        BitBlt(target, 0, 0, width, height, control, 0, 0, SRCCOPY);
        ReleaseDC(shown.icon, control);
    });
    QCOMPARE(seen.size(), qsizetype(width) * height * 4);
    const auto drawn = [&](LPCWSTR name) {
        return pixels(width, height, [&](HDC target) {
            // The box's colour, in a corner of the icon's control, which the icon leaves clear.
            HBRUSH face = CreateSolidBrush(RGB(uchar(seen[2]), uchar(seen[1]), uchar(seen[0])));
            FillRect(target, &area, face);
            DeleteObject(face);
            DrawIconEx(
                target, 0, 0, LoadIconW(nullptr, name), width, height, 0, nullptr, DI_NORMAL);
        });
    };
    const qint64 asked = distance(seen, drawn(error ? IDI_ERROR : IDI_INFORMATION));
    const qint64 other = distance(seen, drawn(error ? IDI_INFORMATION : IDI_ERROR));
    QVERIFY2(asked < other,
        qPrintable(u"%1 from the icon asked for, %2 from the other"_s.arg(asked).arg(other)));

    // The box waits for its OK, and the program for the box.
    QVERIFY(!child.waitForFinished(500));
    PostMessageW(box.window, WM_COMMAND, IDOK, 0);
    QVERIFY2(child.waitForFinished(30000), "the program did not end with its box");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), status);
}
#endif

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
