// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The History window: the archive's records newest first, filtered by date,
// operator, sample, mode and free text; the whole of a record on selection;
// the selection, or all that the filters find, exported as CSV; a result set reopened through a signal that
// the main window turns into opening its results in their mode's window.
// Reads only: the writer thread owns every write to the archive.
//
// With a lab server it reads the server (every station's records, a station
// filter) and, when the server is not reached, this PC's archive, saying so.
#include "archive/server.h"
#include "files/datafile.h"
#include "history/historyreader.h"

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
struct Filter;
} // namespace archive
namespace sign {
class SigningService;
}
class Dialogs;
class HistoryModel;
struct HistoryPage;
struct HistoryRebuild;
struct HistoryExport;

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
    // Signs result sets, this PC's and those of other stations on the server,
    // into this PC's archive; none: History offers no signing.
    sign::SigningService *signing = nullptr;
};

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(HistorySource source, Dialogs &dialogs, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Lists what the filters ask for, from the newest record, once read
    // (the status line says "Searching…" until then); returns at once.
    void search();
    // Writes the selected records to a CSV file the operator names; with
    // nothing or the whole list selected, every record the filters find.
    void exportSelection();
    // Asks for the result set of the current record to be reopened, once read.
    void reopen();
    // Opens the sign window for the result set of the current record.
    void signSet();
    [[nodiscard]] archive::Filter filter() const;
    // The filter by the signatures in force for a record's set.
    [[nodiscard]] SignedFilter signedFilter() const;

    QCheckBox *chkDates;
    QDateEdit *dateFrom;
    QDateEdit *dateTo;
    QLineEdit *txtOperator;
    QLineEdit *txtSample;
    QLineEdit *txtStation;
    QComboBox *cboMode;
    QComboBox *cboSigned;
    QLineEdit *txtText;
    QPushButton *cmdSearch;
    QPushButton *cmdClear;
    QLabel *lblSource; // which archive is shown, and what waits for the server
    QTableView *grid;
    QPlainTextEdit *txtDetails;
    QLabel *lblStatus;
    QPushButton *cmdExport;
    QPushButton *cmdReopen;
    QPushButton *cmdSign;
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
    void searched(const HistoryPage &page);
    void rebuilt(const HistoryRebuild &rebuild);
    void exported(const HistoryExport &result);

    const HistorySource m_source;
    Dialogs &m_dialogs;
    QString m_serverProblem;
    quint64 m_rebuild = 0; // the result set awaited for reopening, or 0
    quint64 m_export = 0;  // the export awaited, or 0
};

} // namespace varnoket

Q_DECLARE_METATYPE(varnoket::ReopenRequest)
