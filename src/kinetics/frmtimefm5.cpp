#include "frmtimefm5.h"

#include "dialogs.h"
#include "mainpanel.h"
#include "session.h"
#include "textformat.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace varnoket {

namespace {

// Right half of the window, beside the grid: captions, then their fields in
// line with the wavelength field above them.
constexpr int Left = 4800;
constexpr int FieldLeft = Left + 1020;
constexpr int RowHeight = 360;
constexpr int PartWidth = 480;
// A part, then room for the ":" between it and the next part.
constexpr int PartStep = PartWidth + 180;

constexpr double LowestAbs = -0.1;
constexpr double HighestAbs = 2.5;

} // namespace

frmTimefm5::frmTimefm5(Session &session, Dialogs &dialogs, MainPanel &main, QWidget *parent)
    : MeasurementWindow(session, dialogs, main, {4, 325, QStringLiteral("WL. range 325~1000nm")}, parent)
{
    setObjectName(QStringLiteral("frmTimefm5"));
    Grid1->setGeometry(twipsRect(60, 60, 4560, 5610));
    wavelength->move(twips(Left), twips(180));

    // Hours, minutes and seconds side by side, parted by colons.
    auto timeRow = [this](const QString &caption, int top, EntryField::Kind kind) {
        std::array<EntryField *, 3> parts{};
        const std::array<QString, 3> tips{QStringLiteral("Hour"), QStringLiteral("Minute"),
                                          QStringLiteral("Second")};
        for (int i = 0; i < 3; ++i) {
            const QRect field{FieldLeft + i * PartStep, top, PartWidth, RowHeight};
            if (i == 0) {
                parts[i] =
                    addField(caption, {Left, top, FieldLeft - Left - 60, RowHeight}, field, kind, true, 2);
            } else {
                QLabel *colon = addLabel(QStringLiteral(":"), {field.x() - 180, top, 180, RowHeight});
                colon->setAlignment(Qt::AlignCenter);
                parts[i] = new EntryField(this, kind, true);
                parts[i]->setGeometry(twipsRect(field.x(), field.y(), field.width(), field.height()));
                parts[i]->setMaxLength(2);
                parts[i]->setAccessibleName(caption);
            }
            parts[i]->setAlignment(Qt::AlignCenter);
            parts[i]->setToolTip(tips[i]);
            parts[i]->setAccessibleDescription(tips[i]);
        }
        return parts;
    };
    // Only the test time lets every character in: letters there read as 0.
    txtTestTime = timeRow(QStringLiteral("TestTime:"), 840, EntryField::Kind::Free);
    txtInterval = timeRow(QStringLiteral("Interval:"), 1290, EntryField::Kind::Digits);
    txtDelayTime = timeRow(QStringLiteral("DelayTime"), 1740, EntryField::Kind::Digits);

    Text8 = addField(QStringLiteral("Factor"), {Left, 2280, FieldLeft - Left - 60, RowHeight},
                     {FieldLeft, 2280, 1800, RowHeight}, EntryField::Kind::Decimal, false);
    Text18 = addField(QStringLiteral("C. Unit:"), {Left, 2730, FieldLeft - Left - 60, RowHeight},
                      {FieldLeft, 2730, 1800, RowHeight}, EntryField::Kind::Free, false);

    addLabel(QStringLiteral("Coordinates:"), {Left, 3270, 2400, RowHeight});
    Text14 = addField(QStringLiteral("High"), {Left, 3690, FieldLeft - Left - 60, RowHeight},
                      {FieldLeft, 3690, 900, RowHeight}, EntryField::Kind::Decimal, true);
    Text2 = addField(QStringLiteral("Low:"), {FieldLeft + 1080, 3690, 540, RowHeight},
                     {FieldLeft + 1620, 3690, 900, RowHeight}, EntryField::Kind::SignedDecimal, true);
    for (EntryField *f : {Text14, Text2})
        f->setAlignment(Qt::AlignCenter);

    const int buttonTop = 4380;
    cmdRun = addButton(QStringLiteral("Start"), {Left, buttonTop, 1380, 450});
    cmdReset = addButton(QStringLiteral("Reset"), {Left + 1500, buttonTop, 1380, 450});
    Command1 = addButton(QStringLiteral("Return"), {Left + 3000, buttonTop, 1380, 450});
    Command1->setEnabled(false);

    txtNo = new QLineEdit(QStringLiteral("1"), this);
    txtNo->hide();

    // Enter walks hour, minute, second, then on to the next time or field.
    auto chain = [this](EntryField *from, QWidget *to) {
        connect(from, &EntryField::enterPressed, to, [to] { to->setFocus(); });
    };
    const std::array<std::array<EntryField *, 3>, 3> times{txtTestTime, txtInterval, txtDelayTime};
    for (size_t t = 0; t < times.size(); ++t) {
        chain(times[t][0], times[t][1]);
        chain(times[t][1], times[t][2]);
        chain(times[t][2], t + 1 < times.size() ? static_cast<QWidget *>(times[t + 1][0]) : Text8);
    }
    chain(Text8, Text18);
    chain(Text18, Text2);
    chain(Text14, Text2);
    chain(Text2, cmdRun);

    for (EntryField *f : {Text14, Text2})
        connect(f, &EntryField::focusLost, this, [this, f] { checkAbsorbanceRange(f); });
}

void frmTimefm5::Form_Load()
{
    m_session.CurrentMode = 5;
    Command1->setEnabled(false);

    m_main.cmdSave->setEnabled(false);
    m_main.cmdPrint->setEnabled(false);
    m_main.cmdOpen->setEnabled(true);
    m_main.showConcentration(false);
    window()->setWindowTitle(QStringLiteral("Time VS Abs."));

    m_main.txtStdConc->clear();
    m_main.Label11->setText(QStringLiteral("C./Std.:"));
    m_main.txtFactor->clear();
    m_main.Label13->setText(QStringLiteral("F./Std.:"));
    m_main.txtTestMode->setText(QStringLiteral("Abs"));

    // Also writes the report's "Test WL.".
    wavelength->takeMainWavelength();
    for (const auto &time : {txtTestTime, txtInterval, txtDelayTime})
        for (EntryField *part : time)
            part->setText(QStringLiteral("0"));
    // One minute of readings, one a second, no delay.
    txtTestTime[1]->setText(QStringLiteral("1"));
    txtInterval[2]->setText(QStringLiteral("1"));
    Text14->setText(QStringLiteral("2.5"));
    Text2->setText(QStringLiteral("0.0"));
}

void frmTimefm5::checkAbsorbanceRange(EntryField *field)
{
    const double value = TextValue(field->text());
    if (value <= HighestAbs && value >= LowestAbs)
        return;
    m_dialogs.message(QStringLiteral("the Abs. range -0.1 ~ 2.5"), Icon::Information, Buttons::Ok, QString());
    field->setFocus();
}

} // namespace varnoket
