#pragma once
#include "dialogs.h"

class QWidget;

namespace varnoket {

// The production dialogs: QMessageBox and QFileDialog.
class QtDialogs : public Dialogs {
public:
    using Dialogs::message;
    Answer message(const Message &m) override;
    QString openFile(const FileRequest &r) override;
    QString saveFile(const FileRequest &r) override;
    bool choosePrinter(PrintRequest &r) override;
};

} // namespace varnoket
