#pragma once
// The History window: the archive's records newest first, filtered by date,
// operator, sample, mode and free text; the whole of a record on selection;
// the selection exported as CSV; a result set reopened through a signal that
// the main window turns into opening its results in their mode's window.
// Reads only: the writer thread owns every write to the archive.
#include "datafile.h"

#include <memory>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace varnoket {

namespace archive {
class Store;
struct Filter;
} // namespace archive
class Dialogs;
class HistoryModel;

// A result set to put back into its mode's window.
struct ReopenRequest {
    QString resultSet;
    DataFile file;
};

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    // Reads the archive at `archivePath`, which need not exist yet.
    HistoryWindow(QString archivePath, Dialogs &dialogs, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Lists what the filters ask for, from the newest record.
    void search();
    // Writes the selected records to a CSV file the operator names.
    void exportSelection();
    // Asks for the result set of the current record to be reopened.
    void reopen();
    [[nodiscard]] archive::Filter filter() const;

    QCheckBox *chkDates;
    QDateEdit *dateFrom;
    QDateEdit *dateTo;
    QLineEdit *txtOperator;
    QLineEdit *txtSample;
    QComboBox *cboMode;
    QLineEdit *txtText;
    QPushButton *cmdSearch;
    QPushButton *cmdClear;
    QTableView *grid;
    QPlainTextEdit *txtDetails;
    QLabel *lblStatus;
    QPushButton *cmdExport;
    QPushButton *cmdReopen;
    QPushButton *cmdClose;
    HistoryModel *model;

signals:
    void reopenRequested(const varnoket::ReopenRequest &request);

private:
    void showCurrent();
    void showCount();
    void clearFilters();

    const QString m_path;
    Dialogs &m_dialogs;
    std::unique_ptr<archive::Store> m_store;
};

} // namespace varnoket

Q_DECLARE_METATYPE(varnoket::ReopenRequest)
