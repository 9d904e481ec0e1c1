// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the History window alone on an archive file, to look at it as a user
// would before it is part of the program:
//   xvfb-run -a build/tools/history-preview ARCHIVE [PNG]
// With PNG the window is saved there and the tool ends; without, it stays open.
#include "common/qtdialogs.h"
#include "history/historywindow.h"

#include <cstdio>
#include <QApplication>
#include <QFont>
#include <QTimer>

using namespace varnoket;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnoket"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    if (argc < 2) {
        std::fprintf(stderr, "usage: history-preview ARCHIVE [PNG]\n");
        return 2;
    }
    QtDialogs dialogs;
    HistoryWindow window(QString::fromLocal8Bit(argv[1]), dialogs);
    QObject::connect(&window, &HistoryWindow::reopenRequested, &window, [](const ReopenRequest &r) {
        std::printf("reopen %s: %lld rows\n", qPrintable(r.resultSet),
                    static_cast<long long>(std::visit([](const auto &f) { return f.rows.size(); }, r.file)));
    });
    window.show();
    if (argc > 2) {
        QTimer::singleShot(300, &window, [&] {
            window.grab().save(QString::fromLocal8Bit(argv[2]));
            QApplication::quit();
        });
    }
    return app.exec();
}
