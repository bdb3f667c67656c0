// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "random.h"
#include "testguard.h"

#include <QTest>

class tst_Random : public QObject {
    Q_OBJECT

private slots:
    void init() { testguard::failOnWarnings(); }
    void firstPicksOfARun();
    void stayInRange_data();
    void stayInRange();
};

void tst_Random::firstPicksOfARun()
{
    // A fresh process starts from seed 0: the first twelve motions picked from six.
    QCOMPARE(RandSeed, 0u);
    const std::uint32_t expected[] = { 1, 1, 6, 2, 2, 5, 2, 1, 3, 3, 1, 3 };
    for (std::uint32_t k : expected)
        QCOMPARE(Random(6) + 1, k);
    QCOMPARE(RandSeed, 0x798C1A94u); // the twelfth state of seed * 134775813 + 1
}

void tst_Random::stayInRange_data()
{
    QTest::addColumn<quint32>("range");
    QTest::newRow("1") << 1u;
    QTest::newRow("6") << 6u;
    QTest::newRow("2^32-1") << 0xFFFFFFFFu;
}

void tst_Random::stayInRange()
{
    QFETCH(quint32, range);
    for (int i = 0; i < 10000; ++i)
        QVERIFY(Random(range) < range);
}

QTEST_GUILESS_MAIN(tst_Random)
#include "tst_random.moc"
