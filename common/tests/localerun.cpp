// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "localerun.h"

#include "testguard.h"

#include <QTranslator>

namespace {

// A table of ROWS, whose expectation is the column EXPECTED.
void addRows(const char* expected, const QList<localerun::Row>& rows)
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>(expected);
    QTest::addColumn<testplatform::Need>("needs");
    for (const localerun::Row& row : rows)
        QTest::newRow(row.name) << row.locale << row.expected << row.needs;
}

} // namespace

namespace localerun {

Driver::Driver(const QString& binary)
    : m_binary(binary)
{
}

void Driver::init() { testguard::failOnWarnings(); }

void Driver::underLocale_data()
{
    addRows("language", runs()); // the one the window shows
}

void Driver::underLocale()
{
    QFETCH(QStringList, locale);
    QFETCH(QString, language);
    QFETCH(testplatform::Need, needs);
    if (const char* why = testplatform::lacks(needs))
        QSKIP(why);
    checkRunUnderLocale(locale, language);
}

void Driver::program_data()
{
    addRows("translation", programRuns()); // none: the texts as written
}

// The program itself puts its window in the locale's language: what it shows on the screen is
// what a window made here with the translation shows.
void Driver::program()
{
    QFETCH(QStringList, locale);
    QFETCH(QString, translation);
    QFETCH(testplatform::Need, needs);
    if (const char* why = testplatform::lacks(needs))
        QSKIP(why);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    const Reference made = reference(!translation.isEmpty());
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(made.window);
    checkProgramShows(m_binary, locale, *made.window, made.parts);
}

} // namespace localerun
