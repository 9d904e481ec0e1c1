#include "scripteddialogs.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTest>
#include <utility>

namespace varnoket {

Answer ScriptedDialogs::message(const Message &m)
{
    messages.append(m);
    if (m_answers.isEmpty()) {
        unexpected.append(m.text);
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: \"%1\" (%2)").arg(m.text, m.title)),
                     __FILE__, __LINE__);
        return m.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    return m_answers.dequeue().value_or(escapeAnswer(m.buttons));
}

QString ScriptedDialogs::openFile(const FileRequest &r)
{
    fileRequests.append(r);
    const QString path = m_files.isEmpty() ? QString() : m_files.dequeue();
    if (afterFileDialog)
        afterFileDialog();
    return path;
}

QString ScriptedDialogs::saveFile(const FileRequest &r)
{
    const QString path = openFile(r);
    // Qt's save dialog confirms replacing a file that exists.
    if (!path.isEmpty() && QFileInfo::exists(path))
        ++overwriteQuestions;
    return path;
}

int ScriptedDialogs::choosePrinter(QPrinter &printer)
{
    ++printerDialogs;
    if (m_printers.isEmpty())
        return 0;
    const auto [path, copies] = m_printers.dequeue();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return copies;
}

namespace {

class ScriptedProgress : public Progress {
public:
    ScriptedProgress(ScriptedDialogs &dialogs, qsizetype index, ScriptedDialogs::CancelAt cancelAt)
        : m_dialogs(dialogs), m_index(index), m_cancelAt(cancelAt)
    {}
    void stage(const QString &text, int steps) override { stages().append({text, steps, {}}); }
    bool advance(int done) override
    {
        stages().last().done.append(done);
        m_cancelled = m_cancelled || (stages().size() - 1 == m_cancelAt.stage && done >= m_cancelAt.done);
        return !m_cancelled;
    }

private:
    QList<ScriptedDialogs::ProgressStage> &stages() { return m_dialogs.progresses[m_index].stages; }

    ScriptedDialogs &m_dialogs;
    qsizetype m_index;
    ScriptedDialogs::CancelAt m_cancelAt;
    bool m_cancelled = false;
};

} // namespace

std::unique_ptr<Progress> ScriptedDialogs::progress(const QString &title)
{
    progresses.append({title, {}});
    return std::make_unique<ScriptedProgress>(*this, progresses.size() - 1,
                                              std::exchange(cancelProgressAt, {}));
}

QStringList ScriptedDialogs::texts() const
{
    QStringList t;
    for (const Message &m : messages)
        t.append(m.text);
    return t;
}

} // namespace varnoket
