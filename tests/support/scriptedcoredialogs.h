// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs for tests: records every message, answers from a queue, and fails
// the running test on a box nobody expected instead of hanging on it. This
// part needs QtCore only, for the tests of the logic; the windows' tests use
// ScriptedDialogs (scripteddialogs.h), which also prints.
#include "common/dialogs.h"

#include <functional>
#include <optional>
#include <QList>
#include <QPair>
#include <QQueue>
#include <QStringList>

namespace varnoket {

class ScriptedCoreDialogs : public Dialogs {
public:
    using Dialogs::message;

    // The answer to give to the next message box.
    void expect(Answer a) { m_answers.enqueue(a); }
    // The operator presses Esc in the next message box: it answers as Esc
    // does in Qt's box (escapeAnswer()).
    void expectEscape() { m_answers.enqueue(std::nullopt); }
    void expectFile(const QString &path) { m_files.enqueue(path); }
    // The printer dialog's next answer: print `copies` into the PDF file
    // `path`; copies 0 cancels. With nothing queued the dialog is cancelled.
    void expectPrinter(const QString &path, int copies = 1) { m_printers.enqueue({path, copies}); }

    Answer message(const Message &m) override;
    void notify(const Message &m) override { notices.append(m); }
    std::unique_ptr<Progress> progress(const QString &title) override;
    QString openFile(const FileRequest &r) override;
    QString saveFile(const FileRequest &r) override;
    int choosePrinter(QPrinter &printer) override;

    // Runs when a file dialog has closed, before the program uses its answer.
    std::function<void()> afterFileDialog;

    QList<Message> messages;
    // Messages shown without waiting for an answer.
    QList<Message> notices;
    // Each long task's progress window: its stages, each with its text, its
    // steps and the steps it was told were done, in order.
    struct ProgressStage {
        QString text;
        int steps = 0;
        QList<int> done;
    };
    struct ProgressShown {
        QString title;
        QList<ProgressStage> stages;
    };
    QList<ProgressShown> progresses;
    // The operator presses Cancel in the next progress window once `done`
    // steps of its stage `stage` (from 0) are done; stage -1: never.
    struct CancelAt {
        int stage = -1;
        int done = 0;
    };
    CancelAt cancelProgressAt;
    QList<FileRequest> fileRequests;
    // Times a save dialog asked before replacing an existing file (the
    // queued name is the operator's yes).
    int overwriteQuestions = 0;
    int printerDialogs = 0;
    // Messages that came with no answer queued.
    QStringList unexpected;
    [[nodiscard]] bool allAnswersUsed() const
    {
        return m_answers.isEmpty() && m_files.isEmpty() && m_printers.isEmpty();
    }
    [[nodiscard]] QStringList texts() const;

protected:
    // Sets `printer` up to print into the PDF file `path`: the printing part
    // does it (ScriptedDialogs); here, where nothing prints, it fails the test.
    virtual void printInto(QPrinter &printer, const QString &path);

private:
    QQueue<std::optional<Answer>> m_answers; // none: Esc
    QQueue<QString> m_files;
    QQueue<QPair<QString, int>> m_printers;
};

} // namespace varnoket
