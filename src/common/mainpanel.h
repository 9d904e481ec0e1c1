// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's top panel: the test-report header, the live readout and
// the command buttons. Measurement windows write into it, so it lives in the
// shared layer rather than in the main window.
#include <QWidget>

class QGroupBox;
class QIcon;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varnoket {

// A button that shows a picture and is named (tool tip, accessible name) by
// `name`; it looks disabled when it is. Geometry in pixels.
QPushButton *pictureButton(QWidget *parent, const QIcon &icon, const QString &name, QRect rect);
// The printer picture of the print buttons.
QIcon printIcon(const QWidget *w);

class EntryField;

// The printer picture: the theme's, or a plain one drawn by hand.
[[nodiscard]] QIcon printIcon(const QWidget *w);
// A button showing a picture (greyed when disabled) with a tool tip and an
// accessible name.
QPushButton *pictureButton(QWidget *parent, const QIcon &icon, const QString &name, QRect rect);

class MainPanel : public QWidget {
    Q_OBJECT
public:
    explicit MainPanel(QWidget *parent = nullptr);

    static constexpr int FullHeightTwips = 2265;
    static constexpr int RestoredHeightTwips = 2295;
    static constexpr int PlotViewHeightTwips = 885;

    // Test-report header.
    QGroupBox *Frame1;
    EntryField *txtOperator;
    QLineEdit *txtDate;
    QLineEdit *txtTime;
    EntryField *txtSName;
    QLineEdit *txtFName;
    QLineEdit *txtWL;
    QLineEdit *txtTestMode;
    QLineEdit *txtCUnit;
    QLabel *Label11; // "C./Std.:"
    QLineEdit *txtStdConc;
    QLabel *Label13; // "F./Std.:"
    QLineEdit *txtFactor;

    // Live readout.
    QLabel *Label1; // "WL."
    QLineEdit *Text1;
    QLabel *Label5; // "Abs."
    QLineEdit *Text2;
    QLabel *Label9; // "Trans." or "Conc."
    QLineEdit *Text3;
    QLineEdit *Text4;

    // Command buttons.
    QPushButton *Command3; // "0A / 100%T"
    QPushButton *Command4; // "0%T"
    QPushButton *cmdChoose;
    QPushButton *cmdOpen;
    QPushButton *cmdSave;
    QPushButton *cmdPrint;
    QPushButton *cmdExit;

    // The report header's fields that the measurement windows empty.
    enum class ReportField {
        Operator = 0x1,
        Sample = 0x2,
        File = 0x4,
        Date = 0x8,
        Unit = 0x10,
        StdConc = 0x20,
        Factor = 0x40,
    };
    Q_DECLARE_FLAGS(ReportFields, ReportField)
    // Whose results are shown and what they were measured with: emptied when
    // the results go with a method, a mode or a reset.
    static constexpr ReportFields ResultsHeader{ReportField::Operator, ReportField::Sample,
                                                ReportField::File,     ReportField::Unit,
                                                ReportField::StdConc,  ReportField::Factor};
    // The standard and factor (or intercept and slope) and their unit.
    static constexpr ReportFields Coefficients{ReportField::Unit, ReportField::StdConc, ReportField::Factor};
    void clearReport(ReportFields fields);

    // The commands that start an exchange with the instrument, change the
    // mode, open a file or end the program.
    void setCommandsAvailable(bool on);
    // Save and print of the results on screen.
    void setResultCommands(bool on);

    // The live readouts as the poll last wrote them: wavelength, absorbance,
    // transmittance.
    [[nodiscard]] QString wavelengthReadout() const;
    [[nodiscard]] QString absorbanceReadout() const;
    [[nodiscard]] QString transmittanceReadout() const;

    // Shows the %T readout or the concentration readout under Label9.
    void showConcentration(bool concentration);
    // The plot views fold the panel to its readout strip and hide the report
    // frame; closing them restores the panel.
    void setPlotView(bool plot);

signals:
    void heightChanged();
};

} // namespace varnoket
