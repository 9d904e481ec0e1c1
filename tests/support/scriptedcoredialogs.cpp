// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedcoredialogs.h"

#include <QFileInfo>
#include <QTest>
#include <utility>

namespace varnoket {

// Plays the operator's part in a test: calls are recorded in public lists and counters, and
// answers come from queues the test filled beforehand, oldest first. An empty queue means cancel
// for file and printer dialogs, but a message box without an answer fails the test. Progress
// windows write their stages back into this object, so it must outlive them.
Answer ScriptedCoreDialogs::message(const Message &m)
{
    messages.append(m);
    if (m_answers.isEmpty()) {
        unexpected.append(m.text);
        // qFail() records the failure and returns, so the caller still needs an answer to go on
        // with.
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: \"%1\" (%2)").arg(m.text, m.title)),
                     __FILE__, __LINE__);
        return m.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    // An empty optional is a queued Esc; its answer depends on the buttons of this box.
    return m_answers.dequeue().value_or(escapeAnswer(m.buttons));
}

QString ScriptedCoreDialogs::openFile(const FileRequest &r)
{
    fileRequests.append(r);
    const QString path = m_files.isEmpty() ? QString() : m_files.dequeue();
    // Runs after the path is taken from the queue, so the hook cannot change this answer.
    if (afterFileDialog)
        afterFileDialog();
    return path;
}

QString ScriptedCoreDialogs::saveFile(const FileRequest &r)
{
    const QString path = openFile(r);
    // Qt's save dialog confirms replacing a file that exists.
    if (!path.isEmpty() && QFileInfo::exists(path))
        ++overwriteQuestions;
    return path;
}

int ScriptedCoreDialogs::choosePrinter(QPrinter &printer)
{
    ++printerDialogs;
    if (m_printers.isEmpty())
        return 0;
    // The printer is set up before the copies are returned, even when they are 0.
    const auto [path, copies] = m_printers.dequeue();
    printInto(printer, path);
    return copies;
}

void ScriptedCoreDialogs::printInto(QPrinter &, const QString &path)
{
    QTest::qFail(qPrintable(QStringLiteral("a printer dialog, printing into \"%1\", in a test without the "
                                           "printing part of the dialogs (ScriptedDialogs)")
                                .arg(path)),
                 __FILE__, __LINE__);
}

namespace {

class ScriptedProgress : public Progress {
public:
    ScriptedProgress(ScriptedCoreDialogs &dialogs, qsizetype index, ScriptedCoreDialogs::CancelAt cancelAt)
        : m_dialogs(dialogs), m_index(index), m_cancelAt(cancelAt)
    {}
    void stage(const QString &text, int steps) override { stages().append({text, steps, {}}); }
    bool advance(int done) override
    {
        stages().last().done.append(done);
        // Once cancelled it stays cancelled. With {1, 3}, advance(3) in the second stage returns
        // false, and so does every later call.
        m_cancelled = m_cancelled || (stages().size() - 1 == m_cancelAt.stage && done >= m_cancelAt.done);
        return !m_cancelled;
    }

private:
    // Looked up by index each time, because a later append to the list may move its elements.
    QList<ScriptedCoreDialogs::ProgressStage> &stages() { return m_dialogs.progresses[m_index].stages; }

    ScriptedCoreDialogs &m_dialogs;
    qsizetype m_index;
    ScriptedCoreDialogs::CancelAt m_cancelAt;
    bool m_cancelled = false;
};

} // namespace

std::unique_ptr<Progress> ScriptedCoreDialogs::progress(const QString &title)
{
    progresses.append({title, {}});
    // The exchange puts stage -1 back, so a planned cancel applies to one progress window.
    return std::make_unique<ScriptedProgress>(*this, progresses.size() - 1,
                                              std::exchange(cancelProgressAt, {}));
}

QStringList ScriptedCoreDialogs::texts() const
{
    QStringList t;
    for (const Message &m : messages)
        t.append(m.text);
    return t;
}

} // namespace varnoket
