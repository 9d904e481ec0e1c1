// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historywindow.h"

#include "archive/archive.h"
#include "archive/sender.h"
#include "archive/writer.h"
#include "common/dialogs.h"
#include "common/rowcopy.h"
#include "common/screenfit.h"
#include "history/historymodel.h"
#include "sign/signdialog.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace varnoket {

namespace {

// Made when asked for, after the operator's language is installed.
QString title()
{
    return HistoryWindow::tr("History");
}

// The modes the filter offers, with the stored number each stands for.
QList<QPair<QString, int>> modeChoices()
{
    // "Any" comes first, with -1 as its number, because clearFilters() goes back to index 0.
    QList<QPair<QString, int>> c{{HistoryWindow::tr("Any"), -1}};
    for (Mode m : MeasurementModes)
        c.append({modeCaption(m), modeNumber(m)});
    return c;
}

// The states of signing the filter offers.
QList<QPair<QString, SignedFilter>> signedChoices()
{
    // Here too "Any" must stay first for clearFilters().
    return {{HistoryWindow::tr("Any"), SignedFilter::Any},
            {HistoryWindow::tr("Not signed"), SignedFilter::NotSigned},
            {HistoryWindow::tr("Measured"), SignedFilter::Measured},
            {HistoryWindow::tr("Reviewed"), SignedFilter::Reviewed},
            {HistoryWindow::tr("Approved"), SignedFilter::Approved}};
}

// Gives the widget a name for screen readers and returns it with its own type, so that it can be
// made, named and assigned in one expression.
template <typename W> W *named(W *w, const QString &name)
{
    w->setAccessibleName(name);
    return w;
}

// Everything a record holds, for the details pane.
QString detailsOf(const archive::Record &r)
{
    QString out =
        HistoryWindow::tr("Time: %1 (UTC %2)").arg(localTimeText(r.timeUtc), r.timeUtc) + QLatin1Char('\n');
    // Names and values are two parallel lists: index i must mean the same column in both.
    const QStringList &names = archive::recordColumns();
    const QVariantList values = r.values();
    for (int i = 0; i < names.size(); ++i) {
        // The data is a whole JSON document and would swamp the short lines, so it comes last,
        // indented.
        if (names[i] == QLatin1String("data"))
            continue;
        QString value = values[i].toString();
        // The stored number stays visible, with the caption after it. Mode 0 means that the record
        // has no mode, so it gets no caption.
        if (names[i] == QLatin1String("mode") && r.mode != 0)
            value += QStringLiteral(" (%1)").arg(modeCaption(modeFromNumber(r.mode)));
        out += QStringLiteral("%1: %2\n").arg(names[i], value);
    }
    out += QStringLiteral("data:\n") +
           QString::fromUtf8(QJsonDocument::fromJson(r.data.toUtf8()).toJson(QJsonDocument::Indented));
    return out;
}

} // namespace

// Qt::Window makes this a window of its own even with a parent. `dialogs` is kept by reference and
// must outlive the window. The widgets come first, then the connections, and last a search, so
// that the window opens with the newest records.
HistoryWindow::HistoryWindow(HistorySource source, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), m_source(std::move(source)), m_dialogs(dialogs)
{
    setWindowTitle(title());
    setAccessibleName(title());
    resize(sizeOnScreen(*this, QSize(960, 640)));

    const QDate today = QDate::currentDate();
    chkDates = named(new QCheckBox(tr("&Dates from"), this), tr("Dates from"));
    // The range offered is the month up to today; addMonths() keeps within the shorter month, so
    // 31 March gives 28 February in a common year. It counts only once the box is ticked.
    dateFrom = named(new QDateEdit(today.addMonths(-1), this), tr("First date"));
    dateTo = named(new QDateEdit(today, this), tr("Last date"));
    for (QDateEdit *d : {dateFrom, dateTo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setEnabled(false);
    }
    auto *toLabel = new QLabel(tr("to"), this);
    // The date fields follow the box by its signal, so code that blocks the signal must set them
    // itself, as clearFilters() does.
    connect(chkDates, &QCheckBox::toggled, dateFrom, &QWidget::setEnabled);
    connect(chkDates, &QCheckBox::toggled, dateTo, &QWidget::setEnabled);

    txtOperator = named(new QLineEdit(this), tr("Operator"));
    txtSample = named(new QLineEdit(this), tr("Sample"));
    txtStation = named(new QLineEdit(this), tr("Station"));
    txtText = named(new QLineEdit(this), tr("Text"));
    txtText->setPlaceholderText(tr("any part of a record"));
    cboMode = named(new QComboBox(this), tr("Mode"));
    // The mode's number travels as the item's data, so filter() depends on neither the order nor
    // the language of the captions.
    for (const auto &[name, mode] : modeChoices())
        cboMode->addItem(name, mode);
    cboSigned = named(new QComboBox(this), tr("Signed"));
    // The enum is stored as an int, which signedFilter() casts back.
    for (const auto &[name, state] : signedChoices())
        cboSigned->addItem(name, int(state));
    // The letters after & in the English texts differ throughout the window (D, M, O, P, T, A, I,
    // S, L, E, R, G), since Alt with a shared letter would no longer press one control directly.
    // Close has none: Escape does it.
    cmdSearch = named(new QPushButton(tr("&Search"), this), tr("Search"));
    cmdClear = named(new QPushButton(tr("C&lear filters"), this), tr("Clear filters"));

    auto *filters = new QGridLayout;
    // The buddy takes the focus when the label's Alt letter is pressed, as a label has none to
    // take.
    const auto caption = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    filters->addWidget(chkDates, 0, 0);
    auto *dates = new QHBoxLayout;
    dates->addWidget(dateFrom);
    dates->addWidget(toLabel);
    dates->addWidget(dateTo);
    dates->addStretch();
    filters->addLayout(dates, 0, 1);
    filters->addWidget(caption(tr("&Mode:"), cboMode), 0, 2);
    filters->addWidget(cboMode, 0, 3);
    filters->addWidget(caption(tr("&Operator:"), txtOperator), 1, 0);
    filters->addWidget(txtOperator, 1, 1);
    filters->addWidget(caption(tr("Sam&ple:"), txtSample), 1, 2);
    filters->addWidget(txtSample, 1, 3);
    filters->addWidget(caption(tr("&Text:"), txtText), 2, 0);
    filters->addWidget(txtText, 2, 1);
    filters->addWidget(caption(tr("St&ation:"), txtStation), 2, 2);
    filters->addWidget(txtStation, 2, 3);
    auto *actions = new QHBoxLayout;
    actions->addWidget(cmdSearch);
    actions->addWidget(cmdClear);
    actions->addStretch();
    filters->addWidget(caption(tr("S&igned:"), cboSigned), 3, 0);
    filters->addWidget(cboSigned, 3, 1, Qt::AlignLeft);
    filters->addLayout(actions, 4, 1, 1, 3);
    filters->setColumnStretch(1, 1);
    filters->setColumnStretch(3, 1);

    // The two status lines are read out by their text, as they show it.
    lblSource = new QLabel(this);
    lblSource->setWordWrap(true);
    lblSource->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without a server there is one source, this PC's archive, and nothing to tell apart.
    lblSource->setVisible(m_source.server.has_value());

    // A child of the window, so it goes with it. Its reader then leaves a read in flight to end in
    // the background, and the GUI does not wait.
    model = new HistoryModel(m_source.archivePath, m_source.server, this);
    grid = named(new QTableView(this), tr("Records"));
    // The view gets its selection model here, so the connections to selectionModel() below must
    // come after this call.
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    copyRowsOnCopyKey(grid);
    // Tab goes on to the next control instead of walking through the cells; the details pane does
    // the same below.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setWordWrap(false);
    grid->setColumnWidth(HistoryModel::Time, 140);
    grid->setColumnWidth(HistoryModel::Details, 320);
    grid->setColumnWidth(HistoryModel::Station, 100);

    txtDetails = named(new QPlainTextEdit(this), tr("Record details"));
    txtDetails->setReadOnly(true);
    txtDetails->setTabChangesFocus(true);
    txtDetails->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(grid);
    split->addWidget(txtDetails);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    lblStatus = new QLabel(this);
    cmdExport = named(new QPushButton(tr("&Export CSV..."), this), tr("Export CSV"));
    cmdReopen = named(new QPushButton(tr("&Reopen"), this), tr("Reopen"));
    cmdSign = named(new QPushButton(tr("Si&gn..."), this), tr("Sign"));
    cmdSign->setToolTip(tr("Sign the selected record's result set with your own account"));
    // Sign and Reopen start disabled; showCurrent() enables them once the current record belongs
    // to a result set.
    cmdSign->setEnabled(false);
    cmdSign->setVisible(m_source.signing != nullptr);
    cmdClose = named(new QPushButton(tr("Close"), this), tr("Close"));
    cmdReopen->setToolTip(tr("Put the results of the selected record's result set back into their window"));
    cmdReopen->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblStatus, 1);
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdReopen);
    buttons->addWidget(cmdSign);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(lblSource);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    // Reading order, filters first.
    const QList<QWidget *> order{chkDates,   dateFrom,   dateTo,    cboMode,   txtOperator, txtSample,
                                 txtText,    txtStation, cboSigned, cmdSearch, cmdClear,    grid,
                                 txtDetails, cmdExport,  cmdReopen, cmdSign,   cmdClose};
    // Each call places one widget after another, so the chain is built pair by pair from the
    // front.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Typing alone does not search, Enter does.
    for (QLineEdit *e : {txtOperator, txtSample, txtText, txtStation})
        connect(e, &QLineEdit::returnPressed, this, &HistoryWindow::search);
    if (m_source.sender)
        connect(m_source.sender, &archive::Sender::stateChanged, this, &HistoryWindow::showSource);
    // editingFinished comes on Enter and also when the field loses the focus, not at each digit
    // typed.
    for (QDateEdit *d : {dateFrom, dateTo})
        connect(d, &QDateEdit::editingFinished, this, &HistoryWindow::search);
    connect(chkDates, &QCheckBox::toggled, this, &HistoryWindow::search);
    // activated() comes from the operator's choice only, not from setCurrentIndex(), so
    // clearFilters() can reset the lists without starting a search for each.
    connect(cboMode, &QComboBox::activated, this, &HistoryWindow::search);
    connect(cboSigned, &QComboBox::activated, this, &HistoryWindow::search);
    connect(cmdSearch, &QPushButton::clicked, this, &HistoryWindow::search);
    connect(cmdClear, &QPushButton::clicked, this, &HistoryWindow::clearFilters);
    connect(cmdExport, &QPushButton::clicked, this, &HistoryWindow::exportSelection);
    connect(cmdReopen, &QPushButton::clicked, this, &HistoryWindow::reopen);
    connect(cmdSign, &QPushButton::clicked, this, &HistoryWindow::signSet);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Refresh, this), &QShortcut::activated, this, &HistoryWindow::search);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &HistoryWindow::showCurrent);
    // A reset drops the current row without currentRowChanged, so the details and buttons of the
    // old list are cleared from here.
    connect(model, &QAbstractItemModel::modelReset, this, &HistoryWindow::showCurrent);
    // Pages brought by scrolling update the count through this signal. For a first page it runs
    // before searched(), which then sets the final text.
    connect(model, &QAbstractItemModel::rowsInserted, this, &HistoryWindow::showCount);
    connect(model, &HistoryModel::searched, this, &HistoryWindow::searched);
    connect(&model->reader(), &HistoryReader::rebuilt, this, &HistoryWindow::rebuilt);
    connect(&model->reader(), &HistoryReader::exported, this, &HistoryWindow::exported);

    // Last, because search() reads the filter controls and writes to the status line.
    search();
}

HistoryWindow::~HistoryWindow() = default;

archive::Filter HistoryWindow::filter() const
{
    archive::Filter f;
    // With the box unticked the dates stay unset in the filter, whatever the disabled fields show.
    if (chkDates->isChecked()) {
        f.from = dateFrom->date();
        f.to = dateTo->date();
    }
    // Trimmed, so that a field holding nothing but spaces is the same as an empty one.
    f.operatorName = txtOperator->text().trimmed();
    f.sample = txtSample->text().trimmed();
    f.station = txtStation->text().trimmed();
    f.mode = cboMode->currentData().toInt();
    f.text = txtText->text().trimmed();
    return f;
}

SignedFilter HistoryWindow::signedFilter() const
{
    return SignedFilter(cboSigned->currentData().toInt());
}

// The filters, the refresh key and a new signature all lead here. The list is emptied at once and
// the call returns; searched() follows when the answer comes. A search asked for meanwhile
// replaces this one.
void HistoryWindow::search()
{
    lblStatus->setText(tr("Searching…"));
    model->search(filter(), signedFilter());
}

void HistoryWindow::searched(const HistoryPage &page)
{
    if (m_source.server) {
        // Kept, because showSource() also runs later, when the sender's state changes. An empty
        // text clears the problem of an earlier search.
        m_serverProblem = page.serverProblem;
        showSource();
    }
    // The file could not be opened. Returning here matters: such a page has no rows and no read
    // error, so showFound() would say that no record matches.
    if (!page.openError.isEmpty()) {
        lblStatus->setText(page.noArchive ? tr("No records yet: the archive %1 is not there.")
                                                .arg(QDir::toNativeSeparators(m_source.archivePath))
                                          : page.openError);
        return;
    }
    showFound();
}

void HistoryWindow::showFound()
{
    // The error is checked before the count, because a failed read can leave the list empty and
    // would pass for a search without matches. Making the first row current below also fills the
    // details through showCurrent().
    if (!model->error().isEmpty())
        lblStatus->setText(tr("The archive cannot be read: %1").arg(model->error()));
    else if (model->rowCount() == 0)
        lblStatus->setText(tr("No record matches."));
    else
        showCount();
    // The newest record shown, and none selected: an export then takes all that match.
    if (model->rowCount() > 0)
        grid->selectionModel()->setCurrentIndex(model->index(0, 0), QItemSelectionModel::NoUpdate);
}

void HistoryWindow::showSource()
{
    if (!m_source.server)
        return;
    QString text =
        m_serverProblem.isEmpty()
            ? tr("Every station's records, on the lab's server %1.").arg(m_source.server->text())
            : tr("The lab's server was not reached: %1. Shown: this PC's archive only.").arg(m_serverProblem);
    if (m_source.sender) {
        // One copy of the state, so that the count and the problem shown belong together.
        const archive::SenderState state = m_source.sender->state();
        // Waiting records are mentioned only while something holds them up.
        if (!state.problem.isEmpty())
            text += QLatin1Char('\n') + tr("This PC's records waiting for the server: %1 (%2).")
                                            .arg(state.waiting)
                                            .arg(state.problem);
    }
    lblSource->setText(text);
}

void HistoryWindow::showCount()
{
    const int rows = model->rowCount();
    // Reads "1 record listed", or "200 records listed, more below" after a full first page with
    // more to come.
    lblStatus->setText(tr("%1 %2 listed%3")
                           .arg(rows)
                           .arg(rows == 1 ? tr("record") : tr("records"),
                                model->canFetchMore({}) ? tr(", more below") : QString()));
}

void HistoryWindow::clearFilters()
{
    {
        // The box's signal would start a search while the other filters are still set. Blocking it
        // also stops the date fields from following, so they are disabled by hand.
        const QSignalBlocker quiet(chkDates);
        chkDates->setChecked(false);
        dateFrom->setEnabled(false);
        dateTo->setEnabled(false);
    }
    for (QLineEdit *e : {txtOperator, txtSample, txtText, txtStation})
        e->clear();
    cboMode->setCurrentIndex(0);
    cboSigned->setCurrentIndex(0);
    search();
}

void HistoryWindow::showCurrent()
{
    // The current row decides, not the selection: several rows can be selected for an export, but
    // one is shown, reopened or signed. It is read from the grid because modelReset, which also
    // leads here, carries no index.
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid()) {
        txtDetails->clear();
        cmdReopen->setEnabled(false);
        cmdSign->setEnabled(false);
        return;
    }
    const archive::Record &r = model->record(current.row());
    txtDetails->setPlainText(detailsOf(r));
    cmdReopen->setEnabled(!r.resultSet.isEmpty());
    cmdSign->setEnabled(!r.resultSet.isEmpty() && m_source.signing);
}

void HistoryWindow::signSet()
{
    const QModelIndex current = grid->currentIndex();
    // The same conditions that disable the button are checked again, as this method relies on
    // them.
    if (!current.isValid() || !m_source.signing)
        return;
    const archive::Record &r = model->record(current.row());
    if (r.resultSet.isEmpty())
        return;
    // Tells the signer which results the signature is for. It covers the whole result set, so
    // every listed record of that set will show it.
    const QString summary = tr("Results of %1, sample \"%2\", operator \"%3\", %4 (result set %5)")
                                .arg(r.mode != 0 ? modeCaption(modeFromNumber(r.mode)) : tr("no mode"),
                                     r.sample, r.operatorName, localTimeText(r.timeUtc), r.resultSet);
    // show() does not wait for the dialog to close, so it lives on the heap and deletes itself
    // when closed.
    auto *dialog = new sign::SignDialog(*m_source.signing, r.resultSet, summary,
                                        archive::Station::ofThisProgram().osUser, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The signature is a record too: the list shows it once it is in.
    connect(dialog, &sign::SignDialog::signedSet, this, &HistoryWindow::search);
    dialog->show();
}

void HistoryWindow::exportSelection()
{
    // With 200 rows listed of 1000 that match, selecting all 200 or none exports the 1000, while 3
    // selected rows export just those 3.
    QModelIndexList selected = grid->selectionModel()->selectedRows();
    // Nothing or the whole list selected: every record that matches, listed yet or not.
    const bool everything = selected.isEmpty() || selected.size() == model->rowCount();
    if (model->rowCount() == 0) {
        m_dialogs.message(tr("No record matches the filters: there is nothing to export."), Icon::Information,
                          Buttons::Ok, title());
        return;
    }
    const QString path =
        m_dialogs.saveFile({tr("Export CSV"), QDir::homePath(), QStringLiteral("history.csv"),
                            QStringLiteral("csv"), tr("CSV files (*.csv)")});
    // The operator cancelled.
    if (path.isEmpty())
        return;
    // Left unset, it tells the reader to fetch every match itself, a page at a time.
    std::optional<QList<archive::Record>> records;
    if (!everything) {
        // selectedRows() need not follow the list, so the rows are sorted to write the file in the
        // order shown, newest first.
        std::sort(selected.begin(), selected.end());
        records.emplace();
        for (const QModelIndex &i : selected)
            records->append(model->record(i.row()));
    }
    lblStatus->setText(tr("Exporting…"));
    // The records were copied above, so the list may change while the file is written. Without
    // them the reader uses the last search's filter, not what has been typed since. The number
    // marks the newest export, the one whose outcome is reported.
    m_export = model->reader().exportCsv(path, std::move(records));
}

void HistoryWindow::exported(const HistoryExport &result)
{
    // The answer to an earlier export, whose number a later one has replaced.
    if (result.request != m_export)
        return;
    // Request numbers start at 1, so 0 means that none is awaited.
    m_export = 0;
    if (!result.error.isEmpty()) {
        // Takes "Exporting…" off the status line before the message appears.
        showCount();
        m_dialogs.message(tr("The records could not be exported to %1:\n%2")
                              .arg(QDir::toNativeSeparators(result.path), result.error),
                          Icon::Warning, Buttons::Ok, title());
        return;
    }
    lblStatus->setText(
        tr("%1 %2 exported to %3")
            .arg(result.count)
            .arg(result.count == 1 ? tr("record") : tr("records"), QDir::toNativeSeparators(result.path)));
}

void HistoryWindow::reopen()
{
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid())
        return;
    const QString set = model->record(current.row()).resultSet;
    if (set.isEmpty())
        return;
    lblStatus->setText(tr("Reading the result set…"));
    // The reader takes its jobs in turn and reads the set from the archive the last search used.
    // rebuilt() gets the answer.
    m_rebuild = model->reader().rebuild(set);
}

void HistoryWindow::rebuilt(const HistoryRebuild &rebuild)
{
    if (rebuild.request != m_rebuild)
        return;
    m_rebuild = 0;
    // While a search is awaited the list is empty, and a count now would replace "Searching…" with
    // 0 records.
    if (!model->reading())
        showCount();
    if (!rebuild.file) {
        m_dialogs.message(tr("These results cannot be reopened: %1.").arg(rebuild.error), Icon::Warning,
                          Buttons::Ok, title());
        return;
    }
    // This window only hands over the file and the set's name; putting the results back into their
    // window is up to whoever is connected.
    emit reopenRequested({rebuild.resultSet, *rebuild.file});
}

} // namespace varnoket
