// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// F1 anywhere in the program opens the operator's guide at the page of the
// window in use: one filter on the application, so no window needs to know.
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace varnoket {

class HelpWindow;

struct HelpTopic {
    QString page;   // "calibrations.md"
    QString anchor; // a heading of it, or empty for its top
    QString text;   // a message shown: the heading that quotes it
};

// The guide's place for a widget (the one with the focus, or a window).
[[nodiscard]] HelpTopic helpTopicFor(const QWidget *widget);

class HelpKey : public QObject {
    Q_OBJECT
public:
    // Watches every key of the application from now on.
    explicit HelpKey(QString guideDir, QObject *parent = nullptr);
    ~HelpKey() override;

    // Shows the guide at `topic`: in the one help window, or, while a modal
    // box or dialog waits, in a window of the box's own that it does not block.
    HelpWindow *show(const HelpTopic &topic);
    // The window the last F1 or show() used.
    [[nodiscard]] HelpWindow *lastShown() const { return m_last; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_dir;
    QPointer<HelpWindow> m_window;
    QPointer<HelpWindow> m_last;
};

} // namespace varnoket
