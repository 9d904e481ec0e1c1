// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpkey.h"

#include "common/mainpanel.h"
#include "help/guide.h"
#include "help/helpwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace varnoket {

namespace {

// Makes F1 open the guide at the place that fits the widget in use. The application-wide event
// filter catches the key, helpTopicFor() climbs from the widget through its parents until a
// message box, the main panel or an entry of the table below matches, and show() opens a help
// window at that topic. One parentless window is kept and reused, while a modal dialog gets a
// window of its own.
struct Place {
    const char *className;
    const char *page;
    const char *anchor;
};

// The innermost match wins, so the plot strips come before their mode's window.
// A name that is no class is a widget's object name.
const Place places[] = {
    {"varnoket::HistoryWindow", "history.md", ""},
    {"archiveBar", "history.md", ""},
    {"varnoket::frmKSetup", "standard-curve.md", "type-a-slope-and-intercept"},
    {"varnoket::Form9", "standard-curve.md", "draw-the-curve"},
    {"varnoket::Form11", "standard-curve.md", "draw-the-curve"},
    {"varnoket::frmConcfm2", "standard-curve.md", ""},
    {"varnoket::Form14", "time-scan.md", "start-and-run"},
    {"varnoket::Form21", "time-scan.md", "start-and-run"},
    {"varnoket::frmTimefm5", "time-scan.md", ""},
    {"varnoket::frmAbsfm1", "photometric-tests.md", ""},
    {"varnoket::frmAppSetup", "start-and-connect.md", "choose-a-mode"},
    {"varnoket::frmStart", "start-and-connect.md", ""},
    {"varnoket::SimulatorPanel", "start-and-connect.md", "the-simulated-instrument"},
    {"QFileDialog", "files.md", ""},
    {"QPrintDialog", "printing.md", ""},
};

// The first matching entry wins, and inherits() also accepts subclasses, so an entry for a derived
// class has to stand before one for its base.
const Place *placeOf(const QWidget *w)
{
    for (const Place &p : places) {
        if (w->inherits(p.className) || w->objectName() == QLatin1String(p.className))
            return &p;
    }
    return nullptr;
}

// The main window's top panel: the buttons have pages of their own.
HelpTopic panelTopic(const MainPanel &p, const QWidget *focus)
{
    // `focus` is the widget the climb started from, not the panel, so each button can be told
    // apart by its pointer. Any other widget of the panel falls through to the main window's
    // section.
    if (focus == p.Command3 || focus == p.Command4)
        return {QStringLiteral("calibrations.md"), {}, {}};
    if (focus == p.cmdOpen)
        return {QStringLiteral("files.md"), QStringLiteral("open-results"), {}};
    if (focus == p.cmdSave)
        return {QStringLiteral("files.md"), QStringLiteral("save-results"), {}};
    if (focus == p.cmdPrint)
        return {QStringLiteral("printing.md"), QStringLiteral("print-the-test-report"), {}};
    if (focus == p.cmdChoose)
        return {QStringLiteral("start-and-connect.md"), QStringLiteral("choose-a-mode"), {}};
    return {QStringLiteral("start-and-connect.md"), QStringLiteral("the-main-window"), {}};
}

} // namespace

HelpTopic helpTopicFor(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // Tested before the table. The topic carries the message instead of an anchor, which makes
        // show() look for the heading that quotes it.
        if (const auto *box = qobject_cast<const QMessageBox *>(w))
            return {QStringLiteral("troubleshooting.md"), {}, box->text()};
        if (const auto *panel = qobject_cast<const MainPanel *>(w))
            return panelTopic(*panel, widget);
        if (const Place *p = placeOf(w))
            return {QLatin1String(p->page), QLatin1String(p->anchor), {}};
        // The climb ends at the window's edge: a dialog without an entry gets the contents page,
        // not the topic of the window that opened it.
        if (w->isWindow()) {
            // A window with nothing of its own in focus (the main window): the mode window it shows.
            const auto children = w->findChildren<QWidget *>();
            for (const QWidget *c : children) {
                const Place *p = c->isVisible() ? placeOf(c) : nullptr;
                // Hidden mode windows and separate dialogs owned by this window are passed over,
                // so just a place visible inside it counts.
                if (p && !c->isWindow())
                    return {QLatin1String(p->page), QLatin1String(p->anchor), {}};
            }
            break;
        }
    }
    return {guideContentsPage(), {}, {}};
}

HelpKey::HelpKey(QString guideDir, QObject *parent) : QObject(parent), m_dir(std::move(guideDir))
{
    qApp->installEventFilter(this);
}

HelpKey::~HelpKey()
{
    // This window has no parent to delete it. The QPointer is null if it is already gone, and
    // deleting null does nothing. Windows made for a modal dialog belong to that dialog.
    delete m_window;
}

HelpWindow *HelpKey::show(const HelpTopic &topic)
{
    HelpWindow *w = nullptr;
    // A modal widget blocks input to other windows but not to its own children, so the help window
    // must be its child to be usable. The shared window would open but not respond.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        w = new HelpWindow(m_dir, modal);
    } else {
        if (!m_window)
            m_window = new HelpWindow(m_dir);
        w = m_window;
    }
    // Shown first: a page scrolls to its heading in a window of its final size.
    w->show();
    w->raise();
    w->activateWindow();
    if (!topic.text.isEmpty())
        w->showPageAt(topic.page, topic.text);
    else
        w->showPage(topic.page, topic.anchor);
    m_last = w;
    return w;
}

bool HelpKey::eventFilter(QObject *watched, QEvent *event)
{
    // Key events also pass through objects that are not widgets, and the casts below need a
    // widget.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return false;
    // F1 inside a help window leads to the contents page of that same window, instead of looking
    // up a topic for the help window itself.
    for (QWidget *w = static_cast<QWidget *>(watched); w; w = w->parentWidget()) {
        if (auto *help = qobject_cast<HelpWindow *>(w)) {
            help->showPage(guideContentsPage());
            return true;
        }
    }
    show(helpTopicFor(static_cast<QWidget *>(watched)));
    // Consuming the key keeps Qt from offering it to the parent widgets, where this filter would
    // see the same press again.
    return true;
}

} // namespace varnoket
