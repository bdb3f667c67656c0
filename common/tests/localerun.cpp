// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "localerun.h"

#include <QTranslator>

namespace localerun {

Driver::Driver(const QString& binary)
    : m_binary(binary)
{
}

void Driver::underLocale_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("language"); // the one the window shows
    QTest::addColumn<testplatform::Need>("needs");
    for (const Row& row : runs())
        QTest::newRow(row.name) << row.locale << row.expected << row.needs;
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
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("translation"); // none: the texts as written
    QTest::addColumn<testplatform::Need>("needs");
    for (const Row& row : programRuns())
        QTest::newRow(row.name) << row.locale << row.expected << row.needs;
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
