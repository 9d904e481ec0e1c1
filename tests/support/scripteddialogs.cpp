#include "scripteddialogs.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTest>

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
    return m_answers.dequeue();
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

QStringList ScriptedDialogs::texts() const
{
    QStringList t;
    for (const Message &m : messages)
        t.append(m.text);
    return t;
}

} // namespace varnoket
