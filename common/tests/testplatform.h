// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// What the tests meet otherwise on Linux (X11, glibc) than on Windows (the tests run under
// Wine), each said once with its reason: testplatform_unix.cpp and testplatform_win.cpp, of
// which the build takes its platform's. A case that one platform cannot run names what it needs
// (Need), and skips itself there with the reason lacks() gives.

#include <QByteArray>
#include <QMetaType>
#include <QProcess>
#include <QString>

namespace testplatform {

// Qt's own platform plugin here ("xcb", "windows"), which Qt names among those it has when it
// cannot start another.
QString nativePlatform();

// How a line that a program writes ends.
QByteArray lineEnd();

// What a program wrote to its standard error, without the lines that the system under it adds
// of itself (under Wine, its words on what it has not implemented). Only whole lines are left
// out; a last line not yet ended stays as it is.
QByteArray ownErrors(const QByteArray& errors);

// Makes Qt in this process, and in the programs it starts, find no OpenGL to use. Called before
// the QApplication exists.
void takeAwayOpenGL();

// Asks a program that has no window to close to end, as the system asks it.
void askToEnd(QProcess& program);

// What a case needs of the platform beyond what every platform has.
enum class Need {
    Nothing,
    // a display server that a program can be given, or miss
    DisplayServer,
    // Qt's failure to start said on standard error alone, with no message box to answer
    QtFailureWithoutBox,
    // the encoding of the locale's variables, which Qt reads
    LocaleEncoding,
    // GNU's LANGUAGE list of languages, apart from the locale's
    LanguageList,
    // LC_ALL and LC_MESSAGES choosing the language over LANG
    MessagesLocale,
    // the C and POSIX locales, and a session that sets no locale at all
    CLocale,
    // a locale whose language the program has no translation for gives no other language
    LocaleLanguageAlone,
    // the user's languages go on with English after the locale's own
    EnglishAfterLocale,
};

// Why this platform cannot run a case that needs NEED; null where it can.
const char* lacks(Need need);

// Whether a program whose Qt cannot start shows Qt's words in a message box first, and ends
// only once the user has answered it.
inline bool qtFailureShowsABox() { return lacks(Need::QtFailureWithoutBox) != nullptr; }

} // namespace testplatform

Q_DECLARE_METATYPE(testplatform::Need)
