// SPDX-License-Identifier: GPL-3.0-or-later
// The print button and the printed report, read back from the PDF file it
// prints to (pdftotext, pdfinfo, pdffonts, pdfimages and pdftoppm from poppler-utils).
#include "apprig.h"
#include "archive/store.h"
#include "archive/writer.h"
#include "common/mainpanel.h"
#include "curve/frmconcfm2.h"
#include "kinetics/frmtimefm5.h"
#include "pdftools.h"
#include "photometric/frmabsfm1.h"
#include "shell/reportsignatures.h"
#include "shell/testreport.h"
#include "sign/signer.h"
#include "windowrig.h"

#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace varnoket;

namespace {

// The text of the PDF's pages, one line per printed line, blanks between
// words squeezed to one; pages are separated by "<page>".
QStringList pdfLines(const QString &pdf)
{
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QStringList lines;
    for (const QString &page : text.split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty())
            lines.append(QStringLiteral("<page>"));
        for (QString line : page.split(QLatin1Char('\n'))) {
            line = line.simplified();
            if (!line.isEmpty())
                lines.append(line);
        }
    }
    return lines;
}

// Fills the report fields of the main panel.
void fillHeader(MainPanel &m)
{
    m.txtOperator->setText(QStringLiteral("Ann"));
    m.txtSName->setText(QStringLiteral("Serum"));
    m.txtFName->setText(QStringLiteral("/data/run1.tst"));
    m.txtWL->setText(QStringLiteral("546"));
    m.txtTestMode->setText(QStringLiteral("Abs"));
    m.txtStdConc->setText(QStringLiteral("10"));
    m.txtCUnit->setText(QStringLiteral("mg/L"));
    m.txtFactor->setText(QStringLiteral("2.5"));
    m.txtDate->setText(QStringLiteral("15/12/2026"));
    m.txtTime->setText(QStringLiteral("10:41:02"));
}

// `results` rows as a measurement window leaves them: the newest on top.
void fillGrid(MeasurementWindow &w, int results, const QStringList &header)
{
    w.Grid1->setCols(5);
    w.Grid1->setRows(1);
    for (int c = 0; c < header.size(); ++c)
        w.Grid1->setTextMatrix(0, c, header[c]);
    for (int r = 1; r <= results; ++r)
        w.Grid1->AddItem(QStringLiteral("%1\t%2\t0.%3\t%4")
                             .arg(r)
                             .arg(r, 3, 10, QLatin1Char('0'))
                             .arg(r, 3, 10, QLatin1Char('0'))
                             .arg(r * 2),
                         1);
    w.Text6->setText(QString::number(results + 1));
}

// The two plot windows with a plot to print: a red picture of a canvas's size.
template <typename Base> struct Plotted : Base {
    using Base::Base;
    QImage plotImage() const override
    {
        QImage image(547, 400, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
};

// A window of `mode` with `results` rows and the header filled, ready to print.
template <typename Window> struct PrintRig : WindowRig<Window> {
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    PrintRig(int mode, int results) : WindowRig<Window>(false)
    {
        this->session.CurrentMode = Mode(mode);
        fillHeader(*this->main);
        fillGrid(
            *this->w, results,
            {QStringLiteral("No."), QStringLiteral("ID"), QStringLiteral("Abs."), QStringLiteral("Conc.")});
    }
    void print(const QList<ReportSignature> &signatures = {})
    {
        printButton(this->session, this->dialogs, *this->main, this->w, signatures);
    }
};

// The numbers of the result rows in the order printed.
QStringList rowNumbers(const QStringList &lines)
{
    QStringList numbers;
    static const QRegularExpression row(QStringLiteral("^(\\d{3}) \\d{3} 0\\.\\d{3}"));
    for (const QString &l : lines)
        if (const auto m = row.match(l); m.hasMatch())
            numbers.append(m.captured(1));
    return numbers;
}

QStringList countdown(int from)
{
    QStringList numbers;
    for (int n = from; n >= 1; --n)
        numbers.append(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    return numbers;
}

} // namespace

class tst_Report : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(!missingPdfTool(), "poppler-utils is missing: run scripts/install-deps.sh");
    }

    // Mode 1 asks nothing about a plot and prints title, header, rule, table
    // header and the rows, in the report font.
    void photometricReportInPdf()
    {
        PrintRig<frmAbsfm1> rig(1, 3);
        rig.session.PlotAvailable = true;
        rig.dialogs.expectPrinter(rig.pdf);
        rig.print();
        QVERIFY(rig.dialogs.messages.isEmpty());
        QCOMPARE(rig.dialogs.printerDialogs, 1);
        QCOMPARE(pdfPages(rig.pdf), 1);
        QCOMPARE(pdfLines(rig.pdf), (QStringList{
                                        "Varnoket",
                                        "TEST REPORT",
                                        "Operator: Ann Sample: Serum",
                                        "File: /data/run1.tst",
                                        "Test WL.: 546 TestMode: A/T/C:Abs",
                                        "C./Std.: 10 C. Unit: mg/L F./Std.: 2.5",
                                        "Test Date: 15/12/2026 Test Time: 10:41:02",
                                        "No. ID Abs. Conc.",
                                        "003 003 0.003 6",
                                        "002 002 0.002 4",
                                        "001 001 0.001 2",
                                        "Page 1 of 1",
                                    }));
        QVERIFY(runTool(QStringLiteral("pdffonts"), {rig.pdf}).contains(QStringLiteral("LiberationSans")));
        QCOMPARE(pdfImages(rig.pdf), 0);
        QCOMPARE(rig.session.ActiveWindow.data(), rig.w);
    }

    // A signed set's report ends with the signatures that hold for it, as the
    // archive keeps them; once the set changed, its report is the unsigned one.
    void signatureBlockReadBackFromThePdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
        const QString set = QStringLiteral("5e0e2f5c-0000-4000-8000-0000000000aa");
        archive::Writer writer(path);
        const auto add = [&](const QString &kind, const QJsonObject &data) {
            archive::Event e;
            e.kind = kind;
            e.resultSet = set;
            e.data = data;
            writer.append(e);
            QVERIFY(writer.flush(std::chrono::seconds(10)));
        };
        add(archive::kind::ResultSet, {});
        add(archive::kind::Result, {{QStringLiteral("cells"), QStringLiteral("0.5")}});
        // Signed as the program signs, with a PAM that accepts anyone.
        const QHash<QString, QString> names{{QStringLiteral("ann"), QStringLiteral("Ann Smith")},
                                            {QStringLiteral("bob"), QString()}};
        const auto sign = [&](sign::Meaning m, const QString &account, const QString &comment) {
            archive::Store store(path, archive::Store::Access::ReadOnly);
            sign::SigningPorts ports{
                [&](const QString &id) { return store.resultSet(id); },
                [] { return QList<archive::Record>(); },
                [](const QString &, QByteArray &) {
                    return sign::SignIn{sign::SignIn::Outcome::Accepted, {}, {}};
                },
                [&](const QString &a) { return names.value(a); },
                [&](const QString &kind, const QString &, const QJsonObject &data) { add(kind, data); },
                [] { return QDateTime::currentDateTimeUtc(); },
                {}};
            sign::SignRequest request{set, m, account, comment, "x"};
            return sign::signSet(request, ports, {}).signedIt;
        };
        QVERIFY(sign(sign::Meaning::Measured, QStringLiteral("ann"), QStringLiteral("five replicates")));
        QVERIFY(sign(sign::Meaning::Reviewed, QStringLiteral("bob"), QString()));

        const QList<ReportSignature> signatures = reportSignatures(path, set);
        QCOMPARE(signatures.size(), 2);
        // The time is local, with the zone that makes it the instant signed.
        const QList<archive::Record> records =
            archive::Store(path, archive::Store::Access::ReadOnly).resultSet(set);
        static const QRegularExpression zoned(
            QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) UTC([+-]\\d\\d:\\d\\d)$"));
        for (int i = 0; i < 2; ++i) {
            const auto m = zoned.match(signatures[i].time);
            QVERIFY2(m.hasMatch(), qPrintable(signatures[i].time));
            const int offset = (m.captured(2).mid(1, 2).toInt() * 60 + m.captured(2).mid(4, 2).toInt()) * 60;
            QDateTime read = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            read.setTimeSpec(Qt::OffsetFromUTC);
            read.setOffsetFromUtc(m.captured(2).startsWith(QLatin1Char('-')) ? -offset : offset);
            const QDateTime made = QDateTime::fromString(records[2 + i].timeUtc, Qt::ISODateWithMs);
            QCOMPARE(read.toSecsSinceEpoch(), made.toSecsSinceEpoch());
        }

        PrintRig<frmAbsfm1> rig(1, 3);
        rig.dialogs.expectPrinter(rig.pdf);
        rig.print();
        const QStringList unsigned_ = pdfLines(rig.pdf);
        rig.dialogs.expectPrinter(rig.pdf);
        rig.print(signatures);
        const QStringList block{QStringLiteral("Electronic signatures"),
                                QStringLiteral("Measured by: Ann Smith (ann) ") + signatures[0].time,
                                QStringLiteral("Comment: five replicates"),
                                QStringLiteral("Reviewed by: bob ") + signatures[1].time,
                                QStringLiteral("Page 1 of 1")};
        QCOMPARE(pdfLines(rig.pdf), unsigned_.mid(0, unsigned_.size() - 1) + block);

        // One result more: a new version nobody signed, whose report has no block.
        add(archive::kind::Result, {{QStringLiteral("cells"), QStringLiteral("0.6")}});
        QVERIFY(reportSignatures(path, set).isEmpty());
        QVERIFY(reportSignatures(path, QString()).isEmpty());
        QVERIFY(reportSignatures(dir.filePath(QStringLiteral("none.sqlite")), set).isEmpty());
    }

    // A row's mark (a sample outside the standards, a reading beyond the
    // plot range) is printed beside it.
    void marksArePrintedBesideTheirRows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("mark");
        QTest::newRow("standard curve") << 2 << "above range";
        QTest::newRow("time scan") << 5 << "above High";
    }
    void marksArePrintedBesideTheirRows()
    {
        QFETCH(int, mode);
        QFETCH(QString, mark);
        PrintRig<frmConcfm2> curve(2, 3);
        PrintRig<frmTimefm5> time(5, 3);
        MeasurementWindow &w = mode == 2 ? static_cast<MeasurementWindow &>(*curve.w) : *time.w;
        ScriptedDialogs &dialogs = mode == 2 ? curve.dialogs : time.dialogs;
        const QString pdf = mode == 2 ? curve.pdf : time.pdf;
        w.Grid1->setTextMatrix(2, 4, mark);
        dialogs.expectPrinter(pdf);
        mode == 2 ? curve.print() : time.print();
        const QStringList lines = pdfLines(pdf);
        QVERIFY2(lines.contains(QStringLiteral("002 002 0.002 4 ") + mark), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(QStringLiteral("003 003 0.003 6")));
    }

    // A table longer than a page goes on at the top of the next page, under
    // its heading; every page says its number and how many there are. Two
    // copies into one file: each copy counts its own pages.
    void longTableContinuesOnTheNextPage()
    {
        PrintRig<frmTimefm5> rig(5, 130);
        rig.dialogs.expectPrinter(rig.pdf, 2);
        rig.print();
        const int pages = pdfPages(rig.pdf) / 2;
        QVERIFY(pages >= 3);
        const QStringList lines = pdfLines(rig.pdf);
        QCOMPARE(rowNumbers(lines), countdown(130) + countdown(130));
        QStringList numbers, headings;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(QStringLiteral("Page ")))
                numbers.append(lines[i]);
            if (i > 0 && lines[i - 1] == QLatin1String("<page>"))
                headings.append(lines[i] + QStringLiteral(" | ") + rowNumbers(lines.mid(i + 1, 1)).value(0));
        }
        QStringList expected;
        for (int copy = 0; copy < 2; ++copy)
            for (int p = 1; p <= pages; ++p)
                expected.append(QStringLiteral("Page %1 of %2").arg(p).arg(pages));
        QCOMPARE(numbers, expected);
        // Each page after a copy's first starts with the heading, then a row;
        // the second copy starts with its title.
        QCOMPARE(headings.size(), 2 * pages - 1);
        QCOMPARE(headings.count(QStringLiteral("Varnoket | ")), 1);
        for (const QString &h : std::as_const(headings))
            QVERIFY2(h == QLatin1String("Varnoket | ") ||
                         QRegularExpression(QStringLiteral("^No\\. ID Abs\\. Conc\\. \\| \\d{3}$"))
                             .match(h)
                             .hasMatch(),
                     qPrintable(h));
    }

    void plotOnRequest_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("copies");
        QTest::newRow("standard curve, two copies with the plot") << 2 << true << 2;
        QTest::newRow("time scan, with the plot") << 5 << true << 1;
        QTest::newRow("standard curve, plot declined") << 2 << false << 1;
    }
    // Every copy is the same report; with the plot it sits centred below the header.
    void plotOnRequest()
    {
        QFETCH(int, mode);
        if (mode == 2)
            printPlotCase<Plotted<frmConcfm2>>(mode);
        else
            printPlotCase<Plotted<frmTimefm5>>(mode);
    }

    void buttonOutcomes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("rows");        // -1: an empty grid, no header either
        QTest::addColumn<QString>("counter"); // Text6
        QTest::addColumn<bool>("printer");    // the dialog prints (else cancels)
        QTest::addColumn<bool>("badFolder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("printerDialogs");
        QTest::addColumn<bool>("written");
        QTest::newRow("no mode") << 0 << 2 << "3" << true << false << "" << 0 << false;
        QTest::newRow("empty grid") << 1 << -1 << "1" << true << false << "No data for print" << 0 << false;
        QTest::newRow("rows but counter 1") << 1 << 2 << "1" << true << false << "" << 1 << false;
        QTest::newRow("cancelled") << 2 << 2 << "3" << false << false << "" << 1 << false;
        QTest::newRow("file cannot be written")
            << 2 << 2 << "3" << true << true << "could not be printed" << 1 << false;
    }
    // Cancel and failure end the print and clear the plot choice; a failure is told.
    void buttonOutcomes()
    {
        QFETCH(int, mode);
        QFETCH(int, rows);
        QFETCH(QString, counter);
        QFETCH(bool, printer);
        QFETCH(bool, badFolder);
        QFETCH(QString, message);
        QFETCH(int, printerDialogs);
        QFETCH(bool, written);
        PrintRig<Plotted<frmConcfm2>> rig(mode, std::max(rows, 0));
        if (rows < 0)
            rig.w->Grid1->empty();
        rig.w->Text6->setText(counter);
        rig.session.PlotAvailable = true;
        if (mode == 2)
            rig.dialogs.expect(Answer::Yes); // "Print image or not?"
        const QString pdf = badFolder ? rig.dir.filePath(QStringLiteral("gone/report.pdf")) : rig.pdf;
        if (printer)
            rig.dialogs.expectPrinter(pdf);
        if (!message.isEmpty())
            rig.dialogs.expect(Answer::Ok);
        rig.print();
        QCOMPARE(rig.dialogs.printerDialogs, printerDialogs);
        QCOMPARE(QFile::exists(pdf), written);
        QVERIFY(!rig.session.PrintImage);
        const Message *last = rig.dialogs.messages.isEmpty() ? nullptr : &rig.dialogs.messages.last();
        if (message.isEmpty()) {
            QVERIFY(!last || last->text == QStringLiteral("Print image or not?"));
        } else {
            QVERIFY(last && last->text.contains(message));
            QCOMPARE(last->icon, badFolder ? Icon::Critical : Icon::Information);
            QCOMPARE(last->title, badFolder ? QStringLiteral("Print") : QString());
        }
    }

    void progressAndCancel_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("stage");    // Cancel is pressed in this stage (0 layout, 1 pages; -1 never)
        QTest::addColumn<int>("at");       // once this many steps of it are done
        QTest::addColumn<bool>("existed"); // the file was there before
        QTest::addColumn<bool>("written");
        QTest::newRow("printed") << 1 << -1 << 0 << false << true;
        QTest::newRow("two copies printed") << 2 << -1 << 0 << false << true;
        // Before the first page: the file chosen to be replaced is untouched.
        QTest::newRow("cancelled while laying out") << 1 << 0 << 10 << true << true;
        QTest::newRow("cancelled before the first page") << 1 << 1 << 0 << true << true;
        // After it: the file with part of the report goes.
        QTest::newRow("cancelled after the first page") << 1 << 1 << 1 << true << false;
        QTest::newRow("cancelled in the second copy") << 2 << 1 << 4 << false << false;
    }
    // A report of many pages shows how far it has come, line by line while it
    // is laid out and page by page while it prints; Cancel ends it and says so.
    void progressAndCancel()
    {
        QFETCH(int, copies);
        QFETCH(int, stage);
        QFETCH(int, at);
        QFETCH(bool, existed);
        QFETCH(bool, written);
        PrintRig<frmTimefm5> rig(5, 130);
        if (existed)
            writeFile(rig.pdf, "an earlier report");
        rig.dialogs.expectPrinter(rig.pdf, copies);
        rig.dialogs.cancelProgressAt = {stage, at};
        if (stage >= 0)
            rig.dialogs.expect(Answer::Ok);
        rig.print();
        QVERIFY(rig.dialogs.allAnswersUsed());
        QCOMPARE(rig.dialogs.progresses.size(), 1);
        const ScriptedDialogs::ProgressShown &progress = rig.dialogs.progresses.first();
        QCOMPARE(progress.title, QStringLiteral("Print"));
        QCOMPARE(progress.stages.size(), stage == 0 ? 1 : 2);
        // Every step is told, up to the cancel.
        const auto steps = [](int last) {
            QList<int> done;
            for (int d = 0; d <= last; ++d)
                done.append(d);
            return done;
        };
        const ScriptedDialogs::ProgressStage &layout = progress.stages[0];
        QCOMPARE(layout.text, QStringLiteral("Laying out the report…"));
        QVERIFY(layout.steps > 130);
        QCOMPARE(layout.done, steps(stage == 0 ? at : layout.steps).mid(1));
        const int pages = 3;
        if (stage != 0) {
            const ScriptedDialogs::ProgressStage &printing = progress.stages[1];
            QCOMPARE(printing.text, QStringLiteral("Printing the report: %1 pages…").arg(copies * pages));
            QCOMPARE(printing.steps, copies * pages);
            QCOMPARE(printing.done, steps(stage == 1 ? at : copies * pages));
        }
        QCOMPARE(QFile::exists(rig.pdf), written);
        if (stage < 0) {
            QVERIFY(rig.dialogs.messages.isEmpty());
            QCOMPARE(pdfPages(rig.pdf), copies * pages);
            return;
        }
        if (existed && written)
            QCOMPARE(QFile(rig.pdf).size(), qint64(17));
        QCOMPARE(rig.dialogs.messages.size(), 1);
        const Message &told = rig.dialogs.messages.first();
        QCOMPARE(told.text,
                 QStringLiteral("Printing was cancelled: the report was not printed to the file\n") +
                     rig.pdf);
        QCOMPARE(told.icon, Icon::Information);
        QCOMPARE(told.title, QStringLiteral("Print"));
        QVERIFY(!rig.session.PrintImage);
    }

    // The main window's print button on the running program: measured rows to PDF.
    void mainWindowPrintsMeasuredResults()
    {
        AppRig rig;
        QVERIFY(rig.connectAndCalibrate());
        MainPanel &p = *rig.main().Picture1;
        frmAbsfm1 &abs = rig.main().absWindow();
        rig.dialogs.expect(Answer::Ok); // "Ready to Test"
        QTest::mouseClick(abs.cmdConfirm, Qt::LeftButton);
        rig.instrument->setSample(0.5);
        QVERIFY(QTest::qWaitFor([&] { return p.Text2->text() == QStringLiteral("0.500"); }, 3000));
        QTest::mouseClick(abs.cmdTest, Qt::LeftButton);
        QTest::mouseClick(abs.cmdTest, Qt::LeftButton);
        QVERIFY(p.cmdPrint->isEnabled());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        rig.dialogs.expectPrinter(pdf);
        QTest::mouseClick(p.cmdPrint, Qt::LeftButton);
        const QStringList lines = pdfLines(pdf);
        QVERIFY(lines.contains(QStringLiteral("Test WL.: 546 TestMode: A/T/C:Abs")));
        QCOMPARE(lines.mid(lines.size() - 4),
                 (QStringList{"No. ID Abs.", "002 002 0.500", "001 001 0.500", "Page 1 of 1"}));
    }

private:
    template <typename Window> void printPlotCase(int mode)
    {
        QFETCH(bool, yes);
        QFETCH(int, copies);
        PrintRig<Window> rig(mode, 4);
        rig.session.PlotAvailable = true;
        rig.dialogs.expect(yes ? Answer::Yes : Answer::No);
        rig.dialogs.expectPrinter(rig.pdf, copies);
        rig.print();
        QCOMPARE(rig.dialogs.messages.size(), 1);
        const Message &question = rig.dialogs.messages[0];
        QCOMPARE(question.text, QStringLiteral("Print image or not?"));
        QCOMPARE(question.icon, Icon::Question);
        QCOMPARE(question.buttons, Buttons::YesNo);
        QCOMPARE(question.title, QStringLiteral("Print"));
        QVERIFY(!rig.session.PrintImage);

        QCOMPARE(pdfPages(rig.pdf), copies);
        QCOMPARE(pdfImages(rig.pdf), yes ? copies : 0);
        const QStringList lines = pdfLines(rig.pdf);
        const QStringList first = lines.mid(0, lines.indexOf(QStringLiteral("<page>")));
        for (int c = 1; c < copies; ++c)
            QCOMPARE(lines.mid(c * (first.size() + 1), first.size()), first);
        QCOMPARE(rowNumbers(first), countdown(4));
        QVERIFY(first.contains(mode == 2 ? QStringLiteral("Test WL.: 546 TestMode: Std. Curve")
                                         : QStringLiteral("Test WL.: 546 TestMode: Time VS Abs.")));
        if (!yes)
            return;
        // On the page (72 dpi: a point a pixel) the red plot is 410 x 300
        // points, centred, at least 3800 twips (190 points) down.
        const QImage page = pdfPageImage(rig.pdf, 1);
        QVERIFY(!page.isNull());
        const QRect red = redArea(page);
        QVERIFY(qAbs(red.width() - 410) <= 2 && qAbs(red.height() - 300) <= 2);
        QVERIFY(qAbs(red.left() - (page.width() - 1 - red.right())) <= 2);
        QVERIFY(red.top() >= 190);
    }
};

QTEST_MAIN(tst_Report)
#include "tst_report.moc"
