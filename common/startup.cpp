// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace startup {

namespace {
    const char* g_program = "";
    std::vector<std::string> g_held;

    void holdMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(noDisplayMessage(g_program)));
            std::fflush(stderr);
            std::_Exit(1);
        }
        g_held.push_back(message.toStdString());
    }
} // namespace

void maskFloatingPointExceptions()
{
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#endif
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

DisplayGuard::DisplayGuard(const char* program)
{
    g_program = program;
    m_previous = qInstallMessageHandler(holdMessages);
    m_active = true;
}

DisplayGuard::~DisplayGuard() { opened(); }

void DisplayGuard::opened()
{
    if (!m_active)
        return;
    m_active = false;
    qInstallMessageHandler(m_previous);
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
