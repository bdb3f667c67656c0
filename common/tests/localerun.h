// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include "remotewindow.h"
#include "testplatform.h"

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QProcess>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

// A program takes its language from the locale it is started under, once: the locale of a run
// is read when the process starts. So a test of the language starts its own test program again
// under each locale it tries; that run goes through the program's start and checks what the
// window shows, knowing from LOCALE_RUN_LANGUAGE which language to expect.
namespace localerun {

// The language that this run should show, or an empty string when this is not a run under a
// locale.
inline QString expectedLanguage() { return qEnvironmentVariable("LOCALE_RUN_LANGUAGE"); }

// This process's environment with the locale that the variables ("LANG=en_US.UTF-8", ...)
// give, and no other locale variable.
inline QProcessEnvironment localeEnvironment(const QStringList& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_"))
            environment.remove(name);
    for (const QString& variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    return environment;
}

// Runs this test program under the locale that the variables give. True when every check of the
// run passed; *output gets what it printed.
inline bool runUnderLocale(const QStringList& variables, const QString& language, QString* output)
{
    QProcessEnvironment environment = localeEnvironment(variables);
    environment.insert("LOCALE_RUN_LANGUAGE", language);

    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), QStringList());
    const bool finished = run.waitForFinished(120000);
    *output = QString::fromLocal8Bit(run.readAll());
    return finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// Starts the program itself under the locale that the variables give, and waits until the screen
// shows in its window what REFERENCE shows on each of its PARTS. REFERENCE is a window made here
// in the language expected, and never shown.
inline void checkProgramShows(const QString& binary, const QStringList& variables,
    QWidget& reference, const QList<QWidget*>& parts)
{
    if (reference.layout())
        reference.layout()->activate(); // as showing it would
    const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QProcess program;
    program.setProcessEnvironment(localeEnvironment(variables));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(binary, QStringList());
    QVERIFY(program.waitForStarted());
    const auto stop = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });

    const remote::Desktop desktop;
    QVERIFY2(desktop.connected(), "cannot reach the desktop this test runs on");
    QStringList differing;
    const auto shown = [&] {
        const remote::Window window = desktop.windowOf(program.processId());
        const QImage screen
            = window ? desktop.pixels(window, QRect(QPoint(0, 0), reference.size())) : QImage();
        if (screen.isNull()) {
            differing = QStringList { QStringLiteral("(no window yet)") };
            return false;
        }
        differing.clear();
        for (QWidget* part : parts) {
            const QRect at(part->mapTo(&reference, QPoint(0, 0)), part->size());
            if (screen.copy(at) != expected.copy(at))
                differing.append(part->objectName());
        }
        return differing.isEmpty();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(shown(),
        qPrintable(QStringLiteral("the program's window differs at %1").arg(differing.join(", "))),
        20000);
}

// Whether the locale that the variables give has another encoding than UTF-8: the C locale, set as
// C or POSIX or left to default (LC_ALL before LC_CTYPE before LANG, as glibc reads them). The
// other locales the tests use are UTF-8 ones, which the build makes for them (LOCPATH).
inline bool notUtf8(const QStringList& variables)
{
    const QProcessEnvironment environment = localeEnvironment(variables);
    QString ctype;
    for (const char* name : { "LC_ALL", "LC_CTYPE", "LANG" })
        if (ctype.isEmpty())
            ctype = environment.value(QString::fromLatin1(name));
    return ctype.isEmpty() || ctype == "C" || ctype == "POSIX";
}

// What Qt 6.5 and later say as a program starts under a locale whose encoding is not UTF-8 (Qt
// 6.4 says nothing): the program goes on in C.UTF-8. A user of the C locale sees it; under the
// test's other locales, which are set up for the runs, no one does.
inline QString utf8Notice()
{
    if constexpr (QT_VERSION < QT_VERSION_CHECK(6, 5, 0))
        return {};
    if (testplatform::lacks(testplatform::Need::LocaleEncoding))
        return {};
    return QStringLiteral("Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which "
                          "is not UTF-8.\nQt depends on a UTF-8 locale, and has switched to "
                          "\"C.UTF-8\" instead.\n");
}

// A test row's check: the run under the locale passes, expecting the language, and starts with
// the notice of an encoding other than UTF-8 where Qt gives one, and only there.
inline void checkRunUnderLocale(const QStringList& variables, const QString& language)
{
    QString output;
    QVERIFY2(runUnderLocale(variables, language, &output), qPrintable(output));
    const QString notice = notUtf8(variables) ? utf8Notice() : QString();
    if (notice.isEmpty())
        QVERIFY2(!output.contains("UTF-8 locale"), qPrintable(output));
    else
        QVERIFY2(output.startsWith(notice), qPrintable(output));
}

// A row of a table of locales: its name, the locale's variables, what the row expects, and what
// it needs of the platform.
struct Row {
    const char* name;
    QStringList locale;
    QString expected;
    testplatform::Need needs = testplatform::Need::Nothing;
};

// A window made here to compare the program's with, and the parts of it that are compared.
struct Reference {
    std::unique_ptr<QWidget> window;
    QList<QWidget*> parts;
};

// The test that starts the test program again under each locale of runs(), each run checking the
// window's language, and then the program itself under each locale of programRuns(). A program's
// translation test derives from it, with its tables and its reference window.
class Driver : public QObject {
    Q_OBJECT

public:
    explicit Driver(const QString& binary);

protected:
    // The runs under a locale, each expecting the language that the window shows ("en", "ru").
    virtual QList<Row> runs() const = 0;
    // The program's runs, each expecting the translation that a window made here takes to show
    // what the program shows ("" for the texts as written).
    virtual QList<Row> programRuns() const = 0;
    // The window to compare the program's with, made while the expected translation, if any, is
    // installed.
    virtual Reference reference(bool translated) const = 0;

private slots:
    void init();
    void underLocale_data();
    void underLocale();
    void program_data();
    void program();

private:
    QString m_binary;
};

// The test program's main: RUN is the test of one run under a locale, TEST the one that starts
// those runs.
template <typename Run, typename Test> int exec(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!expectedLanguage().isEmpty()) {
        Run run;
        return QTest::qExec(&run, argc, argv);
    }
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace localerun
