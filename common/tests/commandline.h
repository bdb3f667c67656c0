// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// What the command-line tests share: where the programs are, and what they run in.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>

namespace commandline {

// A program of the build: beside the tests, named as their own executables are (".exe" on
// Windows).
inline QString binary(const QString& program)
{
    const QString suffix = QFileInfo(QCoreApplication::applicationFilePath()).suffix();
    return QCoreApplication::applicationDirPath() + u'/' + program
        + (suffix.isEmpty() ? QString() : u'.' + suffix);
}

// No display at all, or the platform named; RUNTIME is Qt's runtime directory for the programs,
// so that no notice of a missing one comes before the line under test.
inline QProcessEnvironment environment(const QString& platform, const QString& runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        env.insert("QT_QPA_PLATFORM", platform);
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("LC_ALL", "C.UTF-8");
    env.remove("LANGUAGE");
    return env;
}

} // namespace commandline
