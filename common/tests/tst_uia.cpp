// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// Both programs' windows read as a screen reader on Windows reads them, through UI Automation
// (common/tests/uiaclient.h), in Russian and in English: the tree that Qt's provider gives, each
// part's control type, name and automation id, whether it is enabled and takes the keyboard focus,
// and the focus followed through UI Automation's focus-changed events while Tab and Shift+Tab go
// round the window. The parts, their names and the tab order are those the Linux suite reads over
// AT-SPI, from the same table, common/tests/accessible-names.tsv.
//
// Unchecked, for Wine 10 has none of it: the control patterns (Invoke, RangeValue, Value,
// LegacyIAccessible), and so the actions and values a screen reader works through them; moving
// the focus from UI Automation (UiaSetFocus); the control view; and the MSAA bridge
// (AccessibleObjectFromWindow gives Wine's own object, not Qt's). Wine 10 exports
// UiaGetPatternProvider and UiaSetFocus, but a call of either ends its caller, so the client
// makes none; the patterns' availability answers E_NOTIMPL, and patternsAvailable reports it.
//
// With UIA_BARE_WINDOW=1 the test reads a window of its own made with CreateWindow instead,
// which has Windows' (Wine's) provider alone, and fails: it shows that the test sees whether
// Qt's provider answers.
#include "localerun.h"
#include "remotewindow.h"
#include "testguard.h"
#include "uiaclient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A part of a window, as the table lists it.
struct Part {
    int depth = 0;
    QString role;
    QString objectName;
    int tab = 0; // its place in the tab order; 0 for none
    QString name;
};

// The parts of the program's window in the tree's order, named in the language.
QList<Part> partsOf(const QString& program, const QString& language)
{
    QFile file(QStringLiteral(ACCESSIBLE_NAMES));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList header;
    QList<Part> parts;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith('#'))
            continue;
        const QStringList fields = line.split('\t');
        if (header.isEmpty()) {
            header = fields;
            continue;
        }
        const auto field = [&](const char* column) {
            return fields.value(header.indexOf(QLatin1String(column)));
        };
        if (field("program") == program)
            parts.append({ field("depth").toInt(), field("role"), field("object"),
                field("tab").toInt(), field(language.toLatin1().constData()) });
    }
    return parts;
}

// The control type Qt's provider gives each role of the table.
QString controlTypeOf(const QString& role)
{
    static const QHash<QString, QString> types { { "window", "Window" }, { "pane", "Pane" },
        { "image", "Image" }, { "label", "Text" }, { "button", "Button" },
        { "scrollbar", "ScrollBar" } };
    return types.value(role, "(a role the table should not have: " + role + ")");
}

// Qt's automation id: the object names from the application's down, joined by dots.
QStringList automationIds(const QList<Part>& parts)
{
    QStringList ids, path { QStringLiteral("QApplication") };
    for (const Part& part : parts) {
        path = path.mid(0, part.depth + 1);
        path.append(part.objectName);
        ids.append(path.join('.'));
    }
    return ids;
}

QStringList tabOrder(const QList<Part>& parts)
{
    QList<Part> stops;
    for (const Part& part : parts)
        if (part.tab)
            stops.append(part);
    std::sort(
        stops.begin(), stops.end(), [](const Part& a, const Part& b) { return a.tab < b.tab; });
    QStringList names;
    for (const Part& part : stops)
        names.append(part.name);
    return names;
}

QString describe(const QList<uia::Element>& tree)
{
    QStringList lines;
    for (const uia::Element& element : tree)
        lines.append(element.describe());
    return lines.join('\n');
}

} // namespace

class tst_Uia : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tree_data() { rows(); }
    void tree();
    void focusFollowsTab_data() { rows(); }
    void focusFollowsTab();
    void patternsAvailable_data();
    void patternsAvailable();

private:
    static void rows();
    QList<uia::Element> readTree();

    uia::Client m_client;
    remote::Desktop m_desktop;
    QList<Part> m_parts;
    std::unique_ptr<QProcess> m_program;
    std::unique_ptr<uia::BareWindow> m_bare;
    uia::Window m_window = 0;
};

void tst_Uia::rows()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    for (const char* program : { "veltrane", "glfaces" })
        for (const char* language : { "ru", "en" })
            QTest::addRow("%s %s", program, language) << program << language;
}

void tst_Uia::initTestCase()
{
    testguard::failOnWarnings();
    QVERIFY2(m_client.ready(), "COM could not be initialized");
    QVERIFY(m_desktop.connected());
}

// Starts the row's program under the row's language and waits for its window.
void tst_Uia::init()
{
    testguard::failOnWarnings();
    const QString program
        = *static_cast<const QString*>(QTest::qData("program", qMetaTypeId<QString>()));
    const QString language
        = *static_cast<const QString*>(QTest::qData("language", qMetaTypeId<QString>()));
    m_parts = partsOf(program, language);
    QVERIFY2(!m_parts.isEmpty(), ACCESSIBLE_NAMES " lists no parts of the program");
    if (qEnvironmentVariableIntValue("UIA_BARE_WINDOW")) {
        m_bare = std::make_unique<uia::BareWindow>(m_parts.first().name);
        m_window = m_bare->window();
        QVERIFY(m_window);
        return;
    }
    m_program = std::make_unique<QProcess>();
    m_program->setProcessEnvironment(localerun::localeEnvironment(
        { language == "ru" ? "LANG=ru_RU.UTF-8" : "LANG=en_US.UTF-8" }));
    m_program->setProcessChannelMode(QProcess::ForwardedChannels);
    m_program->start(program == "veltrane" ? VELTRANE_BINARY : GLFACES_BINARY, QStringList());
    QVERIFY(m_program->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT((m_window = m_desktop.windowOf(m_program->processId())) != 0, 30000);
}

void tst_Uia::cleanup()
{
    m_bare.reset();
    if (!m_program)
        return;
    m_desktop.askToClose(m_window);
    const bool ended = m_program->waitForFinished(30000);
    if (!ended)
        m_program->kill();
    const int status = m_program->exitCode();
    m_program.reset();
    QVERIFY2(ended, "the program did not end when its window was asked to close");
    QCOMPARE(status, 0);
}

// The window's tree, once Qt's provider gives the whole of it.
QList<uia::Element> tst_Uia::readTree()
{
    QString error;
    QList<uia::Element> tree;
    const auto whole = [&] {
        tree = m_client.tree(m_window, &error);
        return tree.size() >= m_parts.size();
    };
    // What came by then is the caller's to check, a part tree included.
    if (!QTest::qWaitFor(whole, 10000))
        qInfo("%s", qPrintable(error.isEmpty() ? QStringLiteral("the tree stays short") : error));
    return tree;
}

void tst_Uia::tree()
{
    QElapsedTimer walk;
    walk.start();
    const QList<uia::Element> tree = readTree();
    qInfo("%s\n(read in %lld ms)", qPrintable(describe(tree)), walk.elapsed());
    QVERIFY2(!tree.isEmpty(), "the window has no element");
    QVERIFY2(tree.first().frameworkId == "Qt",
        qPrintable(QStringLiteral("Qt's UI Automation provider does not answer: the window's "
                                  "element comes from the framework \"%1\", the provider every "
                                  "window has")
                .arg(tree.first().frameworkId)));
    const QStringList ids = automationIds(m_parts);
    QCOMPARE(tree.size(), m_parts.size());
    for (int i = 0; i < m_parts.size(); ++i) {
        const Part& part = m_parts.at(i);
        const uia::Element& element = tree.at(i);
        const QString where = element.describe();
        QVERIFY2(element.frameworkId == "Qt", qPrintable(where));
        QCOMPARE(element.depth, part.depth);
        QCOMPARE(uia::controlTypeName(element.controlType), controlTypeOf(part.role));
        QCOMPARE(element.name, part.name);
        QCOMPARE(element.automationId, ids.at(i));
        QVERIFY2(element.enabled, qPrintable(where));
        // The window takes the focus as a whole, and each part of the tab order within it.
        QVERIFY2(
            element.keyboardFocusable == (part.depth == 0 || part.tab != 0), qPrintable(where));
    }
}

void tst_Uia::focusFollowsTab()
{
    const QStringList order = tabOrder(m_parts);
    QVERIFY(order.size() >= 2);
    // The first of the order has the focus as the window opens.
    const auto focused = [&] {
        QString error;
        for (const uia::Element& element : m_client.tree(m_window, &error))
            if (element.hasKeyboardFocus && element.depth > 0) // the window has it too
                return element.name;
        return QString();
    };
    QTRY_COMPARE(focused(), order.first());

    const uia::FocusEvents events(m_window);
    QVERIFY2(events.listening(), qPrintable(events.error()));
    const auto last = [&] {
        const QStringList names = events.names();
        return names.isEmpty() ? QString() : names.last();
    };
    const QStringList forward = order.mid(1) + order.mid(0, 1);
    QStringList backward;
    for (qsizetype i = order.size() - 1; i >= 0; --i)
        backward.append(order.at(i));
    for (const auto& [shift, names] :
        { std::pair { false, forward }, std::pair { true, backward } })
        for (const QString& name : names) {
            QVERIFY(m_desktop.press(Qt::Key_Tab, shift ? Qt::ShiftModifier : Qt::NoModifier));
            QTRY_VERIFY2(last() == name,
                qPrintable(
                    QStringLiteral("%1 pressed, expected the focus on \"%2\"; it went to: %3")
                        .arg(shift ? "Shift+Tab" : "Tab", name, events.names().join(", "))));
        }
    qInfo("the focus went to: %s", qPrintable(events.names().join(", ")));
    QCOMPARE(events.names(), forward + backward);
}

// The patterns do not depend on the language.
void tst_Uia::patternsAvailable_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    QTest::newRow("veltrane") << "veltrane" << "en";
    QTest::newRow("glfaces") << "glfaces" << "en";
}

// Each button's Invoke pattern and each scroll bar's RangeValue, as far as UI Automation says
// they are there. Wine 10 says nothing of any pattern.
void tst_Uia::patternsAvailable()
{
    const QList<uia::Element> tree = readTree();
    QCOMPARE(tree.size(), m_parts.size());
    bool answered = false;
    for (int i = 0; i < m_parts.size(); ++i) {
        const uia::Answer answer = m_parts.at(i).role == "scrollbar"
            ? tree.at(i).rangeValueAvailable
            : tree.at(i).invokeAvailable;
        if (answer == uia::Answer::NotImplemented)
            continue;
        answered = true;
        if (m_parts.at(i).role == "button" || m_parts.at(i).role == "scrollbar")
            QVERIFY2(answer == uia::Answer::Yes, qPrintable(tree.at(i).describe()));
    }
    if (!answered)
        QSKIP("unchecked: UI Automation answers E_NOTIMPL for the patterns' availability (Wine "
              "10 has no control patterns: Invoke, RangeValue, Value, LegacyIAccessible, nor the "
              "actions and values worked through them)");
}

QTEST_GUILESS_MAIN(tst_Uia)
#include "tst_uia.moc"
