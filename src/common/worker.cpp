// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/worker.h"

#include <QCoreApplication>

#include <algorithm>

namespace varnoket {

Leftovers *Leftovers::instance()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    auto *left = app->findChild<Leftovers *>(QString(), Qt::FindDirectChildrenOnly);
    return left ? left : new Leftovers(app);
}

void Leftovers::sweep()
{
    const auto now = std::chrono::steady_clock::now();
    m_left.erase(
        std::remove_if(m_left.begin(), m_left.end(), [now](const auto &w) { return w->endedBy(now); }),
        m_left.end());
}

Leftovers::~Leftovers()
{
    // Destroyed with the application: none is still inside a driver while the program takes itself apart.
    const auto start = std::chrono::steady_clock::now();
    for (auto &w : m_left) {
        if (!w->endedBy(start + w->bound)) {
            if (w->outlasted)
                w->outlasted();
            w->abandon();
        }
    }
}

} // namespace varnoket
