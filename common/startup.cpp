// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "startup.h"
#include "startup_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace startup {

namespace {
    // The platform's threads start while the platform opens, and their messages come to the
    // handler on their own threads: what it holds is written under the lock.
    std::mutex g_heldLock;
    const char* g_program = "";
    std::vector<std::string> g_held; // as Qt would have printed them
    bool g_displayFailed = false;
    bool g_holding = false;
    QtMessageHandler g_usual = nullptr; // the handler before, and after, the platform opens

    // Whether Qt's message tells that a platform could not reach its display server: the xcb
    // platform's, and the Wayland client library's, as Qt 6.4 and 6.8 print them. Other
    // messages that come with such a failure (Qt 6.8's word on libxcb-cursor0, the plugin
    // that "could not be loaded") are its consequences.
    bool tellsDisplayFailed(const QMessageLogContext& context, const QString& message)
    {
        return (context.category && qstrcmp(context.category, "qt.qpa.xcb") == 0
                   && message.startsWith(u"could not connect to display"))
            || message.startsWith(u"Failed to create wl_display");
    }

    void holdMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        std::unique_lock lock(g_heldLock);
        if (!g_holding) {
            // Another thread's, as the platform opened and the usual handler came back.
            lock.unlock();
            g_usual(type, context, message);
            return;
        }
        g_displayFailed = g_displayFailed || tellsDisplayFailed(context, message);
        if (type != QtFatalMsg) {
            g_held.push_back(qFormatLogMessage(type, context, message).toStdString());
            return;
        }
        if (g_displayFailed) {
            std::fprintf(stderr, "%s\n", qPrintable(noDisplayMessage(g_program)));
        } else {
            // Qt failed for another reason: its own words tell which.
            std::fprintf(stderr, "%s\n", qPrintable(cannotStartMessage(g_program)));
            for (const std::string& line : g_held)
                std::fprintf(stderr, "%s\n", line.c_str());
            std::fprintf(
                stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message).trimmed()));
        }
        std::fflush(stderr);
        std::_Exit(1);
    }
} // namespace

namespace {
    // Qt's options that take the next argument as their value: QGuiApplication's, QApplication's,
    // the session manager's and the X11 platform's. Each may be written with one dash or two.
    constexpr std::string_view qtOptionsWithValue[] = { "platform", "platformpluginpath",
        "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle", "qwindowicon", "geometry",
        "title", "icon", "display", "name", "visual", "style", "stylesheet", "session" };

    // The option's name without its one or two dashes; empty for an argument that is no option.
    std::string_view optionName(const char* argument)
    {
        std::string_view name(argument);
        if (name.size() < 2 || name[0] != '-')
            return {};
        name.remove_prefix(name[1] == '-' ? 2 : 1);
        return name;
    }

    bool takesValue(std::string_view option)
    {
        for (const std::string_view known : qtOptionsWithValue) {
            if (option == known)
                return true;
        }
        return false;
    }
} // namespace

QString usage(const Program& program)
{
    return QStringLiteral("Usage: %1 [--help | --version] [Qt options]\n"
                          "%2\n"
                          "\n"
                          "  -h, --help     print this help and exit\n"
                          "      --version  print the program's version and exit\n"
                          "\n"
                          "Qt's own options are taken too, such as -platform NAME, -display "
                          "DISPLAY,\n"
                          "-style NAME and -reverse. See %1(1).\n")
        .arg(QString::fromLocal8Bit(program.name), QString::fromUtf8(program.summary));
}

bool writeToStream(std::FILE* stream, const QString& text)
{
    std::fputs(qPrintable(text), stream);
    return std::fflush(stream) == 0;
}

std::optional<int> answerHelpOrVersion(int argc, char* const argv[], const Program& program)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-h" || argument == "--help")
            return tell(stdout, usage(program), program, Notice::Information) ? 0 : 1;
        if (argument == "--version") {
            const QString version = QStringLiteral("%1 (%2) %3\n")
                                        .arg(QString::fromLocal8Bit(program.name),
                                            QStringLiteral(VELTRANE_GLFACES_PACKAGE),
                                            QStringLiteral(VELTRANE_GLFACES_VERSION));
            return tell(stdout, version, program, Notice::Information) ? 0 : 1;
        }
        if (takesValue(optionName(argv[i])))
            ++i;
    }
    return std::nullopt;
}

std::optional<int> refuseArguments(int argc, char* const argv[], const Program& program)
{
    if (argc < 2)
        return std::nullopt;
    const QString argument = argumentText(argc, argv, 1);
    const QString what = argument.startsWith(u'-') && argument.size() > 1
        ? QStringLiteral("unknown option")
        : QStringLiteral("unexpected argument");
    tell(stderr,
        QStringLiteral("%1: %2 '%3'\n").arg(QString::fromLocal8Bit(program.name), what, argument)
            + usage(program),
        program, Notice::Error);
    return 2;
}

void maskFloatingPointExceptions()
{
    maskFloatingPointTraps();
    std::feclearexcept(FE_ALL_EXCEPT);
}

QString noDisplayMessage(const char* program)
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QString where;
    if (!display.isEmpty())
        where = QStringLiteral("DISPLAY=%1").arg(QString::fromLocal8Bit(display));
    else if (!wayland.isEmpty())
        where = QStringLiteral("WAYLAND_DISPLAY=%1").arg(QString::fromLocal8Bit(wayland));
    else
        where = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return QStringLiteral("%1: cannot open a display (%2)")
        .arg(QString::fromLocal8Bit(program), where);
}

QString cannotStartMessage(const char* program)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QString asked = platform.isEmpty()
        ? QString()
        : QStringLiteral(" (QT_QPA_PLATFORM=%1)").arg(QString::fromLocal8Bit(platform));
    return QStringLiteral("%1: Qt cannot start its window-system platform%2; Qt said:")
        .arg(QString::fromLocal8Bit(program), asked);
}

DisplayGuard::DisplayGuard(const char* program)
{
    const std::lock_guard lock(g_heldLock);
    g_program = program;
    g_displayFailed = false;
    g_holding = true;
    g_usual = qInstallMessageHandler(holdMessages);
    m_active = true;
}

DisplayGuard::~DisplayGuard() { opened(); }

void DisplayGuard::opened()
{
    if (!m_active)
        return;
    m_active = false;
    const std::lock_guard lock(g_heldLock);
    g_holding = false;
    qInstallMessageHandler(g_usual);
    for (const std::string& line : g_held)
        std::fprintf(stderr, "%s\n", line.c_str());
    g_held.clear();
}

QLocale installTranslations(QCoreApplication& app, const QString& program, QLocale::Language source)
{
    QLocale chosen(source);
    const QStringList languages = QLocale::system().uiLanguages();
    for (const QString& name : languages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::C) {
            chosen = locale; // untranslated, Qt's texts included
            break;
        }
        if (locale.language() == source)
            break;
        auto* translator = new QTranslator(&app);
        if (translator->load(locale, program, QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            app.installTranslator(translator);
            chosen = locale;
            break;
        }
        delete translator;
    }

    // Qt's texts are written in English; other languages come from Qt's own translations.
    if (chosen.language() != QLocale::English) {
        auto* qt = new QTranslator(&app);
        if (qt->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(qt);
        else
            delete qt;
    }
    return chosen;
}

} // namespace startup
