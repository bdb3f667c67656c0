// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// What the start-up helpers do differently on each platform: startup_unix.cpp and
// startup_win.cpp each define these, and the build takes the one of its platform.

#include "startup.h"

#include <QString>

#include <cstdio>

namespace startup {

enum class Notice { Information, Error };

// Gives the text to the user on the stream, stdout or stderr; true if it got there. On Windows a
// program without a console may have no such stream: the text then goes to the console of the
// command prompt it was started from, or else into a message box with the program's name as its
// caption, an error's or an information's.
bool tell(std::FILE* stream, const QString& text, const Program& program, Notice notice);

// Writes the text to the stream in the locale's encoding; true if all of it got there.
bool writeToStream(std::FILE* stream, const QString& text);

// The argument as the user wrote it.
QString argumentText(int argc, char* const argv[], int index);

// Masks every floating-point exception, so that none of them traps.
void maskFloatingPointTraps();

} // namespace startup
