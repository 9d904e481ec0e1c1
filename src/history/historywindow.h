#pragma once
// The History window: the archive's records newest first, filtered by date,
// operator, sample, mode and free text; the whole of a record on selection;
// the selection exported as CSV; a result set reopened through a signal that
// the main window turns into opening its results in their mode's window.
// Reads only: the writer thread owns every write to the archive.
//
// With a lab server it reads the server (every station's records, a station
// filter) and, when the server is not reached, this PC's archive, saying so.
#include "datafile.h"
#include "server.h"

#include <memory>
#include <optional>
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
class Sender;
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

// Where History reads: this PC's archive file (which need not exist yet) and,
// when the lab has one, its server; the sender, when given, tells what of
// this PC waits for the server and why.
struct HistorySource {
    HistorySource(QString path) : archivePath(std::move(path)) {}
    HistorySource(QString path, std::optional<archive::Server> lab,
                  const archive::Sender *forwarding = nullptr)
        : archivePath(std::move(path)), server(std::move(lab)), sender(forwarding)
    {}
    QString archivePath;
    std::optional<archive::Server> server;
    const archive::Sender *sender = nullptr;
};

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(HistorySource source, Dialogs &dialogs, QWidget *parent = nullptr);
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
    QLineEdit *txtStation;
    QComboBox *cboMode;
    QLineEdit *txtText;
    QPushButton *cmdSearch;
    QPushButton *cmdClear;
    QLabel *lblSource; // which archive is shown, and what waits for the server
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
    void showFound();
    void clearFilters();
    void showSource();
    // Lists from the server; false when it was not reached (m_serverProblem says why).
    bool searchServer();

    const HistorySource m_source;
    const QString m_path;
    Dialogs &m_dialogs;
    std::unique_ptr<archive::Store> m_store;
    QString m_serverProblem;
};

} // namespace varnoket

Q_DECLARE_METATYPE(varnoket::ReopenRequest)
