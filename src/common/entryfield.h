#pragma once
// One-line entry field with the program's typing rules: a key filter kind,
// optional select-all when focused, and an Enter action.
#include <QLineEdit>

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

signals:
    // Enter was pressed; the action runs before the filter drops the key.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    Kind m_kind;
    bool m_selectAll;
};

} // namespace varnoket
