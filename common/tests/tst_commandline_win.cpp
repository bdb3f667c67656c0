// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// What a Windows program without a console does with its command line's answers: it shows them
// in a message box. The rest of the command line is tst_commandline's, on every platform.

#include "commandline.h"
#include "remotewindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <windows.h>

using namespace Qt::StringLiterals;

class tst_CommandLineWin : public QObject {
    Q_OBJECT

private slots:
    void messageBoxWithoutConsole_data();
    void messageBoxWithoutConsole();

private:
    // Qt's runtime directory for the children.
    QTemporaryDir m_runtime;
};

namespace {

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

// What the box's static controls show: its texts, the message among them, and its icon.
struct Shown {
    const remote::Desktop* desktop;
    QStringList texts;
    HWND icon = nullptr;
};

BOOL CALLBACK collectShown(HWND control, LPARAM found)
{
    auto* shown = reinterpret_cast<Shown*>(found);
    const auto window = reinterpret_cast<remote::Window>(control);
    if (shown->desktop->className(window).compare(u"Static"_s, Qt::CaseInsensitive) != 0)
        return TRUE;
    if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        shown->icon = control;
    else
        shown->texts.append(shown->desktop->text(window));
    return TRUE;
}

} // namespace

void tst_CommandLineWin::messageBoxWithoutConsole_data()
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
void tst_CommandLineWin::messageBoxWithoutConsole()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, error);

    QProcess child;
    QVERIFY(m_runtime.isValid());
    child.setProcessEnvironment(commandline::environment({}, m_runtime.path()));
    child.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* start) {
        start->flags |= DETACHED_PROCESS;
        start->inheritHandles = false;
        start->startupInfo->dwFlags |= STARTF_USESTDHANDLES;
        start->startupInfo->hStdInput = nullptr;
        start->startupInfo->hStdOutput = nullptr;
        start->startupInfo->hStdError = nullptr;
    });
    child.start(commandline::binary(program), arguments);
    QVERIFY(child.waitForStarted(60000));

    const remote::Desktop desktop;
    remote::Window box = 0;
    const QDeadlineTimer deadline(60000);
    while (!box && !deadline.hasExpired() && child.state() == QProcess::Running) {
        box = desktop.windowOf(child.processId(), u"#32770"_s); // a message box
        if (!box)
            QThread::msleep(100);
    }
    QVERIFY2(box, qPrintable(u"no message box; exit "_s + QString::number(child.exitCode())));
    QCOMPARE(desktop.text(box), program);
    Shown shown { &desktop, {} };
    EnumChildWindows(reinterpret_cast<HWND>(box), collectShown, reinterpret_cast<LPARAM>(&shown));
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
    const auto read = [&] {
        return pixels(width, height, [&](HDC target) {
            HDC control = GetDC(shown.icon);
            BitBlt(target, 0, 0, width, height, control, 0, 0, SRCCOPY);
            ReleaseDC(shown.icon, control);
        });
    };
    // The box is found as soon as its window is there, which may be before its icon is painted:
    // until then the control shows the box's colour alone.
    const auto blank = [](const QByteArray& image) {
        for (qsizetype i = 4; i + 3 < image.size(); i += 4)
            if (image.mid(i, 3) != image.left(3))
                return false;
        return true;
    };
    QByteArray seen = read();
    for (const QDeadlineTimer painted(10000); blank(seen) && !painted.hasExpired(); seen = read())
        QThread::msleep(100);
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
    QVERIFY(desktop.clickOk(box));
    QVERIFY2(child.waitForFinished(30000), "the program did not end with its box");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), status);
}

QTEST_GUILESS_MAIN(tst_CommandLineWin)
#include "tst_commandline_win.moc"
