// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's server, read as an archive: History lists every PC's records from
// it, verification walks its chains, signing reads its result sets. It is
// written by the senders alone (sender.h), never through here.
#include "archive/reader.h"

#include <QHash>

#include <chrono>
#include <optional>

namespace varnoket::archive {

struct Server;

class ServerStore final : public Reader {
public:
    // Connects to the server to read it; waits at most `connectTimeout`.
    explicit ServerStore(const Server &server, std::chrono::seconds connectTimeout = std::chrono::seconds(5));

    [[nodiscard]] bool isServer() const override { return true; }
    // History's reads of the server (query.cpp).
    [[nodiscard]] QString page(const Filter &filter, const SignedCandidates &bySigning, const Row *after,
                               int limit, QList<Row> &rows) override;

private:
    bool readFailed(const QSqlError &error) override;
    // The share of the records holding a word that begins with `word`, as the
    // server's statistics tell it; 0 for a word they do not count among the common.
    double wordShare(const QString &word);

    // The server's most common words and their shares, read at the first free-text search.
    std::optional<QHash<QString, double>> m_commonWords;
};

} // namespace varnoket::archive
