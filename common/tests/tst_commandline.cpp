// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// Both programs' command lines, run as a user types them: --help and --version print and exit
// without a display, an argument that neither Qt nor the program knows is refused with status 2,
// and Qt's own options still reach Qt. On Windows the programs have no console, and what a test
// reads through its pipes is what they write when their output is redirected.
// tst_commandline_win.cpp has what a Windows program without a console does instead.

#include "commandline.h"
#include "testplatform.h"

#include "testguard.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void init() { testguard::failOnWarnings(); }
    void answers_data();
    void answers();
    void qtOptionsKeepTheWindow_data();
    void qtOptionsKeepTheWindow();

private:
    // Qt's runtime directory for the children, so that no notice of a missing one comes before
    // the line under test.
    QTemporaryDir m_runtime;
};

namespace {

// The text a program wrote, with \n for its line ends. Each of its lines ends as the platform's
// do (CR LF in the C runtime's text mode on Windows): a lone CR or LF would be a line cut or
// mangled on its way through the pipe, which fails the test.
QString received(const QByteArray& bytes)
{
    const QByteArray end = testplatform::lineEnd();
    const qsizetype ends = bytes.count(end);
    if (bytes.count('\n') != ends || bytes.count('\r') != ends * end.count('\r'))
        return u"(line ends other than the platform's) "_s
            + QString::fromUtf8(bytes.toPercentEncoding(" \n"));
    return QString::fromUtf8(QByteArray(bytes).replace(end, "\n"));
}

} // namespace

void tst_CommandLine::answers_data()
{
    QTest::addColumn<testplatform::Need>("needs");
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
        const auto row
            = [&](const char* name, testplatform::Need needs = testplatform::Need::Nothing) {
                  return &(QTest::newRow(qPrintable(program + u": "_s + QString::fromUtf8(name)))
                      << needs);
              };
        const QString help = usage.arg(program);
        // Qt's own platform on each system; the help comes before Qt takes its options.
        const QString native = testplatform::nativePlatform();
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
        // platform, which it names, or the program an unknown option after it.
        *row("--help as a value", testplatform::Need::QtFailureWithoutBox)
            << program << QStringList { "-qwindowtitle", "--help", "-platform", "nosuch" }
            << QString() << 1 << QString()
            << program + u": Qt cannot start its window-system platform.*"_s;
        *row("--help as a value, then an unknown option")
            << program << QStringList { "-qwindowtitle", "--help", "--bogus" } << "offscreen" << 2
            << QString() << program + u": unknown option '--bogus'"_s;
        *row("no display", testplatform::Need::DisplayServer)
            << program << QStringList { "-reverse" } << QString() << 1 << QString()
            << program + u": cannot open a display \\(neither DISPLAY nor .*"_s;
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
    QFETCH(testplatform::Need, needs);
    if (const char* why = testplatform::lacks(needs))
        QSKIP(why);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, firstError);

    QProcess child;
    QVERIFY(m_runtime.isValid());
    child.setProcessEnvironment(commandline::environment(platform, m_runtime.path()));
    child.start(commandline::binary(program), arguments);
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
    child.setProcessEnvironment(commandline::environment({}, m_runtime.path()));
    child.start(commandline::binary(program),
        { "-platform", "offscreen", "-style", "Fusion", "-reverse", "-qwindowtitle", "--help" });
    QVERIFY(child.waitForStarted(60000));
    // A refusal comes as soon as Qt has started; a program that still runs after that has taken
    // every argument.
    QVERIFY2(!child.waitForFinished(3000),
        qPrintable(u"exit "_s + QString::number(child.exitCode()) + u": "_s
            + QString::fromUtf8(child.readAllStandardError())));
    QVERIFY(child.readAllStandardOutput().isEmpty());
    testplatform::askToEnd(child);
    QVERIFY(child.waitForFinished(30000));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
