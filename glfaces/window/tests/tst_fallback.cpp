// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "pixelformat.h"
#include "remotewindow.h"
#include "testguard.h"
#include "testplatform.h"
#include "tform1.h"

#include <QAccessible>
#include <QProcess>
#include <QTest>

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
    void programWithoutDisplay();
    void programWhenQtCannotStart();
};

void tst_Fallback::initMain()
{
    testplatform::takeAwayOpenGL();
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
    // Qt's messages go elsewhere in a program without a console unless told (on Windows to the
    // debugger's channel).
    env.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(GLFACES_BINARY, {});
    QVERIFY(program.waitForStarted());
    QByteArray errors;
    const auto saidALine = [&] {
        errors = testplatform::ownErrors(errors + program.readAllStandardError());
        return errors.contains('\n');
    };
    QTRY_VERIFY(saidALine());
    // It says so once, and goes on running with its window.
    QCOMPARE(program.state(), QProcess::Running);
    // Closed as a user closes it, with the window's close button once the window is shown.
    remote::Desktop desktop;
    const remote::Window window = desktop.waitForWindowOf(program.processId());
    QVERIFY(window);
    desktop.askToClose(window);
    QVERIFY(program.waitForFinished());
    errors = testplatform::ownErrors(errors + program.readAllStandardError());
    const QString lineEnd = QString::fromLatin1(testplatform::lineEnd());
    QCOMPARE(QString::fromLocal8Bit(errors), NoContext + lineEnd);
}

void tst_Fallback::programWithoutDisplay()
{
    if (const char* why = testplatform::lacks(testplatform::Need::DisplayServer))
        QSKIP(why);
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

// With a display that works, Qt fails for another reason: the program says so and passes on what
// Qt said, that it has no such platform and which ones it has.
void tst_Fallback::programWhenQtCannotStart()
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "nosuch");
    program.setProcessEnvironment(env);
    program.start(GLFACES_BINARY, {});
    if (testplatform::qtFailureShowsABox()) {
        // A program without a console: Qt says it first in a message box, which a user closes.
        QVERIFY(program.waitForStarted());
        remote::Desktop desktop;
        const remote::Window box = desktop.waitForWindowOf(program.processId(), "#32770");
        QVERIFY(box); // a message box
        const QString shown = desktop.childTexts(box).join('\n');
        QVERIFY2(shown.contains("no Qt platform plugin could be initialized")
                && shown.contains("offscreen") && shown.contains("windows"),
            qPrintable(shown));
        QVERIFY(desktop.clickOk(box));
    }
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    const QString summary = errors.section('\n', 0, 0);
    const QString said = errors.section('\n', 1);
    QVERIFY2(summary.startsWith("glfaces: ") && !summary.contains("display"), qPrintable(errors));
    QVERIFY2(said.contains(R"("nosuch")"), qPrintable(errors));
    QVERIFY2(said.contains("offscreen") && said.contains(testplatform::nativePlatform()),
        qPrintable(errors));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_MAIN(tst_Fallback)
#include "tst_fallback.moc"
