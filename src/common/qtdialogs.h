// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/dialogs.h"

class QWidget;

namespace varnoket {

// The production dialogs: QMessageBox, QFileDialog and QPrintDialog.
class QtDialogs : public Dialogs {
public:
    using Dialogs::message;
    Answer message(const Message &m) override;
    void notify(const Message &m) override;
    std::unique_ptr<Progress> progress(const QString &title) override;
    QString openFile(const FileRequest &r) override;
    QString saveFile(const FileRequest &r) override;
    int choosePrinter(QPrinter &printer) override;
};

} // namespace varnoket
