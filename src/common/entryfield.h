// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-line entry field with the program's typing rules: a key filter kind,
// optional select-all when focused, an Enter action, a check that can refuse
// to let the focus go, and a notice once the focus has gone.
#include <functional>
#include <QClipboard>
#include <QLineEdit>

namespace varnoket {

// Enter and keypad Enter press the focused push button in every window of the
// program, as Space does (Qt leaves them to a dialog's default button). Done
// once for the whole program; every entry field asks for it.
void pressButtonsOnEnter();

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Digits, Decimal, SignedDecimal, Free };

    explicit EntryField(QWidget *parent = nullptr, Kind kind = Kind::Free, bool selectAllOnFocus = true);

    void setKind(Kind kind) { m_kind = kind; }
    [[nodiscard]] Kind kind() const { return m_kind; }
    void setSelectAllOnFocus(bool on) { m_selectAll = on; }

    // Whether the filter of `kind` lets a typed character into a field holding `text`.
    [[nodiscard]] static bool accepts(Kind kind, QChar c, const QString &text);
    // The same for text put in at once (pasted, dropped): whether the filter
    // takes each of its characters in turn, typed into `text` (the field's text
    // outside its selection). Blanks and line ends around it do not count.
    [[nodiscard]] static bool accepts(Kind kind, const QString &inserted, const QString &text);

    // Asked before the focus moves to another control of the program (a click
    // on it, Tab); false keeps the focus here and the move does not happen.
    void setLeaveCheck(std::function<bool()> check);
    // Runs the leave check as a move away would; true when the move may happen.
    bool leaveAllowed();

signals:
    // Enter was pressed; the action runs before the filter drops the key.
    void enterPressed();
    // The focus went to another control of the program (not to another
    // application or a message box).
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    [[nodiscard]] QString textOutsideSelection() const;
    // Whether `inserted` may go in where `around` stays; says why not if it may not.
    bool takes(const QString &inserted, const QString &around);
    // Refuses a paste from the clipboard's `mode` that the filter would not
    // take whole into `around`, or puts it in without the blanks around it;
    // false when Qt's own paste may go ahead unchanged.
    bool pasteHandled(QClipboard::Mode mode, const QString &around);

    Kind m_kind;
    bool m_selectAll;
    std::function<bool()> m_leaveCheck;
    bool m_checking = false;
};

} // namespace varnoket
