// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "testguard.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Qt Test fails a function on every warning that contains a match of a pattern it is given:
// this one matches at the start of any text that begins with none of the notices.
const QRegularExpression& unknownWarning()
{
    static const QRegularExpression pattern = [] {
        const QStringList notices = testguard::platformNotices();
        return QRegularExpression(notices.isEmpty()
                ? QStringLiteral("^")
                : QStringLiteral("^(?!(?:%1))").arg(notices.join(QLatin1Char('|'))));
    }();
    return pattern;
}

} // namespace

void testguard::failOnWarnings() { QTest::failOnWarning(unknownWarning()); }

bool testguard::isKnownNotice(const QString& message)
{
    return !message.contains(unknownWarning());
}
