#include "entryfield.h"

#include <QKeyEvent>
#include <QTimer>

namespace varnoket {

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

void EntryField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    if (m_kind != Kind::Free && key != Qt::Key_Backspace) {
        const QString typed = event->text();
        // Keys that type nothing (arrows, Home, Delete) are not the filter's business.
        if (!typed.isEmpty()) {
            for (QChar c : typed) {
                if (!accepts(m_kind, c, text())) {
                    event->accept();
                    return;
                }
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

} // namespace varnoket
