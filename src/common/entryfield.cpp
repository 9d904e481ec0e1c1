#include "entryfield.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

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

} // namespace

EntryField::EntryField(QWidget *parent, Kind kind, bool selectAllOnFocus)
    : QLineEdit(parent), m_kind(kind), m_selectAll(selectAllOnFocus)
{}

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
