// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/entryfield.h"

#include "common/textformat.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace varnoket {

namespace {

// Runs the leave check of the focused field before a mouse press can move the
// focus (or press a button) elsewhere; a refused check swallows the press.
class LeaveGuard : public QObject {
public:
    static void install()
    {
        static LeaveGuard *guard = nullptr;
        if (!guard && qApp) {
            guard = new LeaveGuard(qApp);
            qApp->installEventFilter(guard);
        }
    }

protected:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Caught where the press reaches the window, before it moves the focus.
        if (!watched->isWindowType() ||
            (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
            return false;
        auto *field = qobject_cast<EntryField *>(QApplication::focusWidget());
        QWidget *target =
            QApplication::widgetAt(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        if (!field || !target || target == field || field->isAncestorOf(target) || !target->isEnabled())
            return false;
        if (target->window() != field->window())
            return false;
        // Only a press that would take the focus or act (a button) leaves the field.
        QWidget *taker = target->focusProxy() ? target->focusProxy() : target;
        if (!(taker->focusPolicy() & Qt::ClickFocus))
            return false;
        return !field->leaveAllowed();
    }
};

class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Only the button that has the focus; the key may pass its parents later.
        auto *button = qobject_cast<QPushButton *>(watched);
        if (!button || button != QApplication::focusWidget() || !button->isEnabled())
            return false;
        // A held key presses once, as Space does: "Test" must not repeat by itself.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

// What the filter lets in, said when pasted or dropped text is refused.
QString filterHint(EntryField::Kind kind)
{
    switch (kind) {
    case EntryField::Kind::Digits: return EntryField::tr("Only digits can be entered here.");
    case EntryField::Kind::Decimal:
        return EntryField::tr("Only digits and one decimal point can be entered here.");
    case EntryField::Kind::SignedDecimal:
        return EntryField::tr("Only digits, minus signs and one decimal point can be entered here.");
    case EntryField::Kind::Free: break;
    }
    return QString();
}

} // namespace

void pressButtonsOnEnter()
{
    static EnterPressesButton *filter = nullptr;
    if (!filter && qApp) {
        filter = new EnterPressesButton(qApp);
        qApp->installEventFilter(filter);
    }
}

EntryField::EntryField(QWidget *parent, Kind kind, bool selectAllOnFocus)
    : QLineEdit(parent), m_kind(kind), m_selectAll(selectAllOnFocus)
{
    pressButtonsOnEnter();
    // A NUL pasted or set in (a damaged file's text, say) is held as U+FFFD, as everywhere else.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.contains(QChar(0)))
            return;
        const int at = cursorPosition();
        setText(withoutNul(text));
        setCursorPosition(at);
    });
}

bool EntryField::accepts(Kind kind, QChar c, const QString &text)
{
    if (kind == Kind::Free || (c.isDigit() && c.unicode() < 128))
        return true;
    if (c == QLatin1Char('.'))
        return kind != Kind::Digits && !text.contains(QLatin1Char('.'));
    if (c == QLatin1Char('-'))
        return kind == Kind::SignedDecimal;
    return false;
}

bool EntryField::accepts(Kind kind, const QString &inserted, const QString &text)
{
    QString typed = text;
    for (QChar c : inserted) {
        if (!accepts(kind, c, typed))
            return false;
        typed += c;
    }
    return true;
}

QString EntryField::textOutsideSelection() const
{
    QString t = text();
    if (hasSelectedText())
        t.remove(selectionStart(), selectionLength());
    return t;
}

bool EntryField::takes(const QString &inserted, const QString &around)
{
    if (accepts(m_kind, inserted, around))
        return true;
    emit inputRejected();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), filterHint(m_kind), this);
    return false;
}

bool EntryField::pasteHandled(QClipboard::Mode mode, const QString &around)
{
    const QString raw = QGuiApplication::clipboard()->text(mode);
    // A copied cell or line brings its line end; blanks alone paste nothing.
    const QString clip = raw.trimmed();
    if (m_kind == Kind::Free || isReadOnly() || raw.isEmpty())
        return false;
    if (clip.isEmpty() || !takes(clip, around))
        return true;
    if (clip == raw)
        return false; // Qt's own paste, a step of its own for Undo
    insert(clip);
    return true;
}

void EntryField::setLeaveCheck(std::function<bool()> check)
{
    m_leaveCheck = std::move(check);
    LeaveGuard::install();
}

bool EntryField::leaveAllowed()
{
    // A message box shown by the check must not run it a second time.
    if (!m_leaveCheck || m_checking || !isEnabled())
        return true;
    m_checking = true;
    const bool ok = m_leaveCheck();
    m_checking = false;
    if (!ok)
        setFocus(Qt::OtherFocusReason);
    return ok;
}

void EntryField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    // An Alt letter belongs to a button, also while that button is disabled:
    // it types nothing. (AltGr comes without Alt on X11, as Ctrl+Alt on Windows.)
    if ((event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier &&
        !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (pasteHandled(QClipboard::Clipboard, textOutsideSelection()))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (m_kind != Kind::Free) {
        // Only typed characters are filtered. Editing keys carry control
        // characters or none (X11 gives Delete "\x7f", Backspace "\b", Ctrl+V
        // "\x16"; arrows and Home nothing) and always reach the field.
        for (QChar c : event->text()) {
            if (c.isPrint() && !accepts(m_kind, c, text())) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Pasting by the middle button (X11's selection) obeys the filter as Ctrl+V does.
void EntryField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // It goes in at the caret; the selection stays.
        deselect();
        if (pasteHandled(QClipboard::Selection, text())) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The standard menu, its Paste through the filter.
void EntryField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        // The one action that pastes is the one connected to paste().
        if (!disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) &&
            !disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            continue;
        connect(action, &QAction::triggered, this, [this] {
            if (!pasteHandled(QClipboard::Clipboard, textOutsideSelection()))
                paste();
        });
    }
    menu->popup(event->globalPos());
}

// Dropped text goes in only whole and only as the filter would type it.
void EntryField::dragMoveEvent(QDragMoveEvent *event)
{
    const QString around = event->source() == this ? textOutsideSelection() : text();
    if (m_kind != Kind::Free && !accepts(m_kind, event->mimeData()->text(), around)) {
        event->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void EntryField::dropEvent(QDropEvent *event)
{
    const QString around = event->source() == this ? textOutsideSelection() : text();
    if (m_kind != Kind::Free && !takes(event->mimeData()->text(), around)) {
        event->ignore();
        // Takes the drop caret away, as a drag that left does.
        QDragLeaveEvent leave;
        QLineEdit::dragLeaveEvent(&leave);
        return;
    }
    QLineEdit::dropEvent(event);
}

// Text an input method commits is typed text: the filter has the same say.
void EntryField::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_kind != Kind::Free && !accepts(m_kind, event->commitString(), textOutsideSelection())) {
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composing);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void EntryField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_selectAll) {
        // Deferred so that the mouse press that brought the focus cannot undo it.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
    }
}

void EntryField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason r = event->reason();
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
        return;
    // After the focus has settled on the next control, as the operator sees it.
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus())
            emit focusLost();
    });
}

bool EntryField::focusNextPrevChild(bool next)
{
    if (!leaveAllowed())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

} // namespace varnoket
