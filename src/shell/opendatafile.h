#pragma once
// Opening a data file of any mode: the save question for results on screen,
// the open dialog, the whole file checked, then the window of the file's mode
// refilled and the report header set.
namespace varnoket {

struct Session;
class Dialogs;
class mdiform1;

void OpenDataFile(mdiform1 &main, Session &session, Dialogs &dialogs);

} // namespace varnoket
