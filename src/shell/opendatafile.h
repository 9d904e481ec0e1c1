// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a data file of any mode: the save question for results on screen,
// the open dialog, the whole file checked, then the window of the file's mode
// refilled and the report header set. Reopening a result set from History
// takes the same steps without the dialog.
#include "files/datafile.h"

namespace varnoket {

struct Session;
class Dialogs;
class mdiform1;

void OpenDataFile(mdiform1 &main, Session &session, Dialogs &dialogs);
// Before other results replace those on screen: the save question, and on
// Yes the save. False when the operator keeps them (Cancel, or no save came about).
[[nodiscard]] bool offerSaveBeforeOpening(mdiform1 &main, Session &session);
// What opening does once a file has been read: the window of the file's mode
// refilled from it, the report header set, the results counted as saved.
void showDataFile(mdiform1 &main, Session &session, const DataFile &file, const QString &path);

} // namespace varnoket
