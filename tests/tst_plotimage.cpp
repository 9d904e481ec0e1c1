// SPDX-License-Identifier: GPL-3.0-or-later
// A plot's image saved as a bitmap and printed, with scripted dialogs; the
// prints are read back from PDF files.
#include "common/plotcanvas.h"
#include "common/session.h"
#include "pdftools.h"
#include "photometric/plotimage.h"
#include "scripteddialogs.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace varnoket;

namespace {

// A canvas of the time-scan plot's size with a line across it.
struct Canvas : PlotCanvas {
    // The line across the plot keeps the image from being blank, so a save that wrote only a white
    // picture would fail the comparisons.
    Canvas() : PlotCanvas(8200, 6000) { drawLine(1000); }
    // Adds to what is already drawn and clears nothing: after drawLine(3000) the canvas holds the
    // lines at 1000 and at 3000.
    void drawLine(double y)
    {
        PlotOps ops;
        ops.line(0, y, 9000, y);
        draw(ops);
    }
};

// The format is named, so a file that is not a bitmap gives a null image and fails the comparison.
// QImage equality also compares the pixel format, and a loaded bitmap may come back in another
// one, hence the conversion to RGB32.
QImage readBack(const QString &path)
{
    QImage image(path, "BMP");
    return image.convertToFormat(QImage::Format_RGB32);
}

// A red picture of 547 x 400 pixels, 8205 x 6000 twips.
QImage redPicture()
{
    QImage image(547, 400, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

class tst_PlotImage : public QObject {
    Q_OBJECT
private slots:
    // Runs before the other slots, and a failure here stops them all, including those that never
    // read a PDF.
    void initTestCase()
    {
        QVERIFY2(!missingPdfTool(), "poppler-utils is missing: run scripts/install-deps.sh");
    }

    // The first save writes the canvas as it is; the second to the same name
    // asks before replacing it and then holds the newer drawing. A file that
    // was already there is never replaced without the question either.
    void savedTwiceToTheSameName_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("new name") << false;
        QTest::newRow("name of an existing file") << true;
    }
    void savedTwiceToTheSameName()
    {
        QFETCH(bool, existed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plot.bmp"));
        if (existed) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        Session session;
        ScriptedDialogs dialogs;
        Canvas canvas;
        dialogs.expectFile(path);
        const QString name = QStringLiteral("Serum 2026-03-02.bmp");
        QVERIFY(savePlotImage(session, dialogs, canvas.image(), name, timeScanStripImageFilter()));
        QCOMPARE(dialogs.overwriteQuestions, existed ? 1 : 0);
        QCOMPARE(readBack(path), canvas.image());

        canvas.drawLine(3000);
        dialogs.expectFile(path);
        QVERIFY(savePlotImage(session, dialogs, canvas.image(), name, timeScanStripImageFilter()));
        QCOMPARE(dialogs.overwriteQuestions, existed ? 2 : 1);
        QCOMPARE(readBack(path), canvas.image());

        QVERIFY(dialogs.messages.isEmpty());
        const FileRequest &r = dialogs.fileRequests.constLast();
        QCOMPARE(r.filter, QStringLiteral(" Image Files (*.bmp)"));
        QCOMPARE(r.defaultSuffix, QStringLiteral("bmp"));
        // The name offered, in the folder of the first save.
        QCOMPARE(r.fileName, name);
        QCOMPARE(r.initialDir, dir.path());
    }

    // Before any run the white canvas is saved, at the canvas's size.
    void emptyCanvasSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.bmp"));
        Session session;
        ScriptedDialogs dialogs;
        PlotCanvas canvas(8200, 6000);
        dialogs.expectFile(path);
        QVERIFY(savePlotImage(session, dialogs, canvas.image(), QStringLiteral("empty.bmp")));
        const QImage saved = readBack(path);
        QCOMPARE(saved.size(), canvas.size());
        QImage white(canvas.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(saved, white);
        QCOMPARE(dialogs.fileRequests.constLast().filter, QStringLiteral("Image Files (*.bmp)"));
    }

    void calibrationStripSave_data()
    {
        QTest::addColumn<bool>("plotAvailable");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("no curve drawn") << false << false;
        QTest::newRow("curve drawn") << true << false;
        QTest::newRow("dialog cancelled") << true << true;
    }
    // Without a curve there is nothing to save, and no dialog; a cancelled
    // dialog ends without a word.
    void calibrationStripSave()
    {
        QFETCH(bool, plotAvailable);
        QFETCH(bool, cancel);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("curve.bmp"));
        Session session;
        session.PlotAvailable = plotAvailable;
        ScriptedDialogs dialogs;
        Canvas canvas;
        if (!plotAvailable)
            dialogs.expect(Answer::Ok);
        if (plotAvailable && !cancel)
            dialogs.expectFile(path);
        saveCalibrationPlot(session, dialogs, canvas.image(), QStringLiteral("curve.bmp"));
        QCOMPARE(QFile::exists(path), plotAvailable && !cancel);
        QCOMPARE(dialogs.fileRequests.size(), plotAvailable ? 1 : 0);
        if (plotAvailable) {
            QVERIFY(dialogs.messages.isEmpty());
            QCOMPARE(dialogs.fileRequests[0].filter, QStringLiteral("Image Files (*.bmp)"));
        } else {
            QCOMPARE(dialogs.messages.size(), 1);
            const Message &m = dialogs.messages[0];
            QCOMPARE(m.text, QStringLiteral("No image for save"));
            QCOMPARE(m.icon, Icon::Information);
            QCOMPARE(m.buttons, Buttons::Ok);
            QVERIFY(m.title.isEmpty());
        }
    }

    void failedSaveIsTold_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("folder gone") << "gone";
        QTest::newRow("read-only folder") << "locked";
    }
    // The operator learns that nothing was saved; an image already there stays whole.
    void failedSaveIsTold()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath(folder + QStringLiteral("/plot.bmp"));
        ScriptedDialogs dialogs;
        Canvas canvas;
        QImage old(10, 10, QImage::Format_RGB32);
        old.fill(Qt::blue);
        if (folder == QStringLiteral("locked")) {
            if (geteuid() == 0)
                QSKIP("permissions do not stop root");
            QVERIFY(QDir(dir.path()).mkdir(folder));
            QVERIFY(old.save(path, "BMP"));
            QVERIFY(QFile::setPermissions(dir.filePath(folder), QFile::ReadOwner | QFile::ExeOwner));
        }
        dialogs.expectFile(path);
        dialogs.expect(Answer::Ok);
        Session session;
        QVERIFY(!savePlotImage(session, dialogs, canvas.image(), QStringLiteral("plot.bmp")));
        QCOMPARE(dialogs.messages.size(), 1);
        const Message &m = dialogs.messages[0];
        QVERIFY(m.text.startsWith(QStringLiteral("The image could not be saved")));
        QVERIFY(m.text.contains(path));
        QCOMPARE(m.icon, Icon::Critical);
        QCOMPARE(m.title, QStringLiteral("Save"));
        if (folder == QStringLiteral("locked")) {
            QCOMPARE(readBack(path), old);
            QFile::setPermissions(dir.filePath(folder),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    // Three copies into one file are three pages, each with the picture
    // centred across the page, 300 twips (15 points) below the printable top.
    void threeCopies()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("plot.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // An empty result means success.
        QVERIFY(printImage(printer, redPicture(), 3).isEmpty());
        QCOMPARE(pdfPages(pdf), 3);
        QCOMPARE(pdfImages(pdf), 3);
        // paintRect is asked for in points, and 300 twips at 20 to the point make 15.
        const double top = printer.pageLayout().paintRect(QPageLayout::Point).top() + 15;
        for (int page = 1; page <= 3; ++page) {
            const QImage sheet = pdfPageImage(pdf, page);
            QVERIFY(!sheet.isNull());
            const QRect red = redArea(sheet);
            // Sheet pixels are compared as points: 8205 x 6000 twips are 410.25 x 300 points, and
            // the tolerance of 2 absorbs rounding at the edges.
            QVERIFY2(qAbs(red.width() - 410) <= 2 && qAbs(red.height() - 300) <= 2,
                     qPrintable(QStringLiteral("%1 x %2").arg(red.width()).arg(red.height())));
            // QRect::right() is the last column inside the area, hence the extra 1. On a sheet 595
            // wide, red from 92 to 501 leaves 92 on the left and 595 - 1 - 501 = 93 on the right,
            // which passes.
            QVERIFY(qAbs(red.left() - (sheet.width() - 1 - red.right())) <= 2);
            QVERIFY2(qAbs(red.top() - top) <= 1.5, qPrintable(QStringLiteral("top %1").arg(red.top())));
        }
    }

    void printButton_data()
    {
        QTest::addColumn<int>("copies"); // 0: the dialog is cancelled
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("written");
        QTest::newRow("printed") << 2 << "" << true;
        QTest::newRow("cancelled") << 0 << "" << false;
        // The folder "gone" is never created, so the output file cannot be opened.
        QTest::newRow("file cannot be written") << 1 << "gone/" << false;
    }
    // The print button's dialog and outcome: a failure is told, a cancel is not.
    void printButton()
    {
        QFETCH(int, copies);
        QFETCH(QString, folder);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(folder + QStringLiteral("plot.pdf"));
        ScriptedDialogs dialogs;
        if (copies > 0)
            dialogs.expectPrinter(pdf, copies);
        // Only an accepted dialog without a file counts as a failure: 2 copies written and 0
        // copies both give false, 1 copy into the absent folder gives true.
        const bool fails = copies > 0 && !written;
        if (fails)
            dialogs.expect(Answer::Ok);
        printPlotImage(dialogs, redPicture());
        // The dialog opens exactly once in every row, the cancelled one included.
        QCOMPARE(dialogs.printerDialogs, 1);
        QCOMPARE(QFile::exists(pdf), written);
        if (written)
            QCOMPARE(pdfPages(pdf), copies);
        QCOMPARE(dialogs.messages.size(), fails ? 1 : 0);
        if (fails) {
            QVERIFY(dialogs.messages[0].text.startsWith(QStringLiteral("The image could not be printed")));
            QCOMPARE(dialogs.messages[0].icon, Icon::Critical);
            QCOMPARE(dialogs.messages[0].title, QStringLiteral("Print"));
        }
    }
};

QTEST_MAIN(tst_PlotImage)
#include "tst_plotimage.moc"
