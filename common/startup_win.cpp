// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "startup_p.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <float.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace startup {

namespace {

    // Whether the standard handle leads somewhere: a pipe, a file, a device or a console, as
    // when the program's output is redirected or a test reads it. A program of the Windows
    // subsystem started from a console without redirection has none.
    bool leadsSomewhere(HANDLE handle)
    {
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
            return false;
        SetLastError(NO_ERROR);
        return GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
    }

    bool isConsole(HANDLE handle)
    {
        DWORD mode = 0;
        return GetConsoleMode(handle, &mode) != 0;
    }

    // Writes UTF-16 to a console, each line end as the console's CR LF.
    bool writeConsole(HANDLE console, QString text)
    {
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        const auto* data = reinterpret_cast<const wchar_t*>(text.utf16());
        qsizetype left = text.size();
        while (left > 0) {
            DWORD written = 0;
            const DWORD chunk = DWORD(std::min<qsizetype>(left, 8192));
            if (!WriteConsoleW(console, data, chunk, &written, nullptr) || written == 0)
                return false;
            data += written;
            left -= written;
        }
        return true;
    }

    // The console of the process that started this one, a command prompt or PowerShell, if it
    // has one: its output buffer, opened for writing. Attached once for the run.
    HANDLE parentConsole()
    {
        static const HANDLE console = [] {
            if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
                return INVALID_HANDLE_VALUE; // no parent console (ACCESS_DENIED: one already)
            return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        }();
        return console;
    }

} // namespace

bool tell(std::FILE* stream, const QString& text, const Program& program, Notice notice)
{
    const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (leadsSomewhere(handle)) {
        if (isConsole(handle))
            return writeConsole(handle, text);
    } else if (const HANDLE console = parentConsole(); console != INVALID_HANDLE_VALUE) {
        return writeConsole(console, text);
    } else {
        const QString caption = QString::fromLocal8Bit(program.name);
        const UINT icon = notice == Notice::Error ? MB_ICONERROR : MB_ICONINFORMATION;
        return MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.trimmed().utf16()),
                   reinterpret_cast<const wchar_t*>(caption.utf16()), MB_OK | icon)
            != 0;
    }
    return writeToStream(stream, text);
}

// argv holds the argument in the ANSI code page, where letters outside it are lost; the
// application's arguments come from the wide command line.
QString argumentText(int argc, char* const argv[], int index)
{
    if (QCoreApplication::instance()) {
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() == argc)
            return arguments.at(index);
    }
    return QString::fromLocal8Bit(argv[index]);
}

void maskFloatingPointTraps()
{
    unsigned int control = 0;
    _controlfp_s(&control, _MCW_EM, _MCW_EM);
}

} // namespace startup
