// SPDX-License-Identifier: GPL-3.0-or-later
#include "photometric/frmabsfm1.h"

#include "common/dialogs.h"
#include "common/mainpanel.h"
#include "common/session.h"
#include "common/textformat.h"
#include "common/twips.h"

#include <cmath>
#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace varnoket {

namespace {
// Runs the photometric window, where a method is chosen, confirmed and then tested sample by
// sample into Grid1. optMethod_Click resets the fields for a method, cmdConfirm_Click checks them,
// sets the factor and lays out a fresh grid, and cmdTest_Click turns the current readout into a
// row. Text6 holds the number of the next row and txtNo that of the next sample; dataFile and
// refill carry both to and from a file. m_shown keeps the method the results belong to, so that a
// refused change can be undone.
const QString testModes[] = {QStringLiteral("Abs"), QStringLiteral("Trans"), QStringLiteral("Conc"),
                             QStringLiteral("Fac")};
} // namespace

frmAbsfm1::frmAbsfm1(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent)
    : MeasurementWindow(session, dialogs, main, {0, 350, tr("WL. range 350~1000nm")}, parent)
{
    setObjectName(QStringLiteral("frmAbsfm1"));
    // The concentration column where the method has one, else Abs. or Trans.
    lblStatistics = addStatisticsLine([this] { return Grid1->TextMatrix(0, 3).isEmpty() ? 2 : 3; });

    const int x = 4800;
    wavelength->move(twips(x), twips(150));

    auto *methods = new QGroupBox(tr("TestMode:"), this);
    methods->setGeometry(twipsRect(x, 750, 4440, 1110));
    m_methods = new QButtonGroup(this);
    const std::array<QString, 4> captions{tr("Abs."), tr("Trans."), tr("C./Std."), tr("F./Std.")};
    for (int i = 0; i < 4; ++i) {
        optMethod[i] = new QRadioButton(captions[i], methods);
        // Two options to a row: i = 3 lands in column 1, row 1, at 240 + 2160 = 2400 and 330 + 390
        // = 720 twips.
        optMethod[i]->setGeometry(twipsRect(240 + (i % 2) * 2160, 330 + (i / 2) * 390, 1900, 330));
        // The id is the option's index, which is also the value of its Method; method() and
        // optMethod_Click cast between them without a table.
        m_methods->addButton(optMethod[i], i);
    }
    // Checked before idToggled is connected below, so optMethod_Click does not run while the entry
    // fields are still uncreated.
    optMethod[int(Method::Abs)]->setChecked(true);

    // "C./Std." and "F./Std." share a place: only the one of the chosen method shows.
    Text4 = addField(tr("C./Std."), {x, 2070, 1200, 360}, {x + 1260, 2040, 1500, 390},
                     EntryField::Kind::Decimal, true, 0, &Label2);
    Text5 = addField(tr("F./Std."), {x, 2070, 1200, 360}, {x + 1260, 2040, 1500, 390},
                     EntryField::Kind::Decimal, true, 0, &Label3);
    Text4->setToolTip(QStringLiteral("C = K * A"));
    Text5->setToolTip(QStringLiteral("C = K * A"));
    txtUnit = addField(tr("Unit"), {x, 2550, 1200, 360}, {x + 1260, 2520, 1500, 390}, EntryField::Kind::Free,
                       true, 0, &Label14);

    cmdConfirm = addButton(tr("Confirm"), {x, 3150, 1500, 450});

    txtNo = addField(tr("Sample ID"), {x, 3900, 1200, 360}, {x + 1260, 3870, 1500, 390},
                     EntryField::Kind::Digits, false);
    txtNo->setText(QStringLiteral("1"));
    txtNo->setEnabled(false);
    // Gives the base class the field that discardResults sets back to "1".
    sampleNumber = txtNo;
    cmdTest = addButton(tr("Test"), {x, 4500, 1500, 450});
    cmdTest->setEnabled(false);

    // A method is changed by choosing another one; choosing the same one again changes nothing.
    connect(m_methods, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change toggles two options, the old one off and the new one on; without this test the
        // method change would run twice.
        if (on)
            optMethod_Click(id);
    });
    connect(Text4, &QLineEdit::textChanged, this, &frmAbsfm1::Text4_Change);
    connect(Text5, &QLineEdit::textChanged, this, &frmAbsfm1::Text5_Change);
    connect(Text4, &EntryField::enterPressed, this, &frmAbsfm1::Text4_Enter);
    connect(Text5, &EntryField::enterPressed, this, &frmAbsfm1::Text5_Enter);
    connect(Text5, &EntryField::focusLost, this, &frmAbsfm1::Text5_LostFocus);
    connect(txtUnit, &EntryField::enterPressed, this, &frmAbsfm1::txtUnit_Enter);
    connect(txtNo, &EntryField::enterPressed, this, [this] { cmdTest->setFocus(); });
    connect(cmdConfirm, &QPushButton::clicked, this, &frmAbsfm1::cmdConfirm_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmAbsfm1::cmdTest_Click);
}

frmAbsfm1::Method frmAbsfm1::method() const
{
    // The group answers -1 when no option is checked, as selectMethod(Method::None) leaves it.
    const int id = m_methods->checkedId();
    return id < 0 ? Method::None : Method(id);
}

void frmAbsfm1::Form_Load()
{
    m_session.CurrentMode = mode();
    m_main.setResultCommands(false);
    m_main.cmdOpen->setEnabled(true);
    m_main.Label11->show();
    m_main.Label13->show();
    m_main.txtStdConc->show();
    window()->setWindowTitle(modeTitle(mode()));
    m_main.showConcentration(false);

    for (QWidget *w : std::initializer_list<QWidget *>{Label2, Text4, Label3, Text5, Label14, txtUnit})
        w->hide();
    txtNo->setText(QStringLiteral("1"));
    Text6->setText(QStringLiteral("1"));
    // Test stays shut until cmdConfirm_Click has laid out a grid to write into, or refill has
    // brought one.
    cmdTest->setEnabled(false);

    wavelength->takeMainWavelength();

    m_main.clearReport(MainPanel::ResultsHeader | MainPanel::ReportField::Date);
    m_main.txtTestMode->setText(QStringLiteral("Abs"));
    // The captions belong to the main panel, so they are looked up in its translation context, not
    // in this window's.
    m_main.Label11->setText(MainPanel::tr("C./Std.:"));
    m_main.Label13->setText(MainPanel::tr("F./Std.:"));
}

void frmAbsfm1::setControlsEnabled(bool on)
{
    for (QRadioButton *o : optMethod)
        o->setEnabled(on);
    cmdConfirm->setEnabled(on);
    // With the number still at 1 the button keeps its state, so that switching the controls on
    // cannot open Test ahead of a Confirm.
    if (TextValue(txtNo->text()) > 1)
        cmdTest->setEnabled(on);
}

// Opens the wavelength, the methods and Confirm once the calibrations are through. Test is left
// alone, because it depends on a confirmed method.
void frmAbsfm1::calibrationsDone()
{
    wavelength->setEnabledAll(true);
    for (QRadioButton *o : optMethod)
        o->setEnabled(true);
    cmdConfirm->setEnabled(true);
}

void frmAbsfm1::referenceStarting()
{
    const bool concentration = givesConcentration(method());
    m_main.showConcentration(concentration);
    if (concentration)
        m_main.Text4->setText(Text4->text());
}

// Checks an option without running the method change a second time.
void frmAbsfm1::selectMethod(Method m)
{
    // Silences the group, not the options: they still switch each other off, but idToggled does
    // not reach optMethod_Click.
    const QSignalBlocker quiet(m_methods);
    if (m == Method::None) {
        // No method: the exclusive group would keep one checked.
        m_methods->setExclusive(false);
        for (QRadioButton *o : optMethod)
            o->setChecked(false);
        m_methods->setExclusive(true);
        return;
    }
    // None has returned above; its -1 would be no index into optMethod.
    optMethod[int(m)]->setChecked(true);
}

// Switches the window to another method. Results on hand are offered for saving first, then the
// fields, the numbering and the commands go back to their start, and Test waits for a new Confirm.
// Also called directly by refill, with -1 for a method it does not know.
void frmAbsfm1::optMethod_Click(int index)
{
    const auto m = Method(index);
    if (Grid1->Rows() > 0) {
        // Asked again as long as results wait and their save did not happen;
        // Esc keeps them with the method they were measured by.
        if (offerSave(Buttons::YesNo, tr("Save"), true) == SaveOutcome::Kept) {
            // The options have already moved when this runs, so the earlier method is checked
            // again from m_shown; fields and grid have not been touched yet.
            selectMethod(m_shown);
            return;
        }
        discardResults(archive::DiscardReason::MethodChange);
    }
    m_main.txtFName->clear();
    selectMethod(m);
    // Set only once the change is certain, since the way back above relies on the earlier value.
    m_shown = m;
    wavelength->setEnabledAll(true);
    txtNo->setText(QStringLiteral("1"));
    cmdTest->setEnabled(false);
    m_main.setResultCommands(false);

    const bool concentration = givesConcentration(m);
    m_main.showConcentration(concentration);
    // None is -1 and must not be used as an index into testModes.
    if (m != Method::None)
        m_main.txtTestMode->setText(testModes[index]);
    // The live poll converts readings with this factor, so the one of the earlier method must not
    // linger; Confirm sets it anew.
    if (concentration)
        m_session.ConcFactor.clear();
    // The readout first: emptying the fields below then runs their Change
    // handlers, which have the last word (a factor emptied leaves "0").
    if (m == Method::StdConc)
        m_main.Text4->setText(Text4->text());
    else if (m == Method::Factor)
        m_main.Text4->clear();
    Text4->clear();
    Text5->clear();
    txtUnit->clear();
    Label2->setVisible(m == Method::StdConc);
    Text4->setVisible(m == Method::StdConc);
    Label3->setVisible(m == Method::Factor);
    Text5->setVisible(m == Method::Factor);
    Label14->setVisible(concentration);
    txtUnit->setVisible(concentration);
    // refill raises this flag before it calls here. It is taken down at once, and the return skips
    // the clearReport below.
    if (m == Method::StdConc && m_session.LoadingConcFile == QLatin1String("q")) {
        // The opened file's report fields stay.
        m_session.LoadingConcFile = QStringLiteral("0");
        return;
    }
    m_main.clearReport(MainPanel::ResultsHeader);
}

void frmAbsfm1::Text4_Change()
{
    m_main.Text4->setText(Text4->text());
}

void frmAbsfm1::Text5_Change()
{
    // Shows factor times absorbance while the factor is being typed: 2.5 at an absorbance of 0.4
    // gives 1. A text that is no number counts as 0.
    m_main.Text4->setText(
        plainNumber(FieldNumber(Text5->text()).value_or(0) * TextValue(m_main.absorbanceReadout())));
}

void frmAbsfm1::Text4_Enter()
{
    // No number and zero are treated alike: the focus goes back to the field instead of on to the
    // unit.
    if (FieldNumber(Text4->text()).value_or(0) == 0) {
        m_dialogs.message(tr("C./Std."), Icon::Information, Buttons::Ok, tr("Wrong"));
        Text4->setFocus();
        return;
    }
    txtUnit->setFocus();
}

void frmAbsfm1::Text5_Enter()
{
    // Worked out again because the absorbance may have moved since the factor was last edited.
    Text5_Change();
    txtUnit->setFocus();
}

void frmAbsfm1::Text5_LostFocus()
{
    // Changing the text runs Text5_Change again, so the readout follows the formatted factor. That
    // text is also what Confirm hands on.
    if (!Text5->text().isEmpty())
        Text5->setText(formatPattern(Text5->text(), QStringLiteral("0.000")));
}

void frmAbsfm1::txtUnit_Enter()
{
    // A standard read at zero absorbance is stopped here with its own message; a negative one goes
    // through to Confirm, which refuses it.
    if (method() == Method::StdConc && TextValue(m_main.absorbanceReadout()) == 0) {
        m_dialogs.message(tr("Invalid data"), Icon::None, Buttons::Ok, tr("Wrong"));
        return;
    }
    if (method() == Method::Factor && FieldNumber(Text5->text()).value_or(0) == 0) {
        m_dialogs.message(tr("Invalid Parameter"), Icon::Warning, Buttons::Ok, tr("Wrong"));
        return;
    }
    cmdConfirm_Click();
    // Reached after a refused Confirm too, which returns before its own startPoll.
    if (startPoll)
        startPoll();
}

// Checks the parameters of the chosen method and makes it ready for testing. Each refusal returns
// before discardResults, so existing rows survive it. On success the factor is in the main panel
// and the session, the grid is blank and Test is open.
void frmAbsfm1::cmdConfirm_Click()
{
    if (openPort)
        openPort();
    const Method m = method();
    if (m == Method::StdConc) {
        const std::optional<double> cstd = FieldNumber(Text4->text());
        if (!cstd) {
            m_dialogs.message(tr("Please input whole parameter"), Icon::Warning, Buttons::Ok, tr("Wrong"));
            return;
        }
        m_main.txtStdConc->setText(Text4->text());
        // The divisor of K, so zero and below are refused. A standard of 10 read at 0.3 gives
        // 33333.33 before rounding down, and K = 33.333.
        const double astd = TextValue(m_main.absorbanceReadout());
        if (astd <= 0) {
            m_dialogs.message(tr("Please insert the right samples"), Icon::Warning, Buttons::Ok, tr("Wrong"));
            return;
        }
        // K to three decimals, rounded down; a standard too large for it is none.
        const double k = floorDecimal(*cstd / astd * 1000) / 1000;
        // A standard of 1e308 at an absorbance of 0.1 overflows to infinity, which must not become
        // the factor.
        if (!std::isfinite(k)) {
            m_dialogs.message(tr("Please input whole parameter"), Icon::Warning, Buttons::Ok, tr("Wrong"));
            return;
        }
        m_main.txtFactor->setText(plainNumber(k));
        m_main.txtCUnit->setText(txtUnit->text());
    } else if (m == Method::Factor) {
        if (FieldNumber(Text5->text()).value_or(0) == 0) {
            m_dialogs.message(tr("Please input whole parameter"), Icon::Warning, Buttons::Ok, tr("Wrong"));
            return;
        }
        m_main.txtFactor->setText(Text5->text());
        m_main.txtCUnit->setText(txtUnit->text());
    } else {
        // Abs. and Trans. work without a factor, so the coefficients of an earlier method are
        // cleared.
        m_main.clearReport(MainPanel::Coefficients);
    }
    m_dialogs.message(tr("Ready to Test"), Icon::Information, Buttons::Ok, tr("Test"));

    const bool concentration = givesConcentration(m);
    // The numbering starts again with the grid, not before: a Confirm refused
    // above leaves the results and their numbers as they were.
    discardResults(archive::DiscardReason::Confirm);
    Grid1->setCols(5);
    // The header and one blank row for the first test. Text6 is back at 1, so hasResults stays
    // false until that row is filled.
    Grid1->setRows(2);
    Grid1->setTextMatrix(0, 0, QStringLiteral("No."));
    Grid1->setTextMatrix(0, 1, QStringLiteral("ID"));
    Grid1->setTextMatrix(0, 2, m == Method::Trans ? QStringLiteral("Trans.") : QStringLiteral("Abs."));
    // An empty heading marks a method without concentration; the statistics line reads it to
    // choose between columns 2 and 3.
    Grid1->setTextMatrix(0, 3, concentration ? QStringLiteral("Conc.") : QString());
    cmdTest->setEnabled(true);
    // The poll multiplies by the session's factor and cmdTest_Click by txtFactor, so both must
    // hold the same text.
    m_session.ConcFactor = m_main.txtFactor->text();
    if (startPoll)
        startPoll();
}

void frmAbsfm1::cmdTest_Click()
{
    m_main.setResultCommands(true);
    // From here on offerSave asks before these results are dropped.
    m_session.DataSaved = false;

    const Method m = method();
    QStringList cells{Text6->text(), formatPattern(txtNo->text(), QStringLiteral("#000"))};
    QString concentration;
    if (givesConcentration(m)) {
        // An absorbance of 0.25 with a factor of 33.333 gives 8.33325, shown as 8.333. The product
        // uses the readout itself, not the formatted cell.
        const double a = TextValue(m_main.absorbanceReadout());
        const double c = a * TextValue(m_main.txtFactor->text());
        concentration = formatPattern(c, QStringLiteral("###0.000"));
        cells << formatPattern(a, QStringLiteral("0.000")) << concentration;
    } else if (m == Method::Trans) {
        cells << formatPattern(m_main.transmittanceReadout(), QStringLiteral("###0.0"));
    } else {
        cells << formatPattern(m_main.absorbanceReadout(), QStringLiteral("0.000"));
    }

    // Sample 1 fills the blank row left by Confirm; adding a row for it would leave that blank
    // among the results. Later samples bring their own row.
    if (TextValue(txtNo->text()) <= 1) {
        for (int c = 0; c < cells.size(); ++c)
            Grid1->setTextMatrix(1, c, cells[c]);
    } else {
        Grid1->AddItem(cells.join(QLatin1Char('\t')), 1);
    }
    if (!concentration.isEmpty())
        m_main.Text4->setText(concentration);
    // Both counters point at the next test, and move after their old values have gone into the
    // row.
    Text6->setText(plainNumber(TextValue(Text6->text()) + 1));
    txtNo->setText(plainNumber(TextValue(txtNo->text()) + 1));
    // Told last, when the grid and both counters agree.
    tell(Results::Added);
}

bool frmAbsfm1::readyToSave()
{
    return Grid1->Rows() > 0;
}

QString frmAbsfm1::saveFilter() const
{
    return tr("Data Files(*.tst)");
}

// Collects the window's state as a file; without results it holds the header and fields but no
// rows.
DataFile frmAbsfm1::dataFile(bool results) const
{
    PhotometricFile file;
    file.testMode = m_main.txtTestMode->text();
    file.rowCounter = Text6->text();
    file.sampleNumber = txtNo->text();
    file.sampleName = m_main.txtSName->text();
    file.wavelength = m_main.txtWL->text();
    file.unit = m_main.txtCUnit->text();
    file.stdConc = m_main.txtStdConc->text();
    file.factor = m_main.txtFactor->text();
    file.operatorName = m_main.txtOperator->text();
    file.reportTestMode = m_main.txtTestMode->text();
    for (int c = 0; c < 4; ++c)
        file.header.append(Grid1->TextMatrix(0, c));
    // Text6 is one ahead of the rows: after three tests it reads 4, and rows 1 to 3 are taken.
    const int count = results ? int(TextValue(Text6->text())) - 1 : 0;
    for (int r = 1; r <= count; ++r) {
        QStringList row;
        for (int c = 0; c < 4; ++c)
            row.append(Grid1->TextMatrix(r, c));
        file.rows.append(row);
    }
    return file;
}

void frmAbsfm1::refill(const PhotometricFile &file)
{
    // A mode name that matches none of testModes leaves None, and with it no option checked.
    int index = int(Method::None);
    for (int i = 0; i < 4; ++i)
        if (file.testMode == testModes[i])
            index = i;
    const auto m = Method(index);
    // Must be set before optMethod_Click below, which reads it to spare the report fields.
    if (m == Method::StdConc)
        m_session.LoadingConcFile = QStringLiteral("q");
    selectMethod(m);
    // Called directly, because the silent selection above emits nothing. It has to come before the
    // grid and fields are filled, since it resets them.
    optMethod_Click(index);

    const bool concentration = givesConcentration(m);
    fillGrid({QStringLiteral("No."), QStringLiteral("ID"),
              m == Method::Trans ? QStringLiteral("Trans") : QStringLiteral("Abs."),
              concentration ? QStringLiteral("Conc") : QString()},
             file.rows);

    m_main.showConcentration(concentration);
    if (m == Method::StdConc) {
        m_session.LoadingConcFile = QStringLiteral("q");
        Text4->setText(file.stdConc);
        Text4->show();
        Label2->show();
    } else if (m == Method::Factor) {
        Text5->setText(file.factor);
        Text5->show();
        Label3->show();
    }
    if (concentration) {
        // Replaces what the Change handlers of Text4 and Text5 wrote to this readout just above.
        m_main.Text4->setText(plainNumber(TextValue(Text4->text())));
        // The live readout goes on with the file's factor, as after "Confirm".
        m_session.ConcFactor = file.factor;
        txtUnit->setText(file.unit);
        txtUnit->show();
        Label14->show();
    }

    txtWL->setText(file.wavelength);
    // The numbering goes on where the file stopped: with a counter of 4 the next test becomes row
    // 4. Set after optMethod_Click, which puts the numbers back to 1.
    Text6->setText(file.rowCounter);
    txtNo->setText(file.sampleNumber);
    m_main.txtStdConc->setText(file.stdConc);
    cmdTest->setEnabled(true);
    m_main.Text1->setText(txtWL->text());
    m_main.Text2->setText(QStringLiteral("BLANK"));
    m_main.Text3->setText(QStringLiteral("BLANK"));
}

} // namespace varnoket
