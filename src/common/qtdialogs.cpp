// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/qtdialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <algorithm>
#include <memory>

namespace varnoket {

namespace {
QMessageBox::StandardButtons standardButtons(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon i)
{
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Qt's box makes No the answer of Esc where there is no Cancel button; here
// Esc and the frame's close button answer as escapeAnswer() says, in every box.
class MessageBox : public QMessageBox {
public:
    MessageBox(const Message &m, const QString &text)
        : QMessageBox(messageIcon(m.icon), m.title.isEmpty() ? applicationTitle() : m.title, text,
                      varnoket::standardButtons(m.buttons), QApplication::activeWindow()),
          m_escape(escapeAnswer(m.buttons) == Answer::Ok ? QMessageBox::Ok : QMessageBox::Cancel)
    {}

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->matches(QKeySequence::Cancel))
            done(m_escape);
        else
            QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent *e) override
    {
        // Also after an answer: the box closes as it hides.
        if (isVisible())
            done(m_escape);
        e->accept();
    }

private:
    QMessageBox::StandardButton m_escape;
};

// A box for `m` over the active window.
QMessageBox *messageBox(const Message &m)
{
    // Texts keep their CR LF line breaks; a label wants plain LF.
    QString text = m.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return new MessageBox(m, text);
}

// One dialog serves all stages of a task. stage() must come before advance(), since it starts the
// timer that advance() reads.
class ProgressWindow : public Progress {
public:
    explicit ProgressWindow(const QString &title) : m_dialog(QApplication::activeWindow())
    {
        m_dialog.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
        // Modal to its window, so that setValue() lets the windows repaint and
        // the Cancel button work while nothing else can start meanwhile.
        m_dialog.setWindowModality(Qt::WindowModal);
        // Qt shows the window only for a task expected to outlast 400 ms, so short ones do not
        // flash it.
        m_dialog.setMinimumDuration(400);
        // One window for every stage, until the task is over.
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
    }
    void stage(const QString &text, int steps) override
    {
        m_dialog.setLabelText(text);
        // With 0 steps the range is empty and Qt shows a busy bar without a percentage.
        m_dialog.setRange(0, steps);
        m_dialog.setValue(0);
        m_sinceUpdate.start();
    }
    bool advance(int done) override
    {
        // Often enough to repaint and to hear Cancel, not at every step.
        if (m_sinceUpdate.elapsed() >= 25 || done >= m_dialog.maximum()) {
            // With calls 10 ms apart, every third one gets here, at 30 ms. The last step gets here
            // even when it comes sooner, so the bar ends full.
            m_dialog.setValue(done);
            m_sinceUpdate.start();
        }
        // A click on Cancel is noticed while setValue() handles events, so one made during skipped
        // steps takes effect after the next update.
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
    QElapsedTimer m_sinceUpdate;
};

} // namespace

Answer QtDialogs::message(const Message &m)
{
    const std::unique_ptr<QMessageBox> owned(messageBox(m));
    QMessageBox &box = *owned;
    if (m.systemModal)
        box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return m.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

void QtDialogs::notify(const Message &m)
{
    // The box is on the heap because it must outlive this call; closing it deletes it.
    QMessageBox *box = messageBox(m);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

std::unique_ptr<Progress> QtDialogs::progress(const QString &title)
{
    return std::make_unique<ProgressWindow>(title);
}

static QString runFileDialog(const FileRequest &r, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), r.title, r.initialDir, r.filter);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving also takes a new name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Added to a name typed without one: "run1" with suffix "txt" gives "run1.txt".
    dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::openFile(const FileRequest &r)
{
    return runFileDialog(r, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFile(const FileRequest &r)
{
    return runFileDialog(r, QFileDialog::AcceptSave);
}

int QtDialogs::choosePrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // The copies are printed one document each, so the printer itself must
    // not multiply them.
    const int copies = std::max(1, printer.copyCount());
    // Must follow the read above. With 3 copies chosen, 3 is returned and the printer is left at
    // 1; left at 3, three documents would come out as nine.
    printer.setCopyCount(1);
    return copies;
}

} // namespace varnoket
