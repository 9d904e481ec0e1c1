#pragma once
// One-line entry field with the program's typing rules: a key filter kind,
// optional select-all when focused, an Enter action, a check that can refuse
// to let the focus go, and a notice once the focus has gone.
#include <QLineEdit>
#include <functional>

namespace varnoket {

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
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Kind m_kind;
    bool m_selectAll;
    std::function<bool()> m_leaveCheck;
    bool m_checking = false;
};

} // namespace varnoket
