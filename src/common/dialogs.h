// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box and common dialog goes through this service, so the
// program uses Qt's dialogs while tests answer from a script and can read
// back each exact text, icon and title.
#include <memory>
#include <QString>
#include <QStringList>

class QPrinter;

namespace varnoket {

enum class Icon { None, Information, Warning, Question, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// What Esc, or closing the box by its frame, answers: Cancel, the answer that
// changes nothing, wherever the box asks something. A Yes/No box has no
// Cancel button, yet Esc there chooses neither Yes nor No; a box with Ok
// alone answers Ok.
[[nodiscard]] constexpr Answer escapeAnswer(Buttons b)
{
    return b == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

struct Message {
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString title; // empty: the application title
    bool systemModal = false;
};

// Application title used by a message box that names none of its own.
inline const QString &applicationTitle()
{
    static const QString title = QStringLiteral("Varnoket");
    return title;
}

struct FileRequest {
    QString title;
    QString initialDir;
    QString fileName;
    QString defaultSuffix;
    QString filter; // Qt filter text, e.g. "Data files (*.tst)"
};

// How far a long task has come, shown with a Cancel button.
class Progress {
public:
    virtual ~Progress() = default;
    // The task goes on with a stage of `steps` steps, none of them done yet.
    virtual void stage(const QString &text, int steps) = 0;
    // `done` steps of the stage are done; the windows repaint meanwhile.
    // False once the operator has cancelled.
    [[nodiscard]] virtual bool advance(int done) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message(const Message &m) = 0;
    // A message that needs no answer, shown without waiting for it to be
    // closed: for code that must not be held up, such as a timer's tick.
    virtual void notify(const Message &m) = 0;
    // The progress of a long task, shown once it takes a while.
    [[nodiscard]] virtual std::unique_ptr<Progress> progress(const QString &title) = 0;
    // File dialogs: an empty result means the operator cancelled.
    virtual QString openFile(const FileRequest &r) = 0;
    virtual QString saveFile(const FileRequest &r) = 0;
    // Printer dialog: sets up `printer` as the operator chose (a printer or a
    // PDF file, paper, margins) and returns the number of copies wanted, each
    // to be printed as a document of its own; 0 when the operator cancelled.
    [[nodiscard]] virtual int choosePrinter(QPrinter &printer) = 0;

    Answer message(const QString &text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                   const QString &title = {})
    {
        return message(Message{text, icon, buttons, title, false});
    }
};

} // namespace varnoket
