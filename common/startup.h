// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>

class QCoreApplication;

namespace startup {

// Masks all floating-point exceptions for the rest of the run, so that no arithmetic fault, in
// the program or inside a system library, ever raises a signal.
void maskFloatingPointExceptions();

// What a program's command line says of it: its name and what it shows, in one line.
struct Program {
    const char* name;
    const char* summary;
};

// The programs take no options of their own but -h or --help and --version; Qt's own (-platform
// NAME, -display NAME, -style NAME, -reverse, ...) go to Qt. Called before the QApplication
// exists, so that it needs no display: --help prints the usage to standard output, --version the
// program's name and version, and either returns 0, the status to exit with. Otherwise it returns
// nothing and the program goes on. The value of a Qt option that takes one is Qt's, so
// "-qwindowtitle --help" asks for no help.
std::optional<int> answerHelpOrVersion(int argc, char* const argv[], const Program& program);

// Called once the QApplication has taken its own options out of argv: an argument left is none
// that Qt or the program knows. The first one is named on standard error, the usage follows,
// and 2 is returned, the status to exit with. Otherwise nothing.
std::optional<int> refuseArguments(int argc, char* const argv[], const Program& program);

// The usage that --help prints (with a newline at the end).
QString usage(const Program& program);

// Lives across the construction of the QApplication. While the window-system platform is being
// opened, Qt's notices are held back. If no platform can be opened, Qt's fatal error becomes
// exit status 1 instead of an abort with a core dump, with a line that says why: "PROGRAM:
// cannot open a display ..." alone when the platform could not reach its display server, and
// otherwise "PROGRAM: Qt cannot start its window-system platform ...; Qt said:" followed by what
// was held back and Qt's fatal error. Once the application exists, opened() prints what was held
// back and restores the usual message handling.
class DisplayGuard {
public:
    explicit DisplayGuard(const char* program);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    void opened();

private:
    bool m_active = false;
};

// The line printed when no display can be opened (without the trailing newline).
QString noDisplayMessage(const char* program);

// The line printed, before Qt's own messages, when Qt cannot start for another reason (without
// the trailing newline).
QString cannotStartMessage(const char* program);

// Puts the program in the user's language: the first of the locale's languages
// (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES or LANG) that the program
// speaks, either its source language or one of its translations (PROGRAM_xx.qm under :/i18n).
// C and POSIX stop the search at the source, as does a list with none of them. Qt's own texts
// (qtbase_xx.qm from Qt's translations folder) follow the same language, so the window is never
// half in one language and half in another. Call once the application exists and before any
// window is made; the translators belong to the application. Returns the language chosen.
QLocale installTranslations(
    QCoreApplication& app, const QString& program, QLocale::Language source);

} // namespace startup
