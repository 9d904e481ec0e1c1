// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/mode.h"

#include <QtTest>

using namespace varnoket;

// Checks that a stored number and a Mode translate into each other and that each mode has its
// caption and title. The table lists the numbers with a mode of their own and, beside them, 3, 4
// and -1, which have to read as Mode::None instead of failing. One test function runs once for
// each row, and no state passes between rows.
class TestModes : public QObject {
    Q_OBJECT
private slots:
    void storedNumbers_data();
    void storedNumbers();
};

// The numbers files, journals and records keep, both ways, with the texts of each mode.
void TestModes::storedNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("none") << 0 << Mode::None << ""
                          << "";
    QTest::newRow("photometric") << 1 << Mode::Photometric << "A/%T/C"
                                 << "Abs.";
    QTest::newRow("standard curve") << 2 << Mode::StdCurve << "Std. Curve"
                                    << "Std. Curve";
    QTest::newRow("time scan") << 5 << Mode::TimeScan << "Time VS Abs."
                               << "Time VS Abs.";
    // Never written: read as no mode.
    QTest::newRow("3") << 3 << Mode::None << ""
                       << "";
    QTest::newRow("4") << 4 << Mode::None << ""
                       << "";
    QTest::newRow("-1") << -1 << Mode::None << ""
                        << "";
}

void TestModes::storedNumbers()
{
    QFETCH(int, number);
    QFETCH(Mode, mode);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QCOMPARE(modeFromNumber(number), mode);
    // Several numbers read as Mode::None, so the way back cannot return the 3, 4 or -1 it came
    // from; the reverse check is left to the real modes.
    if (mode != Mode::None)
        QCOMPARE(modeNumber(mode), number);
    QCOMPARE(modeCaption(mode), caption);
    QCOMPARE(modeTitle(mode), title);
}

QTEST_APPLESS_MAIN(TestModes)
#include "tst_modes.moc"
