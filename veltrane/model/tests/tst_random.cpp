// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "firstpicks.h"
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
    for (std::uint32_t k : FirstMotions)
        QCOMPARE(Random(6) + 1, k);
    QCOMPARE(RandSeed, 0x798C1A94u); // the twelfth state of seed * 134775813 + 1
}

void tst_Random::stayInRange_data()
{
    QTest::addColumn<quint32>("range");
    QTest::addColumn<QList<quint32>>("firstPicks");
    QTest::newRow("1") << 1u << QList<quint32>(12, 0u);
    QList<quint32> ofSix;
    for (std::uint32_t k : FirstMotions)
        ofSix.append(k - 1);
    QTest::newRow("6") << 6u << ofSix;
    // The largest range: seed * (2^32 - 1) / 2^32 rounded down is seed - 1 for every seed from 1
    // to 2^32 - 1, so each pick is the whole seed less one (the seeds in firstpicks.h). A
    // generator that shifts by the wrong amount or takes the wrong bits shows here, where in a
    // small range its picks may still fall in the range.
    QTest::newRow("2^32-1") << 0xFFFFFFFFu
                            << QList<quint32> { 0u, 134775813u, 3698175006u, 870078619u,
                                   1172187916u, 2884733761u, 1368768586u, 694906231u, 1598751576u,
                                   1828254909u, 352239542u, 2039224979u };
}

void tst_Random::stayInRange()
{
    QFETCH(quint32, range);
    QFETCH(QList<quint32>, firstPicks);
    RandSeed = 0;
    for (quint32 pick : firstPicks)
        QCOMPARE(Random(range), pick);
    for (int i = 0; i < 10000; ++i)
        QVERIFY(Random(range) < range);
}

QTEST_GUILESS_MAIN(tst_Random)
#include "tst_random.moc"
