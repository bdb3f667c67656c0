// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// The guard every test function runs under: any warning Qt prints fails the function, but the
// few known notices of the platform the test runs on, each let through by a pattern anchored to
// the start of its text (testguard_unix.cpp, testguard_win.cpp, with the reason for each).

#include <QString>
#include <QStringList>

namespace testguard {

// From here to the end of the running test function, a warning fails it. Qt Test forgets the
// guard after every function, so every test's init() calls this (initTestCase() and
// cleanupTestCase() too, where a test has them). Qt Test before 6.8 fails on warnings only: a
// critical message shows in the log and the function still passes.
void failOnWarnings();

// Whether the guard lets the message through.
bool isKnownNotice(const QString& message);

// The platform's known notices: the start of each as a regular expression.
QStringList platformNotices();

} // namespace testguard
