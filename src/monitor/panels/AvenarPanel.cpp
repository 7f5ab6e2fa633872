// The Avenar make (Bosch): four count panels and the list of the clicked category.
#include "monitor/panels/AvenarPanel.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/panels/CategoryCounts.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/PanelEventList.h"
#include "monitor/panels/PanelWidgets.h"
#include "monitor/panels/Panels.h"
#include "monitor/panels/SnapshotLines.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QTextOption>
#include <memory>

namespace korvel::panels {

using namespace colors;

// Turns a state line separated by '|' into four coloured count boxes and, on request, lists the
// records of one category. A state line passes through the gate to Info_Central_AvenarBosch, which
// decodes it, repaints the boxes and keeps the count texts in comptes_, where click() looks before
// it opens a list. Clicks and AgafaEvents both end in AgafaEventsAvenarBosch, which reads the
// records through llista_ and has formatAvenarLlista turn them into text. Every operation calls
// vista() first, because the view is built only once the window has its widget and the child
// pointers are set there.
AvenarEstat decodeAvenarEstat(const QString& line)
{
    const QStringList f = line.split(u'|');
    AvenarEstat e;
    for (int i = 0; i < 4; ++i) {
        e.textos[size_t(i)] = f.value(i + 1);
        e.n[size_t(i)] = comptador(f, i + 1);
    }
    return e;
}

// Pure formatting, with no widget touched. When a record cannot be read, the result still holds
// the lines of the records before it, together with the error text, so the caller can show the one
// and log the other.
AvenarLlista formatAvenarLlista(const QString& memberText, const QString& caption)
{
    AvenarLlista l;
    // The caption's source text decides, whatever language it is shown in.
    l.vermell = caption == QLatin1String("Fuego") || caption == QLatin1String("Control");
    const QString titol = Tx::of(caption);
    const QString direccio = u'\t' + Tx::tr("Dirección lógica") + u'\t';
    int i = 0;
    for (const QString& rec : registresLlista(senseCometes(memberText, true))) {
        if (rec.isEmpty())
            continue;
        bool okA = false, okS = false;
        // Address and sub-address are hexadecimal in the record and decimal on screen: "0012" at
        // position 4 and "0A" at position 8 give "0018-10".
        const int adreca = rec.mid(4, 4).toInt(&okA, 16);
        const int sub = rec.mid(8, 2).toInt(&okS, 16);
        // The length test catches what the conversions let through: in a record of nine
        // characters, mid(8, 2) returns a single digit that still parses.
        if (!okA || !okS || rec.size() < 10) {
            l.error = QStringLiteral("registre no vàlid: ") + rec;
            return l;
        }
        // Counted only after the record is accepted, so skipped empty records leave no gap in the
        // "#001", "#002" numbering.
        ++i;
        if (i > 1)
            l.linies << QString();
        l.linies << titol + direccio + QStringLiteral("%1").arg(adreca, 4, 10, QLatin1Char('0'))
                + u'-' + QStringLiteral("%1").arg(sub, 2, 10, QLatin1Char('0'));
        l.linies << QStringLiteral("#%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    return l;
}

namespace {

const QColor kGroc(0xFD, 0xDE, 0x02);

// The QObject base is there so that the panel can be installed as an event filter on its own
// widgets.
class AvenarPanel : public PanelAdapter, public QObject {
public:
    explicit AvenarPanel(const PanelContext& pc) : ctx_(pc.ctx), llista_(pc) { vista(); }

    bool handles(const QString& model) const override { return model == QLatin1String("AvenarBosch"); }
    void Info_Central(const QString&, const QString& line) override
    {
        // The closure holds its own copy of the line, so it does not depend on the caller's
        // string.
        gate_.run([this, line] { Info_Central_AvenarBosch(line); });
    }
    bool MostraPEstat(const QString& op, bool mostra) override
    {
        // The operation name must match the one given in registerAvenarPanel; false tells the
        // caller that the operation is not for this panel.
        if (op != QLatin1String("MostraPEstatAvenarBosch"))
            return false;
        MostraPEstatAvenarBosch(mostra);
        return true;
    }
    bool AgafaEvents(const QString& op, const QString& kind, const QString& caption) override
    {
        if (op != QLatin1String("AgafaEventsAvenarBosch"))
            return false;
        gate_.run([this, kind, caption] { AgafaEventsAvenarBosch(kind, caption); });
        return true;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // Category 0 is a valid index, so the test is whether the property exists, not whether
            // it is nonzero.
            const QVariant c = o->property("categoriaAvenar");
            if (c.isValid()) {
                click(c.toInt());
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget* vista();
    void MostraPEstatAvenarBosch(bool mostra);
    void Info_Central_AvenarBosch(const QString& line);
    void AgafaEventsAvenarBosch(const QString& kind, const QString& caption);
    void click(int i);

    Context& ctx_;
    PanelEventList llista_;
    DecodeGate gate_;
    // Guarded pointers that do not own the widgets: if the view is destroyed this becomes null and
    // the next vista() call looks it up and builds it again.
    QPointer<QWidget> vista_;
    std::array<QPointer<QFrame>, 4> panells_;
    std::array<QPointer<QLabel>, 4> nums_, captions_;
    // Count texts as last received. They start at "0", so a click does nothing until a state line
    // has brought another value.
    std::array<QString, 4> comptes_{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QPointer<QTextEdit> memo_;
};

// The four tables and the member arrays share one index, 0..3, which is field 1..4 of the state
// line; reordering one means reordering them all.
const char* const kPanells[4] = {"PAvenarBoschFoc", "PAvenarBoschFallo", "PAvenarBoschAnullat", "PAvenarBoschControl"};
const char* const kNums[4] = {"LNumAvenarBoschFoc", "LNumAvenarBoschFallo", "LNumAvenarBoschAnul", "LNumAvenarBoschControl"};
const char* const kCaptions[4] = {Tx::mark("Fuego"), Tx::mark("Fallo"), Tx::mark("Anulado"), Tx::mark("Control")};
const char* const kLlistes[4] = {"Fire", "Fault", "Disable", "Control"};

QWidget* AvenarPanel::vista()
{
    if (vista_)
        return vista_;
    QWidget* v = ui(ctx_.window, QStringLiteral("PEstatAvenarBosch"));
    if (!v)
        return nullptr;
    vista_ = v;
    v->resize(539, 236);
    v->setAutoFillBackground(true);
    pinta(v, black);
    QFont gran = v->font();
    gran.setPointSize(gran.pointSize() + 8);
    gran.setBold(true);
    for (int i = 0; i < 4; ++i) {
        // Boxes of 127 pixels at a pitch of 133 leave gaps of 6; the last starts at 405 and ends
        // at 532, inside the width of 539.
        QFrame* p = panell(v, v, QString::fromLatin1(kPanells[i]), {6 + i * 133, 6, 127, 60});
        p->setFrameShape(QFrame::Box);
        QLabel* num = control<QLabel>(v, p, QString::fromLatin1(kNums[i]), {4, 2, 119, 34});
        num->setTextFormat(Qt::PlainText);
        num->setAlignment(Qt::AlignCenter);
        num->setFont(gran);
        num->setText(QStringLiteral("0"));
        QLabel* cap = etiqueta(p, QString::fromLatin1(kCaptions[i]), {4, 36, 119, 20}, {}, Qt::AlignCenter);
        // Box, number and caption carry the same index and filter, so a click on any of them
        // selects the category.
        for (QWidget* w : {static_cast<QWidget*>(p), static_cast<QWidget*>(num), static_cast<QWidget*>(cap)}) {
            w->setProperty("categoriaAvenar", i);
            w->installEventFilter(this);
            w->setCursor(Qt::PointingHandCursor);
        }
        pinta(p, black, white);
        panells_[size_t(i)] = p;
        nums_[size_t(i)] = num;
        captions_[size_t(i)] = cap;
    }
    memo_ = control<QTextEdit>(v, v, QStringLiteral("REAvenarBoschPantalla"), {6, 72, 527, 158});
    memo_->setReadOnly(true);
    memo_->setAcceptRichText(false);
    QTextOption o = memo_->document()->defaultTextOption();
    // The two stops place the columns separated by the tabs that formatAvenarLlista puts around
    // the address label.
    o.setTabs({QTextOption::Tab(50, QTextOption::LeftTab), QTextOption::Tab(140, QTextOption::LeftTab)});
    memo_->document()->setDefaultTextOption(o);
    pinta(memo_, black, white);
    return v;
}

void AvenarPanel::MostraPEstatAvenarBosch(bool mostra)
{
    if (!vista())
        return;
    // Direct children are enough, since the labels inside a box are hidden and shown along with
    // it.
    for (QWidget* w : vista_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setVisible(mostra);
    pinta(vista_, ctx_.st.equipdesconnectat || ctx_.st.connex_korvel_Agui != 2 ? silver : black);
}

void AvenarPanel::Info_Central_AvenarBosch(const QString& line)
{
    if (!vista())
        return;
    const AvenarEstat e = decodeAvenarEstat(line);
    // A new state line empties the list, which stays blank until it is asked for again.
    memo_->clear();
    for (int i = 0; i < 4; ++i) {
        comptes_[size_t(i)] = e.textos[size_t(i)];
        nums_[size_t(i)]->setText(e.textos[size_t(i)]);
        const bool actiu = e.n[size_t(i)] > 0;
        const bool vermell = i == 0 || i == 3;
        // With a count above 0, fire and control turn red with white text, and fault and disabled
        // turn yellow with black text; at 0 a box is black with white text.
        const QColor fons = !actiu ? black : vermell ? red : kGroc;
        const QColor text = actiu && !vermell ? black : white;
        pinta(panells_[size_t(i)], fons, text);
        pinta(nums_[size_t(i)], fons, text);
        pinta(captions_[size_t(i)], fons, text);
    }
}

void AvenarPanel::AgafaEventsAvenarBosch(const QString& kind, const QString& caption)
{
    if (!vista())
        return;
    memo_->clear();
    pinta(memo_, black, white);
    if (llista_.senseCompte(memo_))
        return;
    // Every path from here on reaches acaba(), including the one where a record could not be read.
    llista_.comenca();
    const AvenarLlista l = formatAvenarLlista(llista_.llegeix(kNodeBosch, kind), caption);
    if (!l.linies.isEmpty()) {
        if (l.vermell)
            pinta(memo_, white, red);
        else
            pinta(memo_, black, kGroc);
    }
    memo_->setPlainText(l.linies.join(u'\n'));
    if (!l.error.isEmpty())
        ctx_.Escriure_REPortserie(QStringLiteral("AgafaEventsAvenarBosch : ") + l.error);
    llista_.acaba();
}

void AvenarPanel::click(int i)
{
    // The range is tested first because it protects the array access in the same condition.
    if (i < 0 || i > 3 || comptes_[size_t(i)] == QLatin1String("0"))
        return;
    const QString kind = QString::fromLatin1(kLlistes[i]), caption = QString::fromLatin1(kCaptions[i]);
    gate_.run([this, kind, caption] { AgafaEventsAvenarBosch(kind, caption); });
}

} // namespace

void registerAvenarPanel(PanelRegistry& registry, const PanelContext& pc)
{
    // The snapshot names below are the strings that MostraPEstat and AgafaEvents compare with, and
    // "Fire" with "Fuego" is the pair a click on the first box would send.
    registry.add(std::make_unique<AvenarPanel>(pc));
    // The snapshot shows the fire list at once.
    registry.addStatus({.snapshot = {{9, "AvenarBosch", "MostraPEstatAvenarBosch", liniaBuzzerAndNums, false,
                                      "AgafaEventsAvenarBosch", "Fire", Tx::mark("Fuego")}},
                        .cloudNodes = {"Bosch"}});
}

} // namespace korvel::panels
