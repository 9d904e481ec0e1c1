// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the fuzz corpus goes through its fuzz entry again, so an input
// that once crashed a reader, or read back differently, stays fixed.
#include "fuzzentries.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace varnoket;

class tst_fuzzcorpus : public QObject {
    Q_OBJECT
private slots:
    void replay_data();
    void replay();
};

void tst_fuzzcorpus::replay_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("path");
    for (int e = 0; e < fuzz::entries.size(); ++e) {
        const QDir dir(QStringLiteral(VARNOKET_FUZZ_CORPUS "/") + QLatin1String(fuzz::entries[e].name));
        const QStringList names = dir.entryList(QDir::Files, QDir::Name);
        // A folder that went missing would make this test pass on nothing.
        QVERIFY2(!names.isEmpty(), qPrintable(dir.path()));
        for (const QString &name : names)
            QTest::addRow("%s/%s", fuzz::entries[e].name, qPrintable(name)) << e << dir.filePath(name);
    }
}

void tst_fuzzcorpus::replay()
{
    QFETCH(int, entry);
    QFETCH(QString, path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    fuzz::entries[entry].run(f.readAll()); // aborts on a failed check
}

QTEST_MAIN(tst_fuzzcorpus)
#include "tst_fuzzcorpus.moc"
