// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/mainpanel.h"

#include "common/entryfield.h"
#include "common/twips.h"

#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>

namespace varnoket {

namespace {

// The default alignment sets a caption against its field: in the first column it ends at 60 + 840
// = 900 twips and the field starts at 930.
QLabel *label(QWidget *parent, const QString &text, QRect geometry,
              Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

// A report field with its caption: the caption is the field's buddy, which
// gives the field its accessible name, so screen readers and test tools find
// it by the caption. No name of its own: a caption that changes with the mode
// ("C./Std.:" or "Intercept:") renames the field with it.
template <typename Field>
Field *field(QWidget *parent, const QString &caption, QRect captionRect, QRect fieldRect, bool locked,
             QLabel **captionOut = nullptr)
{
    // A caption that another language makes longer than its place takes what
    // it lacks from the start of its locked field, up to a quarter of it: such
    // a field shows a short text (a date, a mode, a unit) and has room to spare.
    // The English captions fit, so their windows stay as they are.
    QLabel *l = label(parent, caption, captionRect);
    // Measured as the label lays its text out, which can round a pixel above the advance.
    const int lacks = l->fontMetrics().size(Qt::TextShowMnemonic, caption).width() - captionRect.width();
    if (locked && lacks > 0) {
        const int taken = std::min(lacks, fieldRect.width() / 4);
        l->setGeometry(captionRect.adjusted(0, 0, taken, 0));
        fieldRect.setLeft(fieldRect.left() + taken);
    }
    auto *f = new Field(parent);
    f->setGeometry(fieldRect);
    f->setAlignment(Qt::AlignCenter);
    f->setReadOnly(locked);
    l->setBuddy(f);
    if (captionOut)
        *captionOut = l;
    return f;
}

// NoFocus keeps Tab and clicks from moving the focus here, so a press on a readout does not run an
// entry field's leave check either. The accessible name set here also names Text4, which starts
// without a buddy label.
QLineEdit *readout(QWidget *parent, const QString &caption, QRect rect)
{
    auto *f = new QLineEdit(QStringLiteral("------"), parent);
    f->setGeometry(rect);
    f->setAlignment(Qt::AlignCenter);
    f->setReadOnly(true);
    f->setFocusPolicy(Qt::NoFocus);
    QFont font = f->font();
    font.setPointSize(12);
    font.setBold(true);
    f->setFont(font);
    f->setAccessibleName(caption);
    return f;
}

} // namespace

QIcon printIcon(const QWidget *w)
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("document-print"));
    if (!themed.isNull())
        return themed;
    // A plain printer drawn by hand where no icon theme is installed.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(w->palette().color(QPalette::WindowText), 2));
    p.setBrush(Qt::white);
    p.drawRect(9, 3, 14, 10);
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(3, 12, 26, 11, 2, 2);
    p.setBrush(Qt::white);
    // Drawn last so that the lower sheet, from y 19 to 29, covers part of the body, which spans 12
    // to 23.
    p.drawRect(9, 19, 14, 10);
    return QIcon(pm);
}

QPushButton *pictureButton(QWidget *parent, const QIcon &icon, const QString &name, QRect rect)
{
    auto *b = new QPushButton(parent);
    // Some theme icons bring no greyed form; a disabled button must look disabled.
    const QPixmap normal = icon.pixmap(QSize(22, 22));
    // The option hands the style the button's palette and state for making the greyed picture.
    QStyleOption option;
    option.initFrom(b);
    QIcon twoStates;
    twoStates.addPixmap(normal, QIcon::Normal);
    twoStates.addPixmap(b->style()->generatedIconPixmap(QIcon::Disabled, normal, &option), QIcon::Disabled);
    b->setIcon(twoStates);
    b->setIconSize(QSize(22, 22));
    b->setGeometry(rect);
    // The button has no caption, so the tool tip and the accessible name are what tell its purpose
    // in words.
    b->setToolTip(name);
    b->setAccessibleName(name);
    return b;
}

MainPanel::MainPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));

    Frame1 = new QGroupBox(QString(32, QLatin1Char(' ')) + tr("Test") + QString(12, QLatin1Char(' ')) +
                               tr("Report") + QString(29, QLatin1Char(' ')),
                           this);
    Frame1->setGeometry(twipsRect(60, 0, 5940, 2205));
    QWidget *f = Frame1;
    const int h = 330;
    auto row = [](int r) { return 300 + r * 465; };

    txtOperator = field<EntryField>(f, tr("Operator:"), twipsRect(60, row(0), 840, h),
                                    twipsRect(930, row(0), 1500, h), false);
    txtDate = field<QLineEdit>(f, tr("Date:"), twipsRect(2460, row(0), 540, h),
                               twipsRect(3030, row(0), 1170, h), true);
    txtTime = field<QLineEdit>(f, tr("Time:"), twipsRect(4200, row(0), 540, h),
                               twipsRect(4770, row(0), 1080, h), true);

    txtSName = field<EntryField>(f, tr("Sample:"), twipsRect(60, row(1), 840, h),
                                 twipsRect(930, row(1), 1500, h), false);
    txtFName = field<QLineEdit>(f, tr("File:"), twipsRect(2460, row(1), 540, h),
                                twipsRect(3030, row(1), 2820, h), true);

    txtWL = field<QLineEdit>(f, tr("Test WL.:"), twipsRect(60, row(2), 840, h),
                             twipsRect(930, row(2), 600, h), true);
    txtTestMode = field<QLineEdit>(f, tr("TestMode:"), twipsRect(1560, row(2), 840, h),
                                   twipsRect(2430, row(2), 780, h), true);
    txtCUnit = field<QLineEdit>(f, tr("C. Unit:"), twipsRect(3240, row(2), 780, h),
                                twipsRect(4050, row(2), 1800, h), true);

    txtStdConc = field<QLineEdit>(f, tr("C./Std.:"), twipsRect(60, row(3), 840, h),
                                  twipsRect(930, row(3), 1500, h), true, &Label11);
    txtFactor = field<QLineEdit>(f, tr("F./Std.:"), twipsRect(2460, row(3), 900, h),
                                 twipsRect(3390, row(3), 1500, h), true, &Label13);

    txtWL->setText(QStringLiteral("546"));
    txtTestMode->setText(QStringLiteral("Abs"));
    // Locked fields take no typing but still show their text for copying.
    for (QLineEdit *locked :
         {txtDate, txtTime, txtFName, txtWL, txtTestMode, txtCUnit, txtStdConc, txtFactor})
        locked->setFocusPolicy(Qt::ClickFocus);

    // Readout strip: the top 885 twips stay visible when a plot folds the panel.
    const int top = 60, valueTop = 330, w = 1140;
    Label1 = label(this, tr("WL."), twipsRect(6060, top, w, 270), Qt::AlignCenter);
    Label5 = label(this, tr("Abs."), twipsRect(7230, top, w, 270), Qt::AlignCenter);
    Label9 = label(this, tr("Trans."), twipsRect(8400, top, w, 270), Qt::AlignCenter);
    Text1 = readout(this, tr("WL."), twipsRect(6060, valueTop, w, 480));
    Text2 = readout(this, tr("Abs."), twipsRect(7230, valueTop, w, 480));
    Text3 = readout(this, tr("Trans."), twipsRect(8400, valueTop, w, 480));
    Text4 = readout(this, tr("Conc."), twipsRect(8400, valueTop, w, 480));
    Text4->hide();
    Label1->setBuddy(Text1);
    Label5->setBuddy(Text2);
    Label9->setBuddy(Text3);

    // Each caption underlines its Alt letter; a screen reader still reads the
    // caption itself, without the "&".
    auto button = [this](const QString &caption, QRect rect) {
        auto *b = new QPushButton(caption, this);
        b->setGeometry(rect);
        return b;
    };
    Command3 = button(tr("0A / &100%T"), twipsRect(6060, 1005, 1380, 495));
    Command4 = button(tr("&0%T"), twipsRect(7500, 1005, 900, 495));
    cmdChoose = button(tr("&App."), twipsRect(8460, 1005, 1080, 495));
    // The picture buttons: an Alt letter and the usual Ctrl key, both in the tool tip.
    auto picture = [this](const QIcon &icon, const QString &name, Qt::Key key, QRect rect) {
        QPushButton *b = pictureButton(this, icon, name, rect);
        b->setShortcut(QKeySequence(Qt::ALT | key));
        auto *ctrl = new QShortcut(QKeySequence(Qt::CTRL | key), b);
        connect(ctrl, &QShortcut::activated, b, [b] {
            if (b->isEnabled())
                b->animateClick();
        });
        b->setToolTip(QStringLiteral("%1 (%2, %3)")
                          .arg(name, b->shortcut().toString(QKeySequence::NativeText),
                               ctrl->key().toString(QKeySequence::NativeText)));
        return b;
    };
    cmdOpen = picture(style()->standardIcon(QStyle::SP_DialogOpenButton), tr("Open"), Qt::Key_O,
                      twipsRect(6060, 1605, 720, 495));
    cmdSave = picture(style()->standardIcon(QStyle::SP_DialogSaveButton), tr("Save"), Qt::Key_S,
                      twipsRect(6840, 1605, 720, 495));
    cmdPrint = picture(printIcon(this), tr("Print"), Qt::Key_P, twipsRect(7620, 1605, 720, 495));
    cmdExit = button(tr("&Quit"), twipsRect(8460, 1605, 1080, 495));

    setFixedHeight(twips(FullHeightTwips));
}

void MainPanel::clearReport(ReportFields fields)
{
    const std::pair<ReportField, QLineEdit *> all[] = {
        {ReportField::Operator, txtOperator}, {ReportField::Sample, txtSName},
        {ReportField::File, txtFName},        {ReportField::Date, txtDate},
        {ReportField::Unit, txtCUnit},        {ReportField::StdConc, txtStdConc},
        {ReportField::Factor, txtFactor}};
    for (const auto &[field, edit] : all)
        if (fields.testFlag(field))
            edit->clear();
}

void MainPanel::setCommandsAvailable(bool on)
{
    for (QPushButton *b : {cmdChoose, Command3, Command4, cmdExit, cmdOpen})
        b->setEnabled(on);
}

void MainPanel::setResultCommands(bool on)
{
    cmdSave->setEnabled(on);
    cmdPrint->setEnabled(on);
}

QString MainPanel::wavelengthReadout() const
{
    return Text1->text();
}
QString MainPanel::absorbanceReadout() const
{
    return Text2->text();
}
QString MainPanel::transmittanceReadout() const
{
    return Text3->text();
}

void MainPanel::showConcentration(bool concentration)
{
    Text3->setVisible(!concentration);
    Text4->setVisible(concentration);
    Label9->setText(concentration ? tr("Conc.") : tr("Trans."));
    Label9->setBuddy(concentration ? Text4 : Text3);
}

void MainPanel::setPlotView(bool plot)
{
    setFixedHeight(twips(plot ? PlotViewHeightTwips : RestoredHeightTwips));
    // The frame starts at the panel's top edge, so the lower height alone would leave its first
    // row in view.
    Frame1->setVisible(!plot);
    // Emitted last, so a directly connected slot finds the new height and frame state in place. It
    // is sent on each call, even when the view did not change.
    emit heightChanged();
}

} // namespace varnoket
