// SPDX-License-Identifier: GPL-3.0-or-later
// Every window an operator meets, in English and in each language the program
// has a translation for: no text wider than its widget, none running over a
// neighbour. And every caption through tr(): under a translator that marks
// each text it is asked for, a caption without the mark is shown as written.
#include "app/simulatorpanel.h"
#include "archive/writer.h"
#include "common/language.h"
#include "common/mainpanel.h"
#include "common/session.h"
#include "curve/frmconcfm2.h"
#include "curve/frmksetup.h"
#include "curve/plotview.h"
#include "help/helpwindow.h"
#include "history/historymodel.h"
#include "history/historywindow.h"
#include "kinetics/form14.h"
#include "kinetics/form21.h"
#include "kinetics/frmtimefm5.h"
#include "link/seriallink.h"
#include "photometric/frmabsfm1.h"
#include "scripteddialogs.h"
#include "shell/frmappsetup.h"
#include "shell/frmstart.h"
#include "shell/mdiform1.h"
#include "sign/signdialog.h"
#include "sign/signingservice.h"
#include "simulator.h"

#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOption>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>

using namespace varnoket;

namespace {

// Marks every text it is asked for, so that a shown text without the mark
// never went through tr().
const QChar mark(0x2063); // INVISIBLE SEPARATOR

class MarkingTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return source && *source ? mark + QString::fromUtf8(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

// The texts a window may show untranslated, and why.
const std::pair<const char *, const char *> asWritten[] = {
    {"Varnoket", "the program's name"},
    {"A/%T/C", "the photometric mode's symbols: absorbance, transmittance, concentration"},
};

// A text of numbers, units and symbols alone: the same in every language.
bool numbersAndUnits(const QString &text)
{
    static const QStringList units{
        QStringLiteral("nm"),     QStringLiteral("mg/L"),  QStringLiteral("mmol/L"), QStringLiteral("A/min"),
        QStringLiteral("ΔA/min"), QStringLiteral("C/min"), QStringLiteral("r²"),     QStringLiteral("A"),
        QStringLiteral("T"),      QStringLiteral("K"),     QStringLiteral("B"),      QStringLiteral("C"),
        QStringLiteral("s"),      QStringLiteral("min")};
    static const QRegularExpression blank(QStringLiteral("\\s+"));
    static const QRegularExpression signs(QStringLiteral("^[^\\w²Δ]+|[^\\w²Δ]+$"));
    const QStringList words = text.split(blank, Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(), [](QString word) {
        word.remove(signs);
        return std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }) ||
               units.contains(word);
    });
}

// "language" is a translation's code, "en" for the source texts, or
// "marked" for the marking translator.
void useLanguage(const QString &language)
{
    qDeleteAll(qApp->findChildren<QTranslator *>());
    if (language == QLatin1String("marked"))
        QCoreApplication::installTranslator(new MarkingTranslator(qApp));
    else
        installTranslations(*qApp, QLocale(language));
}

// A text on one line of the report.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QString plain(QString text)
{
    // What a caption shows: its Alt letter's "&" is not drawn, "&&" is one "&" (the second goes).
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic);
}

// How a widget is found again: its object name, else its accessible name or
// class, below the nearest named ancestor.
QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    QString own = w->accessibleName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : QStringLiteral("\"%1\"").arg(w->accessibleName());
    if (const auto *label = qobject_cast<const QLabel *>(w); label && label->buddy())
        own = label->buddy()->objectName().isEmpty()
                  ? QStringLiteral("caption")
                  : QStringLiteral("caption of %1").arg(label->buddy()->objectName());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return p->objectName() + QLatin1Char('/') + own;
    return own;
}

// One text and the room it has, in the widget's own font.
struct Text {
    QString text;
    int needed = 0, available = 0;
    bool height = false; // the two are heights (a text wrapped in its width)
    QRect drawn;         // where its text is drawn, in the parent's coordinates
};

// The extra width of a push button around its caption, as its style gives it.
int buttonMargins(const QPushButton *b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    // Wider than any style's least button width, so that only the margins are added.
    const QSize wide(1000, b->fontMetrics().height());
    return b->style()->sizeFromContents(QStyle::CT_PushButton, &option, wide, b).width() - wide.width();
}

QRect inParent(const QWidget *w, const QRect &r)
{
    return r.translated(w->pos()).intersected(w->geometry());
}

// The caption texts of `w` with the room each has; none for a widget that shows no caption.
QList<Text> textsOf(const QWidget *w)
{
    QList<Text> texts;
    const QFontMetrics fm(w->font());
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return texts;
        const int m = label->margin();
        const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
        Text t{label->text(), 0, 0, false, {}};
        QSize size;
        if (label->wordWrap()) {
            t.height = true;
            size = {room.width(), label->heightForWidth(label->width())};
            t.needed = size.height() - (label->height() - room.height());
            t.available = room.height();
        } else if (label->textFormat() == Qt::RichText ||
                   (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(label->text());
            size = doc.size().toSize();
            t.needed = int(std::ceil(doc.idealWidth()));
            t.available = room.width();
        } else {
            size = fm.size(label->buddy() ? Qt::TextShowMnemonic : 0, label->text());
            t.needed = size.width();
            t.available = room.width();
            t.text = label->buddy() ? plain(label->text()) : label->text();
        }
        t.drawn = inParent(w, QStyle::alignedRect(w->layoutDirection(), label->alignment(), size, room));
        texts << t;
    } else if (const auto *wrap = qobject_cast<const WrapButton *>(w)) {
        const QRect room = wrap->rect().adjusted(3, 3, -3, -3);
        const QRect used = fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, wrap->text());
        const bool wide = used.width() > room.width();
        texts << Text{plain(wrap->text()), wide ? used.width() : used.height(),
                      wide ? room.width() : room.height(), !wide, inParent(w, used)};
    } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return texts;
        int needed = fm.size(Qt::TextShowMnemonic, button->text()).width() + buttonMargins(button);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        texts << Text{plain(button->text()), needed, button->width(), false, w->geometry()};
    } else if (const auto *tool = qobject_cast<const QToolButton *>(w)) {
        if (tool->text().isEmpty() ||
            (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
            return texts;
        texts << Text{plain(tool->text()), tool->sizeHint().width(), tool->width(), false, w->geometry()};
    } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        const auto *box = static_cast<const QAbstractButton *>(w);
        if (box->text().isEmpty())
            return texts;
        const int needed = box->sizeHint().width();
        texts << Text{plain(box->text()), needed, box->width(), false,
                      QRect(box->pos(), QSize(std::min(needed, box->width()), box->height()))};
    } else if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
        if (group->title().trimmed().isEmpty())
            return texts;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = group->alignment();
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // As much room after the title as before it.
        texts << Text{plain(group->title()).trimmed(), title.right() + 1 + title.left(), group->width(),
                      false, inParent(w, title)};
    } else if (const auto *header = qobject_cast<const QHeaderView *>(w)) {
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int s = 0; header->model() && s < header->count(); ++s) {
            const QString text = header->model()->headerData(s, header->orientation()).toString();
            if (header->isSectionHidden(s) || text.isEmpty() || header->orientation() != Qt::Horizontal)
                continue;
            texts << Text{text, fm.horizontalAdvance(text) + margin, header->sectionSize(s), false, {}};
        }
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        // A locked field shows what the program puts there: a heading, a readout, a date.
        if (!edit->isReadOnly() || edit->text().isEmpty())
            return texts;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QMargins margins = edit->textMargins();
        // Qt keeps 2 px on each side of a field's text.
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
                         margins.left() - margins.right() - 4;
        texts << Text{edit->text(), fm.horizontalAdvance(edit->text()), room, false, {}};
    } else if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
        // Each choice in the field the closed box shows it in.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int room =
            combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .width();
        for (int i = 0; i < combo->count(); ++i)
            texts << Text{combo->itemText(i), fm.horizontalAdvance(combo->itemText(i)), room, false, {}};
    }
    return texts;
}

// Whether `w` is something a text may not run over: a field, a button, a list, another text.
bool occupies(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLabel *>(w);
}

// Where a sibling is taken up: a label by its text, any other by its whole rectangle.
QRect takenBy(const QWidget *w)
{
    if (qobject_cast<const QLabel *>(w)) {
        const QList<Text> texts = textsOf(w);
        return texts.isEmpty() ? QRect() : texts.first().drawn;
    }
    return w->geometry();
}

// Every text of the visible widgets of `window` that does not fit its room, one line each.
QStringList faultsIn(const QString &language, const QString &window, const QWidget *top)
{
    QStringList faults;
    QList<const QWidget *> widgets{top};
    for (const QWidget *w : top->findChildren<QWidget *>())
        if (w->isVisibleTo(top))
            widgets << w;
    for (const QWidget *w : widgets) {
        for (const Text &t : textsOf(w)) {
            const auto fault = [&](const QString &what) {
                faults << QStringLiteral("%1, %2, %3, \"%4\": %5")
                              .arg(language, window, nameOf(w), oneLine(t.text), what);
            };
            if (t.needed > t.available)
                fault(QStringLiteral("needs %1 px %3, has %2")
                          .arg(t.needed)
                          .arg(t.available)
                          .arg(t.height ? "high" : "wide"));
            if (t.drawn.isEmpty() || w == top)
                continue;
            for (const QObject *o : w->parentWidget()->children()) {
                const auto *sibling = qobject_cast<const QWidget *>(o);
                if (!sibling || sibling == w || !sibling->isVisibleTo(top) || !occupies(sibling))
                    continue;
                const QRect over = t.drawn.intersected(takenBy(sibling));
                if (!over.isEmpty())
                    fault(QStringLiteral("runs %1 px over %2").arg(over.width()).arg(nameOf(sibling)));
            }
        }
    }
    return faults;
}

// Every caption-like text of the visible widgets of `window` shown without the marking translator's mark.
QStringList untranslatedIn(const QString &window, const QWidget *top, const QStringList &typedIn)
{
    QStringList found;
    QList<const QWidget *> widgets{top};
    for (const QWidget *w : top->findChildren<QWidget *>())
        if (w->isVisibleTo(top))
            widgets << w;
    for (const QWidget *w : widgets) {
        QStringList shown;
        // What a field holds is data, not a caption.
        if (!qobject_cast<const QLineEdit *>(w))
            for (const Text &t : textsOf(w))
                shown << t.text;
        shown << w->toolTip() << w->accessibleName();
        // A number's words around it ("counts").
        if (const auto *spin = qobject_cast<const QSpinBox *>(w))
            shown << spin->prefix() << spin->suffix() << spin->specialValueText();
        if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(w))
            shown << spin->prefix() << spin->suffix() << spin->specialValueText();
        if (w->isWindow())
            shown << w->windowTitle();
        for (const QString &text : std::as_const(shown)) {
            const bool words = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
            if (!words || text.contains(mark) || numbersAndUnits(text) || typedIn.contains(text))
                continue;
            if (std::any_of(std::begin(asWritten), std::end(asWritten),
                            [&](const auto &e) { return text == QLatin1String(e.first); }))
                continue;
            found << QStringLiteral("%1, %2: \"%3\"").arg(window, nameOf(w), oneLine(text));
        }
    }
    found.removeDuplicates();
    return found;
}

// The windows an operator meets, on a main window without an instrument: the
// port stays closed, nothing waits for a reply.
struct Program {
    Session session;
    ScriptedDialogs dialogs;
    SerialLink comm{
        PortMap{QStringLiteral("/dev/varnoket-no-such-port"), QStringLiteral("/dev/varnoket-no-such-port")}};
    mdiform1 main{session, dialogs, comm};

    Program()
    {
        main.show();
        // A reading on the readouts, as after both calibrations.
        main.Picture1->Text1->setText(QStringLiteral("546"));
        main.Picture1->Text2->setText(QStringLiteral("0.300"));
        main.Picture1->Text3->setText(QStringLiteral("50.1"));
    }
    // The mode dialog's choice `option` taken.
    void choose(int option)
    {
        main.appSetup().optMode[size_t(option)]->setChecked(true);
        main.appSetup().Command1_Click();
    }
};

} // namespace

class tst_fit : public QObject {
    Q_OBJECT
private slots:
    // The scale the run was started at is the one the windows are drawn at.
    void initTestCase()
    {
        const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                 ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                 : 1.0;
        QCOMPARE(qApp->devicePixelRatio(), scale);
    }
    void cleanup() { useLanguage(QStringLiteral("en")); }

    void eachKindOfFaultIsFound_data();
    void eachKindOfFaultIsFound();

    void mainWindow_data() { languages(); }
    void mainWindow();
    void photometricWindow_data() { languages(); }
    void photometricWindow();
    void curveWindow_data() { languages(); }
    void curveWindow();
    void slopeInterceptWindow_data() { languages(); }
    void slopeInterceptWindow();
    void timeScanWindow_data() { languages(); }
    void timeScanWindow();
    void modeWindow_data() { languages(); }
    void modeWindow();
    void startWindow_data() { languages(); }
    void startWindow();
    void simulatorWindow_data() { languages(); }
    void simulatorWindow();
    void historyWindow_data() { languages(); }
    void historyWindow();
    void signWindow_data() { languages(); }
    void signWindow();
    void helpWindow_data() { languages(); }
    void helpWindow();

private:
    // English, each translation the program has built in, and the marking translator.
    static void languages()
    {
        QTest::addColumn<QString>("language");
        QStringList codes{QStringLiteral("en")};
        static const QRegularExpression file(QStringLiteral("^varnoket_(.+)\\.qm$"));
        for (const QString &name : QDir(QStringLiteral(":/i18n")).entryList())
            if (const QRegularExpressionMatch m = file.match(name); m.hasMatch())
                codes << m.captured(1);
        codes << QStringLiteral("marked");
        for (const QString &code : std::as_const(codes))
            QTest::newRow(qPrintable(code)) << code;
    }
    // The windows built from now on in this row's language.
    static void rowLanguage()
    {
        QFETCH(QString, language);
        useLanguage(language);
    }
    // Checks `top` as it is now, in the state `window` names ("photometric
    // window, C./Std."): every text fits, or, under the marking translator,
    // every caption went through tr(). A fault is told once for the window
    // ("photometric window"), in whichever of its states it shows.
    void check(const QString &window, const QWidget *top, const QStringList &typedIn = {})
    {
        QFETCH(QString, language);
        QVERIFY2(top && top->isVisible(), qPrintable(window));
        // Layouts done for the texts set last.
        QCoreApplication::sendPostedEvents();
        const QString kind = window.section(QStringLiteral(", "), 0, 0);
        const QStringList faults = language == QLatin1String("marked") ? untranslatedIn(kind, top, typedIn)
                                                                       : faultsIn(language, kind, top);
        m_faults << faults;
    }
    // Fails on what the checks of this row found, one line each.
    void verdict()
    {
        QFETCH(QString, language);
        QStringList faults = std::exchange(m_faults, {});
        faults.removeDuplicates();
        for (const QString &f : faults)
            qInfo("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 %2")
                                .arg(faults.size())
                                .arg(language == QLatin1String("marked") ? "texts shown without tr()"
                                                                         : "texts that do not fit")));
    }
    QStringList m_faults;
};

// A small window of its own for each kind of text, next to a field: what the
// walk says of it.
void tst_fit::eachKindOfFaultIsFound_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("fault"); // empty: it fits
    const auto row = [](const char *name, const char *kind, int width, const char *fault) {
        QTest::newRow(name) << QString::fromLatin1(kind) << width << QString::fromLatin1(fault);
    };
    row("label fits", "label", 200, "");
    row("label cut", "label", 30, "\"Sample name:\": needs \\d+ px wide, has 30");
    row("label over the field", "left label", 40, "runs \\d+ px over field");
    row("label text short of the field", "left label", 120, "");
    row("button fits", "button", 200, "");
    row("button cut", "button", 40, "\"Measure now\": needs \\d+ px wide, has 40");
    row("check box cut", "check box", 40, "\"Keep readings\": needs \\d+ px wide, has 40");
    row("group title cut", "group", 40, "\"Standards\": needs \\d+ px wide, has 40");
    row("combo choice cut", "combo", 60, "\"Approved by\": needs \\d+ px wide, has \\d+");
    row("combo fits", "combo", 200, "");
    row("locked field cut", "locked field", 40, "\"02.01.2027 12:00\": needs \\d+ px wide, has \\d+");
    row("locked field fits", "locked field", 200, "");
    row("wrapped label too low", "wrapped label", 60, "needs \\d+ px high, has 20");
}

void tst_fit::eachKindOfFaultIsFound()
{
    QFETCH(QString, kind);
    QFETCH(int, width);
    QFETCH(QString, fault);
    QWidget window;
    window.resize(400, 100);
    auto *field = new QLineEdit(&window);
    field->setObjectName(QStringLiteral("field"));
    field->setGeometry(210, 10, 100, 20);
    QWidget *w = nullptr;
    if (kind == QLatin1String("label") || kind == QLatin1String("left label")) {
        auto *label = new QLabel(QStringLiteral("Sample name:"), &window);
        label->setAlignment(kind == QLatin1String("label") ? Qt::AlignRight : Qt::AlignLeft);
        w = label;
        // The label 200 px wide, the field over its right part from `width` on.
        if (kind == QLatin1String("left label"))
            field->move(10 + width, 10);
    } else if (kind == QLatin1String("button")) {
        w = new QPushButton(QStringLiteral("&Measure now"), &window);
    } else if (kind == QLatin1String("check box")) {
        w = new QCheckBox(QStringLiteral("&Keep readings"), &window);
    } else if (kind == QLatin1String("group")) {
        w = new QGroupBox(QStringLiteral("Standards"), &window);
    } else if (kind == QLatin1String("combo")) {
        auto *combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("Any"), QStringLiteral("Approved by")});
        w = combo;
    } else if (kind == QLatin1String("locked field")) {
        auto *edit = new QLineEdit(QStringLiteral("02.01.2027 12:00"), &window);
        edit->setReadOnly(true);
        w = edit;
    } else {
        auto *label = new QLabel(QStringLiteral("A caption of many words that wraps"), &window);
        label->setWordWrap(true);
        w = label;
    }
    w->setGeometry(10, 10, kind == QLatin1String("left label") ? 200 : width, 20);
    window.show();
    const QStringList faults = faultsIn(QStringLiteral("en"), QStringLiteral("fixture"), &window);
    if (fault.isEmpty()) {
        QCOMPARE(faults, QStringList());
    } else {
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().contains(QRegularExpression(fault)), qPrintable(faults.first()));
    }
}

// The panel, the readouts and the strip at the bottom, before a mode, with the
// concentration readout and with the reference's warning.
void tst_fit::mainWindow()
{
    rowLanguage();
    Program p;
    check(QStringLiteral("main window"), &p.main);
    p.main.Picture1->showConcentration(true);
    p.session.ReferenceDone = true;
    p.session.ReferenceWavelength = QStringLiteral("546");
    p.main.Picture1->Text1->setText(QStringLiteral("600"));
    check(QStringLiteral("main window, concentration, wavelength changed"), &p.main);
    verdict();
}

// Each of its four test modes.
void tst_fit::photometricWindow()
{
    rowLanguage();
    Program p;
    p.choose(0);
    frmAbsfm1 &w = p.main.absWindow();
    for (int m = 0; m < 4; ++m) {
        w.optMethod[size_t(m)]->click();
        check(QStringLiteral("photometric window, %1").arg(plain(w.optMethod[size_t(m)]->text())), &p.main);
    }
    verdict();
}

// The standards, then the plot view of their curve by each method.
void tst_fit::curveWindow()
{
    rowLanguage();
    Program p;
    p.choose(1);
    frmConcfm2 &w = p.main.concWindow();
    w.txtNum->setText(QStringLiteral("8"));
    check(QStringLiteral("standard-curve window"), &p.main);
    w.txtNum->setText(QStringLiteral("3"));
    w.txtUnit->setText(QStringLiteral("mg/L"));
    for (int i = 0; i < 3; ++i) {
        w.txtStdConc[size_t(i)]->setText(QString::number(i + 1));
        w.txtAbs[size_t(i)]->setText(QString::number(0.15 + 0.1 * i, 'f', 3));
    }
    w.cmdCurve_Click();
    QVERIFY(w.form9 && w.form9->isVisible());
    for (int k = 1; k <= 4; ++k) {
        w.form9->methodButton(k)->click();
        check(QStringLiteral("standard-curve plot view, method %1").arg(k), &p.main);
    }
    verdict();
}

void tst_fit::slopeInterceptWindow()
{
    rowLanguage();
    Program p;
    p.choose(1);
    frmConcfm2 &w = p.main.concWindow();
    w.txtNum->setText(QStringLiteral("2"));
    for (int i = 0; i < 2; ++i) {
        w.txtStdConc[size_t(i)]->setText(QString::number(i + 1));
        w.txtAbs[size_t(i)]->setText(QString::number(0.2 * (i + 1), 'f', 3));
    }
    w.cmdCurve_Click();
    QVERIFY(w.form9);
    w.Command6_Click();
    QVERIFY(w.kSetup);
    check(QStringLiteral("slope/intercept window"), w.kSetup);
    verdict();
}

// The setup, then the run strip: ready, and after a run with a reading beyond
// High, its rate per minute in absorbance and in concentration.
void tst_fit::timeScanWindow()
{
    rowLanguage();
    Program p;
    p.choose(2);
    check(QStringLiteral("time-scan setup window"), &p.main);
    frmTimefm5 &w = p.main.timeWindow();
    w.Text8->setText(QStringLiteral("2"));
    w.Text18->setText(QStringLiteral("mmol/L"));
    w.cmdRun_Click();
    QVERIFY(w.form14 && w.form14->isVisible());
    check(QStringLiteral("time-scan run strip"), &p.main, {w.form21->Label1->text()});
    Form14 &strip = *w.form14;
    strip.Command2_Click();
    for (const char *reading : {"0.300", "0.350", "0.400", "3.000"}) {
        p.main.Picture1->Text2->setText(QLatin1String(reading));
        strip.Timer2_Timer();
    }
    strip.Command3_Click();
    QVERIFY(!strip.lblClipped->text().isEmpty());
    // The run's date and time as the system writes them.
    check(QStringLiteral("time-scan run strip, stopped"), &p.main, {w.form21->Label1->text()});
    verdict();
}

void tst_fit::modeWindow()
{
    rowLanguage();
    Program p;
    p.main.cmdChoose_Click();
    check(QStringLiteral("mode window"), &p.main.appSetup());
    verdict();
}

void tst_fit::startWindow()
{
    rowLanguage();
    frmStart w;
    w.show();
    check(QStringLiteral("start window"), &w);
    verdict();
}

// The built-in instrument's window: what stands in the cell holder.
void tst_fit::simulatorWindow()
{
    rowLanguage();
    sim::InstrumentSimulator instrument;
    SimulatorPanel w(instrument);
    w.show();
    check(QStringLiteral("simulated instrument window"), &w);
    verdict();
}

void tst_fit::historyWindow()
{
    rowLanguage();
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    HistoryWindow w(HistorySource(dir.filePath(QStringLiteral("archive.sqlite"))), dialogs);
    QSignalSpy searched(w.model, &HistoryModel::searched);
    w.show();
    QVERIFY(searched.wait(5000));
    check(QStringLiteral("History"), &w);
    verdict();
}

void tst_fit::signWindow()
{
    rowLanguage();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
    archive::Writer writer(path);
    sign::SigningService service(path, writer);
    const QString summary = QStringLiteral("Tap water, A. Operator");
    sign::SignDialog w(service, QStringLiteral("set-1"), summary, QStringLiteral("ann"));
    w.show();
    check(QStringLiteral("sign window"), &w, {summary, QStringLiteral("ann")});
    verdict();
}

void tst_fit::helpWindow()
{
    rowLanguage();
    HelpWindow w(QStringLiteral(VARNOKET_GUIDE_DIR));
    w.showPage(QStringLiteral("index.md"));
    w.show();
    check(QStringLiteral("help window"), &w);
    verdict();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program's own font, as main() sets it: the windows are measured in it.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    tst_fit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fit.moc"
