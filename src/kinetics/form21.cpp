// SPDX-License-Identifier: GPL-3.0-or-later
#include "kinetics/form21.h"

#include "common/twips.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace varnoket {

Form21::Form21(QWidget *parent) : PlotCanvas(WidthTwips, HeightTwips, parent)
{
    setObjectName(QStringLiteral("Form21"));
    setAccessibleName(tr("Absorbance against time"));
    Label1 = new QLabel(this);
    Label1->setGeometry(twipsRect(5900, 120, 2200, 270));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The client area behind the canvas is dark; the date is written as text on white.
    Label1->setForegroundRole(QPalette::WindowText);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(pal);
}

void Form21::Form_Load()
{
    move(0, 0);
    Label1->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

QString generalDateNow()
{
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    // The long time format shows seconds; its time-zone part is dropped.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), timeFormat.trimmed());
}

} // namespace varnoket
