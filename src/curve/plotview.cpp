// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve/plotview.h"

#include "common/mainpanel.h"
#include "common/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace varnoket {

// Provides the widgets of the plot view: push buttons that wrap their captions, a canvas with a
// status line, and a strip of buttons beside it. Canvas and strip connect no signals here; their
// members are public so that the owner can wire and enable them. One caption table serves both the
// translated buttons and the untranslated names that methodName returns, so its order must match
// the method numbers.
WrapButton::WrapButton(const QString &caption, double pointSize, QWidget *parent)
    : QPushButton(caption, parent)
{
    QFont f(PlotCanvas::fontFamily());
    f.setPointSizeF(pointSize);
    f.setBold(true);
    setFont(f);
    setAccessibleName(caption.simplified());
}

void WrapButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared the style draws only the button's body, since its own label would not
    // wrap; the caption is painted over it below.
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
    // Painting the caption by hand bypasses the style's greying, so the disabled colour is chosen
    // here.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap, text());
}

namespace {

// The method buttons' captions, 1..5, blanks as they wrap; the slope/intercept
// dialog's button last.
const char *const methodCaptions[] = {QT_TRANSLATE_NOOP("varnoket::Form9", "  Linear     thru zero"),
                                      QT_TRANSLATE_NOOP("varnoket::Form9", "Linear  square"),
                                      QT_TRANSLATE_NOOP("varnoket::Form9", "Second  Order"),
                                      QT_TRANSLATE_NOOP("varnoket::Form9", "Segmented"),
                                      QT_TRANSLATE_NOOP("varnoket::Form9", "Slope Intercept")};

} // namespace

Form11::Form11(QWidget *parent) : PlotCanvas(WidthTwips, HeightTwips, parent)
{
    setObjectName(QStringLiteral("Form11"));
    // Not the dark role of the client area below: its label would be drawn light on white.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAccessibleName(tr("Calibration plot"));
    Label1 = new QLabel(tr("Status:"), this);
    QFont bold(fontFamily());
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Label1->setFont(bold);
    Text1 = new QLineEdit(this);
    QFont plain(fontFamily());
    plain.setPointSizeF(9.75);
    Text1->setFont(plain);
    Text1->setAccessibleName(tr("Status:"));
    Label1->setBuddy(Text1);
    // Near the lower left corner; the text box's corner at (1500, 600).
    const QPointF at = toPixels(1500, 600);
    // Wide enough for the fit diagnostics it shows.
    Text1->setGeometry(int(at.x()), int(at.y()), twips(WidthTwips - 120) - int(at.x()), twips(330));
    Label1->setGeometry(int(at.x()) - twips(900), int(at.y()), twips(870), twips(330));
    // The status line takes up no view until showStatus(true) is called.
    showStatus(false);
}

void Form11::showStatus(bool show)
{
    Label1->setVisible(show);
    Text1->setVisible(show);
}

Form9::Form9(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setGeometry(twips(LeftTwips), 0, twips(WidthTwips), twips(HeightTwips));
    int top = 120;
    const auto button = [this, &top](const QString &caption, double size) {
        auto *b = new WrapButton(caption, size, this);
        b->setGeometry(twipsRect(60, top, WidthTwips - 120, 690));
        // Buttons are 690 high on a pitch of 750, with tops at 120, 870, 1620 and so on; after the
        // sixth, top is 4620 and the image buttons go to 4770.
        top += 750;
        return b;
    };
    Command2 = button(tr(methodCaptions[0]), 8.25);
    Command3 = button(tr(methodCaptions[1]), 8.25);
    Command4 = button(tr(methodCaptions[2]), 8.25);
    cmdSegmented = button(tr(methodCaptions[3]), 8.25);
    Command6 = button(tr(methodCaptions[4]), 8.25);
    Command10 = button(tr("Return/ Test"), 9);
    // Two halves, a margin of 60 at each side and a gap of 30 between them make up the full width,
    // but for rounding.
    const int half = (WidthTwips - 150) / 2;
    cmdSave = pictureButton(this, style()->standardIcon(QStyle::SP_DialogSaveButton), tr("Save image"),
                            twipsRect(60, top + 150, half, 495));
    cmdSave->setToolTip(tr("保存图象", "tool tip: save image"));
    cmdPrint =
        pictureButton(this, printIcon(this), tr("Print image"), twipsRect(90 + half, top + 150, half, 495));
    cmdPrint->setToolTip(tr("打印图象", "tool tip: print image"));
    // Printing starts disabled and nothing in this class enables it; saving starts enabled.
    cmdPrint->setEnabled(false);
}

// Numbers outside 1..4 give nullptr, 5 among them although methodName knows it, so callers must
// check the result.
QPushButton *Form9::methodButton(int k) const
{
    switch (k) {
    case 1: return Command2;
    case 2: return Command3;
    case 3: return Command4;
    case 4: return cmdSegmented;
    default: return nullptr;
    }
}

// Reads the table without tr(), and simplified() folds the layout blanks: method 1 gives "Linear
// thru zero". Numbers outside 1..5 give an empty string.
QString Form9::methodName(int k)
{
    return k >= 1 && k <= int(std::size(methodCaptions))
               ? QString::fromUtf8(methodCaptions[k - 1]).simplified()
               : QString();
}

} // namespace varnoket
