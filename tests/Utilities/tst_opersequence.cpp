// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2027 UICommonModule contributors
#include "Util/OperSequence.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using UICommonMdl::COperSequence;

class TestOperSequence : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newListHoldsNothing();
    void hasSeqInConsumesOneEntry();
    void clearSeqRemovesTheFirstOccurrence();
    void clearEmptiesTheList();
    void threadsInsertAndConsumeAtOnce();
};

void TestOperSequence::newListHoldsNothing()
{
    COperSequence sequence;
    // 0 and -1 must not be mistaken for entries of an empty list.
    QVERIFY(!sequence.HasSeqIn(0));
    QVERIFY(!sequence.HasSeqIn(-1));
    sequence.ClearSeq(3);
    sequence.Clear();
    QVERIFY(!sequence.HasSeqIn(3));
}

void TestOperSequence::hasSeqInConsumesOneEntry()
{
    COperSequence sequence;
    sequence.InsertSeq(7);
    QVERIFY(sequence.HasSeqIn(7));
    QVERIFY(!sequence.HasSeqIn(7));

    sequence.InsertSeq(9);
    sequence.InsertSeq(9);
    QVERIFY(sequence.HasSeqIn(9));
    // Duplicates are kept apart: two inserts allow exactly two hits.
    QVERIFY(sequence.HasSeqIn(9));
    QVERIFY(!sequence.HasSeqIn(9));
}

void TestOperSequence::clearSeqRemovesTheFirstOccurrence()
{
    COperSequence sequence;
    sequence.InsertSeq(4);
    sequence.InsertSeq(5);
    sequence.InsertSeq(4);
    // Only one of the two 4s goes, so one hit is left for it and 5 is untouched.
    sequence.ClearSeq(4);
    QVERIFY(sequence.HasSeqIn(4));
    QVERIFY(!sequence.HasSeqIn(4));
    QVERIFY(sequence.HasSeqIn(5));
}

void TestOperSequence::clearEmptiesTheList()
{
    COperSequence sequence;
    for (int i = 0; i < 10; ++i)
        sequence.InsertSeq(i);
    sequence.Clear();
    for (int i = 0; i < 10; ++i)
        QVERIFY(!sequence.HasSeqIn(i));
}

void TestOperSequence::threadsInsertAndConsumeAtOnce()
{
    constexpr int Pairs = 4;
    constexpr int PerThread = 2000;
    COperSequence sequence;
    std::atomic<int> consumed { 0 };
    std::atomic<int> lost { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < Pairs; ++t) {
        // Producer t inserts t * 2000 to t * 2000 + 1999. The ranges do not overlap, so no
        // consumer can take a number that another one waits for.
        threads.emplace_back([&sequence, t] {
            for (int i = 0; i < PerThread; ++i)
                sequence.InsertSeq(t * PerThread + i);
        });
        // Each consumer waits for its producer's numbers in order, while the others run.
        threads.emplace_back([&sequence, &consumed, &lost, t] {
            for (int i = 0; i < PerThread; ++i) {
                int iSpins = 0;
                while (!sequence.HasSeqIn(t * PerThread + i)) {
                    // The limit turns a lost number into a failed check instead of an endless
                    // wait.
                    if (++iSpins > 10000000) {
                        ++lost;
                        break;
                    }
                    std::this_thread::yield();
                }
                // Also counts numbers given up as lost, so only the lost counter tells whether one
                // went missing.
                ++consumed;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(lost.load(), 0);
    QCOMPARE(consumed.load(), Pairs * PerThread);
    for (int i = 0; i < Pairs * PerThread; ++i)
        QVERIFY(!sequence.HasSeqIn(i));
}

QTEST_APPLESS_MAIN(TestOperSequence)
#include "tst_opersequence.moc"
